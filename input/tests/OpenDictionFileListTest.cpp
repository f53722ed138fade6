// The shared open-file list: one object per path with its holders, the releases with and
// without the save-now flag, saving or reloading every open file, and two programs that hold
// the same file and each save what they changed.
#include "input/OpenDictionFileList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/tests/DictionBytes.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"
#include "testsupport/RunTogether.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace dictiontest {
namespace {

class OpenDictionFileListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return 1;
    });
    // Two directories; the title is found in the second, by the title stored in the file.
    ASSERT_TRUE(platform::MakeDirectory(dir / "a") && platform::MakeDirectory(dir / "b"));
    ASSERT_TRUE(WriteWholeFile(path, DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}}}})));
  }

  /// Whether the file on disk still holds what SetUp wrote.
  bool Unsaved() {
    return ReadWholeFile(path) == DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}}}});
  }

  platform::test::TempDir dir;
  const std::string path = dir / "b/shared.dic";
  const std::string directories = dir / "a" + ";" + dir / "b";
  std::vector<std::string> boxes;
};

TEST_F(OpenDictionFileListTest, TheSameTitleGivesTheSameObjectSavedByTheLastRelease) {
  DictionFile* first = OpenDictionFile(directories.c_str(), "共用詞庫");
  ASSERT_NE(first, nullptr) << GetErrorText();
  DictionFile* second = OpenDictionFile(directories.c_str(), "共用詞庫");
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->GetRefCount(), 2);
  EXPECT_EQ(Big5(first->GetPath()), Big5(path));
  EXPECT_EQ(OpenDictionFileList().GetCount(), 1);

  ASSERT_NE(first->FieldAt(0)->AppendWord("二"), nullptr);
  EXPECT_TRUE(ReleaseDictionFile(second, false));  // another holder remains: nothing saved
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_TRUE(Unsaved());
  EXPECT_TRUE(ReleaseDictionFile(first, false));  // the last one saves and deletes
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
  EXPECT_TRUE(SameBytes(ReadWholeFile(path),
                        DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}, {0, "二"}}}})));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OpenDictionFileListTest, SaveNowSavesAtOnceWhateverTheCountAndShowsAFailure) {
  DictionFile* first = OpenDictionFile(directories.c_str(), "共用詞庫");
  DictionFile* second = OpenDictionFile(directories.c_str(), "共用詞庫");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->FindOrAddField("乙") != nullptr);
  EXPECT_TRUE(ReleaseDictionFile(second, true));
  EXPECT_FALSE(Unsaved());
  EXPECT_EQ(OpenDictionFileList().GetCount(), 1);

  // The last release with the flag saves once; a failure is shown, and the object goes.
  ASSERT_TRUE(platform::DeleteFile(path) && platform::DeleteFile(path + ".lock") &&
              platform::RemoveDirectory(dir / "b"));
  ASSERT_TRUE(first->FindOrAddField("丙") != nullptr);
  EXPECT_FALSE(ReleaseDictionFile(first, true));
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5(ErrorMessage(ERR_CREATE_FILE, path.c_str())));
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(ReleaseDictionFile(nullptr, true));
}

TEST_F(OpenDictionFileListTest, ATitleThatNoFileBearsOpensNothing) {
  EXPECT_EQ(OpenDictionFile(directories.c_str(), "沒有這個"), nullptr);
  EXPECT_TRUE(HasError());
  EXPECT_EQ(OpenDictionFileList().GetCount(), 0);
}

TEST_F(OpenDictionFileListTest, SaveAllAndReloadAllActOnEveryOpenFile) {
  ASSERT_TRUE(WriteWholeFile(dir / "a/other.dic", DictionBytes(257, "另一", {})));
  DictionFile* shared = OpenDictionFile(directories.c_str(), "共用詞庫");
  DictionFile* other = OpenDictionFile(directories.c_str(), "另一");
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, shared);
  ASSERT_TRUE(other->FindOrAddField("新") != nullptr);
  SaveAllDictionFiles();
  EXPECT_TRUE(
      SameBytes(ReadWholeFile(dir / "a/other.dic"), DictionBytes(257, "另一", {{"新", {}}})));

  ASSERT_TRUE(shared->FindOrAddField("未存") != nullptr);
  ReloadAllDictionFiles();
  EXPECT_EQ(shared->GetCount(), 1);
  EXPECT_EQ(other->GetCount(), 1);
  EXPECT_TRUE(ReleaseDictionFile(shared, false));
  EXPECT_TRUE(ReleaseDictionFile(other, false));
}

