// The document-type catalogue: the built-in lists, which file is read, malformed files that
// leave the built-in catalogue, the save that replaces only the user's own file, and the
// look-ups at and past the ends of the lists.
#include "docfile/DocCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/StringList.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i));
  return texts;
}

// The whole catalogue as one text: natures, then each type with its three papers.
std::string Dump() {
  // The small catalogue below, for example, gives 一般公文;急件;|函,函首頁,函續頁,函末頁|簽,未定義,未定義,未定義. Without
  // natures the text begins with the bar, and an empty catalogue gives the empty text.
  std::string text;
  for (const std::string& nature : Texts(DocCatalogue::GetNatures())) text += nature + ";";
  for (std::int32_t i = 0; i < DocCatalogue::TypeCount(); ++i) {
    text += std::string("|") + DocCatalogue::GetType(i) + "," + DocCatalogue::GetFirstPaper(i) +
            "," + DocCatalogue::GetContinuationPaper(i) + "," + DocCatalogue::GetLastPaper(i);
  }
  return text;
}

// Checks the counts, the papers and the last type rather than every name. The counts also show
// that a reload replaces the lists instead of adding to them.
void ExpectBuiltIn() {
  EXPECT_EQ(DocCatalogue::NatureCount(), 5);
  EXPECT_EQ(DocCatalogue::TypeCount(), 34);
  for (StringList* papers :
       {&DocCatalogue::GetFirstPapers(), &DocCatalogue::GetContinuationPapers(),
        &DocCatalogue::GetLastPapers()}) {
    EXPECT_EQ(Texts(*papers), std::vector<std::string>(34, "未定義"));
  }
  EXPECT_EQ(Big5(DocCatalogue::GetType(33)), Big5("機密文書機密等級變換或註銷通知單"));
  EXPECT_EQ(DocCatalogue::XmlKindCount(), 13);
  EXPECT_EQ(DocCatalogue::LetterKindCount(), 8);
}

// Two natures and two types. The second type has three blank paper lines, which are read as 未定義;
// they must be present, as each type takes four lines.
const std::string kSmall =
    "2\r\n一般公文\r\n急件\r\n"
    "2\r\n函\r\n函首頁\r\n函續頁\r\n函末頁\r\n"
    "簽\r\n\r\n\r\n\r\n";

// The directory is new for each test, but the catalogue is static and keeps what the last test
// left in it. Apart from the first one below, a test therefore loads or parses what it needs
// before it looks at the lists.
class DocCatalogueTest : public ::testing::Test {
 protected:
  std::string UserFile() const { return dir / "data/3/qelpaper.opm"; }
  std::string SharedFile() const { return dir / "qelpaper.opm"; }
  void WriteUserFile(const std::string& bytes) {
    ASSERT_TRUE(MakeDirectory((dir / "data/3").c_str()));
    ASSERT_TRUE(WriteWholeFile(UserFile(), bytes));
  }

  platform::test::TempDir dir;
};

TEST_F(DocCatalogueTest, WithoutAFileTheBuiltInCatalogueAndLoadingAgainChangesNothing) {
  // Holds only while nothing in this process has loaded the catalogue, so no loading test may run
  // before this one.
  EXPECT_EQ(DocCatalogue::TypeCount(), 0);  // empty until loaded
  for (const char* systemPath : {"", dir.path().c_str(), "", dir.path().c_str()}) {
    SCOPED_TRACE(systemPath);
    ASSERT_TRUE(DocCatalogue::Load(systemPath, 3));
    ExpectBuiltIn();
  }
  EXPECT_FALSE(HasError());
}

TEST_F(DocCatalogueTest, TheUsersFileWinsOverTheSharedOneWhichIsOnlyAFallback) {
  const struct {
    bool user;
    bool shared;
    const char* systemPath;  // null: the test's directory
    const char* firstNature;
  } cases[] = {
      {false, false, nullptr, "一般公文"}, {false, true, nullptr, "共用"},
      {true, true, nullptr, "自己"},       {true, false, nullptr, "自己"},
      {true, true, "", "一般公文"},  // no system path: always built in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user ? "user " : "") + (c.shared ? "shared" : ""));
    platform::test::TempDir system;
    if (c.user) {
      ASSERT_TRUE(MakeDirectory((system / "data/7").c_str()));
      ASSERT_TRUE(WriteWholeFile(system / "data/7/qelpaper.opm", "1\r\n自己\r\n0\r\n"));
    }
    if (c.shared) {
      ASSERT_TRUE(WriteWholeFile(system / "qelpaper.opm", "1\r\n共用\r\n0\r\n"));
    }
    // Null stands for the temporary directory, while the empty text is passed on as it is: in the
    // last case both files exist and neither is read.
    ASSERT_TRUE(DocCatalogue::Load(c.systemPath ? c.systemPath : system.path().c_str(), 7));
    EXPECT_EQ(Big5(DocCatalogue::GetNature(0)), Big5(c.firstNature));
    EXPECT_EQ(DocCatalogue::XmlKindCount(), 13);
  }
}

