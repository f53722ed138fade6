// Editing the document types and their papers, and handing them to the catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "platform/FileSystem.h"
#include "shell/PaperTypeLists.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"

namespace {

// The built-in types take indexes 0 to 33, and the index checks in these tests follow from that.
// SetUp asserts the count, so a changed built-in table stops each test there instead of failing
// later on shifted indexes.
constexpr int kBuiltInTypes = 34;

class PaperTypeListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The catalogue is static state that a commit in an earlier test replaces, so the built-in
    // types are loaded again for each test. CopyCatalogue has to come after this, since it takes
    // over whatever is loaded.
    ASSERT_TRUE(DocCatalogue::Load("", 0));
    ASSERT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
    ASSERT_TRUE(lists.CopyCatalogue());
    lastType = DocCatalogue::GetType(kBuiltInTypes - 1);
  }
  std::string UserFile() const { return dir / "data/3/qelpaper.opm"; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  PaperTypeLists lists;
  std::string lastType;
  platform::test::TempDir dir;
};

TEST_F(PaperTypeListsTest, ANewTypeGoesBeforeTheLastAndStandardTypesStay) {
  std::int32_t index = 0;
  EXPECT_EQ(lists.AddType("請示單", "甲紙", "乙紙", "丙紙", index), PaperTypeLists::Result::Done);
  EXPECT_EQ(index, 33);
  EXPECT_EQ(Big5(lists.types.GetAt(34)), Big5(lastType));
  EXPECT_EQ(Big5(lists.continuationPapers.GetAt(33)), Big5("乙紙"));
  // The papers have to move along with their type. The last type went from 33 to 34, and its
  // undefined last paper is expected there too; shifting the types alone would pair it with
  // another type's papers.
  EXPECT_EQ(Big5(lists.lastPapers.GetAt(34)), Big5(DocCatalogue::kUndefined));
  EXPECT_EQ(lists.AddType("", "", "", "", index), PaperTypeLists::Result::NoName);
  EXPECT_EQ(lists.AddType("函", "", "", "", index), PaperTypeLists::Result::NameExists);

  struct Case {
    const char* type;
    PaperTypeLists::Result expected;
  };
  const Case cases[] = {
      {"令", PaperTypeLists::Result::Protected},
      {"催辦案件通知單", PaperTypeLists::Result::Protected},
      {lastType.c_str(), PaperTypeLists::Result::Protected},
      {"無此文別", PaperTypeLists::Result::NotFound},
      {"移文單", PaperTypeLists::Result::Done},
      {"請示單", PaperTypeLists::Result::Done},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lists.DeleteType(c.type), c.expected) << testing::PrintToString(Big5(c.type));
  // 34 built-in types and the added 請示單 make 35; the two deletions marked Done leave 33. The paper
  // lists must shrink in step, because one index joins a type to its three papers.
  EXPECT_EQ(lists.types.GetCount(), kBuiltInTypes - 1);
  for (StringList* papers : {&lists.firstPapers, &lists.continuationPapers, &lists.lastPapers})
    EXPECT_EQ(papers->GetCount(), kBuiltInTypes - 1);
  EXPECT_EQ(lists.types.IndexOf("移文單"), -1);
  EXPECT_EQ(Big5(PaperTypeLists::Message(PaperTypeLists::Result::Protected)),
            Big5("研考會制定之標準公文文別不可刪除"));
  // The catalogue itself changes only on commit.
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
}

TEST_F(PaperTypeListsTest, AnAddToEmptyListsAppends) {
  PaperTypeLists empty;
  std::int32_t index = -1;
  // There is no last type to stay in front of, so the insertion falls at 0.
  EXPECT_EQ(empty.AddType("令", "甲", "乙", "丙", index), PaperTypeLists::Result::Done);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(Big5(empty.firstPapers.GetAt(0)), Big5("甲"));
}

TEST_F(PaperTypeListsTest, ACommitSavesThenInstallsAndReadsBack) {
  std::int32_t index = 0;
  ASSERT_EQ(lists.AddType("請示單", "甲紙", "乙紙", "丙紙", index), PaperTypeLists::Result::Done);
  ASSERT_TRUE(lists.StoreType(0, "令紙", DocCatalogue::kUndefined, "令末紙"));
  ASSERT_TRUE(lists.Commit(dir.path().c_str(), 3));
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes + 1);
  // This load drops what the commit installed. The 35 types found after the next load therefore
  // come from the saved file of user 3.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes + 1);
  EXPECT_EQ(Big5(DocCatalogue::GetType(33)), Big5("請示單"));
  EXPECT_EQ(Big5(DocCatalogue::GetLastPaper(33)), Big5("丙紙"));
  EXPECT_EQ(Big5(DocCatalogue::GetFirstPaper(0)), Big5("令紙"));
  EXPECT_EQ(Big5(DocCatalogue::GetType(34)), Big5(lastType));
}

TEST_F(PaperTypeListsTest, AFailedSaveKeepsThePreviousCatalogueAndItsFile) {
  ASSERT_TRUE(lists.Commit(dir.path().c_str(), 3));
  const std::string before = Read(UserFile());
  // Read also returns an empty string for a missing file, so without this check the comparison at
  // the end could pass with no file at all.
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(lists.DeleteType("移文單"), PaperTypeLists::Result::Done);

  // No system directory, then a user directory that cannot be made.
  EXPECT_FALSE(lists.Commit("", 3));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
  // A plain file occupies the name, so the directory for user 4 cannot be made. Its parent exists
  // since the first commit.
  std::ofstream(dir / "data/4") << "a file where the directory would go";
  EXPECT_FALSE(lists.Commit(dir.path().c_str(), 4));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
  // 移文單 was deleted from the edited lists only. The catalogue still has it at 12, because nothing
  // is installed when the save fails.
  EXPECT_EQ(Big5(DocCatalogue::GetType(12)), Big5("移文單"));
  EXPECT_EQ(Read(UserFile()), before);
  // The edits are still there for another try.
  EXPECT_EQ(lists.types.GetCount(), kBuiltInTypes - 1);
}

}  // namespace