// Per dictionary, its phrases as "text:count", order aside.
using PhrasesByField = std::map<std::string, std::set<std::string>>;

PhrasesByField ContentsOf(DictionFile& file) {
  PhrasesByField out;
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    DictionField* field = file.FieldAt(i);
    std::set<std::string>& phrases = out[field->GetName()];
    for (std::int32_t j = 0; j < field->GetCount(); ++j)
      phrases.insert(std::string(field->WordAt(j)->GetText()) + ":" +
                     std::to_string(field->WordAt(j)->GetCount()));
  }
  return out;
}

// Two programs open the file, each changes its copy, and they end one after the other: the
// file keeps what each changed, in either order, and a program that changed nothing takes
// nothing away.
TEST_F(OpenDictionFileListTest, TwoProgramsHoldingTheFileEachKeepTheirChanges) {
  using Change = std::function<bool(DictionFile&)>;
  const auto add = [](const char* dictionary, const char* text) {
    return [=](DictionFile& file) {
      DictionField* field = file.FindOrAddField(dictionary);
      return field != nullptr && field->AppendWord(text) != nullptr;
    };
  };
  const auto raise = [](const char* text, std::int32_t by) {
    return [=](DictionFile& file) {
      DictionWord* word = file.FindField("甲")->FindWord(text);
      word->SetCount(word->GetCount() + by);
      return true;
    };
  };
  const auto removePhrase = [](const char* text) {
    return [=](DictionFile& file) {
      file.FindField("甲")->Delete(file.FindField("甲")->FindWord(text));
      return true;
    };
  };
  const auto removeDictionary = [](const char* name) {
    return [=](DictionFile& file) {
      file.Delete(file.FindField(name));
      return true;
    };
  };
  const struct Case {
    const char* what;
    std::vector<Change> first, second;
    PhrasesByField kept;
  } cases[] = {
      {"both add and count",
       {add("甲", "三"), raise("一", 2)},
       {add("甲", "四"), raise("二", 1), add("乙", "五")},
       {{"甲", {"一:3", "二:6", "三:0", "四:0"}}, {"乙", {"五:0"}}, {"丙", {"六:0"}}}},
      {"one changes nothing",
       {},
       {add("甲", "四")},
       {{"甲", {"一:1", "二:5", "四:0"}}, {"丙", {"六:0"}}}},
      {"both remove",
       {removePhrase("一"), add("甲", "三")},
       {removeDictionary("丙"), add("甲", "四")},
       {{"甲", {"二:5", "三:0", "四:0"}}}},
  };
  for (const Case& c : cases) {
    for (const std::vector<int>& order : {std::vector<int>{0, 1}, std::vector<int>{1, 0}}) {
      SCOPED_TRACE(std::string(c.what) +
                   (order[0] == 0 ? ", first ends first" : ", second ends first"));
      ASSERT_TRUE(WriteWholeFile(
          path,
          DictionBytes(257, "共用詞庫", {{"甲", {{1, "一"}, {5, "二"}}}, {"丙", {{0, "六"}}}})));
      const std::vector<int> statuses = platform::test::RunInTurns(
          order, [&](int index, const std::function<void()>& waitForTurn) {
            DictionFile* file = OpenDictionFile(directories.c_str(), "共用詞庫");
            if (file == nullptr) return 2;
            for (const Change& change : index == 0 ? c.first : c.second)
              if (!change(*file)) return 3;
            waitForTurn();  // both have read the file before either saves
            return ReleaseDictionFile(file, false) ? 0 : 4;
          });
      EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
      DictionFile saved;
      ASSERT_TRUE(saved.Read(path.c_str())) << GetErrorText();
      EXPECT_EQ(ContentsOf(saved), c.kept);
    }
  }
}

}  // namespace
}  // namespace dictiontest