TEST_F(DocCatalogueTest, SoundFilesReadWithEmptyPapersUndefinedAndAnyLineEnd) {
  const std::string name79 = std::string(77, 'a') + "名";  // 79 bytes: still one line
  // The second file ends its lines with CR, LF, CR LF and, after c, with nothing. CR LF must count
  // as one end, or a blank line would slip in after 函 and move every paper down by one.
  const struct {
    std::string file;
    std::string catalogue;
  } cases[] = {
      {kSmall, "一般公文;急件;|函,函首頁,函續頁,函末頁|簽,未定義,未定義,未定義"},
      {"1\r一般公文\n1\n函\r\na\rb\nc", "一般公文;|函,a,b,c"},  // CR, LF, CR LF, none at the end
      {"0\r\n1\r\n" + name79 + "\r\n" + name79 + "\r\n\r\n\r\n",
       "|" + name79 + "," + name79 + ",未定義,未定義"},
      {"0\r\n0\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Big5(c.catalogue).bytes);
    Memory stream;
    ASSERT_TRUE(stream.Open("c"));
    ASSERT_TRUE(stream.Write(c.file.data(), static_cast<std::int32_t>(c.file.size())));
    ASSERT_EQ(stream.Seek(0, 0), 0);
    ASSERT_TRUE(DocCatalogue::Parse(stream));
    EXPECT_EQ(Big5(Dump()), Big5(c.catalogue));
  }
}

TEST_F(DocCatalogueTest, AMalformedFileLeavesTheBuiltInCatalogueWithTheMessage) {
  // A count is a promise: 3 natures with two lines, or 3 types with two blocks, fails instead of
  // giving shorter lists. The count 2147483647 is far beyond the one line that follows it.
  const std::string cases[] = {
      "",
      "3\r\n一般公文\r\n急件\r\n",                                   // a nature missing
      "1\r\n一般公文\r\n",                                           // no type count
      "1\r\n一般公文\r\n3\r\n函\r\n\r\n\r\n\r\n簽\r\n\r\n\r\n\r\n",  // a type block missing
      "1\r\n一般公文\r\n1\r\n函\r\n\r\n\r\n",                        // a paper line missing
      "2147483647\r\n一般公文\r\n",                                  // a count past the file
      "-1\r\n0\r\n",                                                 // a negative count
  };
  for (const std::string& file : cases) {
    SCOPED_TRACE(Big5(file).bytes);
    platform::test::TempDir system;
    ASSERT_TRUE(WriteWholeFile(system / "qelpaper.opm", file));
    ClearError();
    // Load reports the failure and still leaves a usable catalogue, the built-in one, so a caller
    // may go on after false.
    EXPECT_FALSE(DocCatalogue::Load(system.path().c_str(), 0));
    EXPECT_EQ(Big5(GetErrorText()), Big5("無法載入公文文別用紙管理檔資訊"));
    ExpectBuiltIn();
  }

  // Parsing alone leaves every list as it was.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  // Case 3 has a complete nature list and then one type block too few. If Parse filled the lists
  // as it went, one nature would be left in place of five.
  ASSERT_TRUE(stream.Write(cases[3].data(), static_cast<std::int32_t>(cases[3].size())));
  ASSERT_EQ(stream.Seek(0, 0), 0);
  EXPECT_FALSE(DocCatalogue::Parse(stream));
  ExpectBuiltIn();
}

TEST_F(DocCatalogueTest, SaveWritesTheUsersFileWholeAndNeverTheSharedOne) {
  ASSERT_TRUE(WriteWholeFile(SharedFile(), kSmall));
  // User 3 has no file yet, so this reads the shared one. The save must still go to the user's
  // path, and makes the directory data/3 on the way.
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));
  ASSERT_TRUE(DocCatalogue::GetNatures().Add("新性質"));
  ASSERT_TRUE(DocCatalogue::GetFirstPapers().SetAt(0, ""));  // an editor's empty paper

  ASSERT_TRUE(DocCatalogue::Save(dir.path().c_str(), 3));
  EXPECT_EQ(ReadWholeFile(SharedFile()), kSmall);
  const std::string expected =
      "3\r\n一般公文\r\n急件\r\n新性質\r\n"
      "2\r\n函\r\n未定義\r\n函續頁\r\n函末頁\r\n"
      "簽\r\n未定義\r\n未定義\r\n未定義\r\n";
  EXPECT_EQ(Big5(ReadWholeFile(UserFile())), Big5(expected));
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));  // now the user's own file
  EXPECT_EQ(Big5(Dump()),
            Big5("一般公文;急件;新性質;|函,未定義,函續頁,函末頁|簽,未定義,未定義,未定義"));

  // Texts the reader could not take back as one line each are written as it would read them.
  const std::string long80 = std::string(78, 'a') + "名";  // 80 bytes
  ASSERT_TRUE(DocCatalogue::GetTypes().SetAt(0, long80.c_str()));
  // Written raw, the line break would add a line: 乙 would be read as the second nature, 急件 as the
  // third and 新性質 as the type count. Only the part before the break is kept.
  ASSERT_TRUE(DocCatalogue::GetNatures().SetAt(0, "甲\r\n乙"));
  ASSERT_TRUE(DocCatalogue::Save(dir.path().c_str(), 3));
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));
  EXPECT_EQ(Big5(DocCatalogue::GetType(0)), Big5(std::string(78, 'a')));
  EXPECT_EQ(Big5(DocCatalogue::GetNature(0)), Big5("甲"));
  EXPECT_EQ(DocCatalogue::TypeCount(), 2);
}

TEST_F(DocCatalogueTest, AFailedSaveLeavesTheUsersFileAsItWas) {
  WriteUserFile(kSmall);
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));
  // Parallel lists out of step (an editor's fault) would write a file that cannot be read.
  ASSERT_TRUE(DocCatalogue::GetTypes().Add("新文別"));
  ClearError();
  EXPECT_FALSE(DocCatalogue::Save(dir.path().c_str(), 3));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(ReadWholeFile(UserFile()), kSmall);

  // A user directory that cannot be made.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  ASSERT_TRUE(WriteWholeFile(dir / "data/4", "a file"));
  ClearError();
  EXPECT_FALSE(DocCatalogue::Save(dir.path().c_str(), 4));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(ReadWholeFile(dir / "data/4"), "a file");
  EXPECT_EQ(ReadWholeFile(UserFile()), kSmall);

  // No system directory: nowhere to write.
  ClearError();
  EXPECT_FALSE(DocCatalogue::Save("", 3));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_SYSTEM_DIR)));
}

TEST_F(DocCatalogueTest, LookUpsAtAndPastTheEnds) {
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  // A name listed twice is found at its first place, 8 and not 25, 10 and not 30. Unknown names
  // differ by list: the last type (33), the first nature (0), and -1 for the kinds and the first
  // papers.
  const struct {
    const char* what;
    std::int32_t found;
    std::int32_t expected;
  } finds[] = {
      {"type 會銜公文會辦單 (twice)", DocCatalogue::FindType("會銜公文會辦單"), 8},
      {"type 交議案件通知單 (twice)", DocCatalogue::FindType("交議案件通知單"), 10},
      {"unknown type", DocCatalogue::FindType("無此文別"), 33},
      {"nature", DocCatalogue::FindNature("專案管制"), 4},
      {"unknown nature", DocCatalogue::FindNature("無此性質"), 0},
      {"xml kind", DocCatalogue::FindXmlKind("稿"), 11},
      {"unknown xml kind", DocCatalogue::FindXmlKind("呈"), -1},
      {"letter kind", DocCatalogue::FindLetterKind("移文單"), 5},
      {"unknown letter kind", DocCatalogue::FindLetterKind("令"), -1},
      {"first paper", DocCatalogue::FindFirstPaper("未定義"), 0},
      {"unknown first paper", DocCatalogue::FindFirstPaper("函首頁"), -1},
  };
  for (const auto& f : finds) EXPECT_EQ(f.found, f.expected) << f.what;

  // An index out of range gives a fallback text instead of failing: the last entry for types and
  // letter kinds, the first for natures and XML kinds.
  const struct {
    const char* what;
    const char* got;
    const char* expected;
  } gets[] = {
      {"type 34", DocCatalogue::GetType(34), "機密文書機密等級變換或註銷通知單"},
      {"type -1", DocCatalogue::GetType(-1), "機密文書機密等級變換或註銷通知單"},
      {"nature 5", DocCatalogue::GetNature(5), "一般公文"},
      {"nature -1", DocCatalogue::GetNature(-1), "一般公文"},
      {"xml kind 13", DocCatalogue::GetXmlKind(13), "令"},
      {"letter kind 8", DocCatalogue::GetLetterKind(8), "機密文書機密等級變換或註銷通知單"},
      {"first paper 99", DocCatalogue::GetFirstPaper(99), "未定義"},
  };
  for (const auto& g : gets) EXPECT_EQ(Big5(g.got), Big5(g.expected)) << g.what;

  // Lists emptied by an editor give the empty text, never a null one.
  DocCatalogue::GetTypes().DeleteAll();
  DocCatalogue::GetNatures().DeleteAll();
  EXPECT_STREQ(DocCatalogue::GetType(0), "");
  EXPECT_STREQ(DocCatalogue::GetNature(3), "");
  EXPECT_EQ(DocCatalogue::FindType("函"), -1);
}

}  // namespace
