// Tests of the title reader and writer and of the files listed, found and named by title.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

// The header forms, built as the files hold them.
std::string Field(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  return field;
}

std::string ZavonHeader(const std::string& title) {
  return std::string("ZAVON\0", 6) + std::string(6, '\x01') + Field(title, 80) + "body";
}

std::string QelHeader(const std::string& title) {
  return "QEL" + std::string(22, '\x01') + Field(title, 12) + "body";
}

std::string Form3Header(const std::string& title) {
  return std::string("\x31\x10\x21\x10", 4) + std::string(54, '\x01') + Field(title, 12);
}

std::string Form4Header(const std::string& title, std::int16_t version, char flag) {
  std::string bytes("\x01\x01\x21\x10", 4);
  bytes += static_cast<char>(version & 0xFF);
  bytes += static_cast<char>(version >> 8 & 0xFF);
  bytes += flag;
  bytes += std::string(4, '\x01');
  return bytes + Field(title, 34);
}

std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetAt(i));
  return texts;
}

class DocTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    ClearError();
    SetTempDirectory(dir.path().c_str());
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
  }
  void TearDown() override {
    ClearError();
    SetTempDirectory("");
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  std::string Path(const std::string& name) const { return dir / name; }

  bool Write(const std::string& name, const std::string& bytes) const {
    const int handle = platform::OpenFile(Path(name), platform::kOpenCreate);
    if (handle < 0) return false;
    const auto size = static_cast<std::int64_t>(bytes.size());
    const bool ok = platform::WriteFile(handle, bytes.data(), size) == size;
    return platform::CloseFile(handle) && ok;
  }
  std::string Read(const std::string& name) const {
    const int handle = platform::OpenFile(Path(name), platform::kOpenRead | platform::kOpenShared);
    if (handle < 0) return "<missing>";
    std::string bytes(4096, '\0');
    const std::int64_t got = platform::ReadFile(handle, bytes.data(), 4096);
    static_cast<void>(platform::CloseFile(handle));
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }
  std::string Title(const std::string& name) const {
    char title[DocumentTitleSize];
    ReadDocumentTitle(Path(name).c_str(), title);
    return title;
  }
  void SetTime(const std::string& name, int day) const {
    platform::DateTime when;
    when.year = 2020;
    when.month = 3;
    when.day = day;
    ASSERT_TRUE(platform::SetModifiedTime(Path(name), when));
  }

  platform::test::TempDir dir;
};

TEST_F(DocTitleTest, ReadsEveryHeaderFormWithinItsBounds) {
  const std::string full80(80, 'T');
  std::string leadAtEnd(79, 'x');
  leadAtEnd += '\xA4';  // the field ends between the two bytes of a character
  struct Case {
    const char* what;
    std::string bytes;
    std::string title;
  };
  const Case cases[] = {
      {"zavon", ZavonHeader("一般公文"), "一般公文"},
      {"zavon, 80 bytes", ZavonHeader(full80), full80},
      {"zavon, cut character", ZavonHeader(leadAtEnd), std::string(79, 'x')},
      {"zavon, trail byte 0x5C", ZavonHeader("許可"), "許可"},
      {"qel", QelHeader("舊版公文標題很長"), "舊版公文標題"},
      {"third form", Form3Header("範本"), "範本"},
      {"fourth form", Form4Header("表單名稱", 161, 'X'), "表單名稱"},
      {"fourth form, blank flag", Form4Header("表單名稱", 161, ' '), ""},
      {"fourth form, old version", Form4Header("表單名稱", 160, 'X'), ""},
      {"fourth form, negative version", Form4Header("表單名稱", -5, 'X'), ""},
      {"unknown", "PLAIN TEXT FILE WITH SOME WORDS", ""},
      {"five bytes", "ZAVON", ""},
      {"six bytes", std::string("ZAVON\0", 6), ""},
      {"field cut short", ZavonHeader("一般公文").substr(0, 40), ""},
      {"fourth form, no flag byte", std::string("\x01\x01\x21\x10\xA1\x00", 6), ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Write("f", c.bytes));
    char title[DocumentTitleSize];
    EXPECT_EQ(ReadDocumentTitle(Path("f").c_str(), title), !c.title.empty()) << c.what;
    EXPECT_EQ(Big5(title), Big5(c.title)) << c.what;
  }
  char title[DocumentTitleSize] = "stale";
  EXPECT_FALSE(ReadDocumentTitle(Path("missing").c_str(), title));
  EXPECT_STREQ(title, "");
  EXPECT_FALSE(HasError());
}

TEST_F(DocTitleTest, PutDocumentTitleWritesOnlyItsOwnHeader) {
  ASSERT_TRUE(Write("doc.qel", ZavonHeader("舊標題")));
  EXPECT_TRUE(PutDocumentTitle(Path("doc.qel").c_str(), "新標題"));
  EXPECT_EQ(Big5(Title("doc.qel")), Big5("新標題"));
  EXPECT_EQ(Read("doc.qel"), ZavonHeader("新標題"));  // padded with zeros, body kept

  const std::string tooLong = std::string(79, 'x') + "許";  // 81 bytes: the character goes
  EXPECT_TRUE(PutDocumentTitle(Path("doc.qel").c_str(), tooLong.c_str()));
  EXPECT_EQ(Title("doc.qel"), std::string(79, 'x'));

  const std::string other = QelHeader("other");
  ASSERT_TRUE(Write("old.qel", other));
  EXPECT_FALSE(PutDocumentTitle(Path("old.qel").c_str(), "新標題"));
  EXPECT_EQ(Read("old.qel"), other);
  EXPECT_EQ(Big5(GetErrorText()), Big5("沒有中文檔名，或是DOS版檔案"));

  ClearError();
  EXPECT_FALSE(PutDocumentTitle(Path("missing.qel").c_str(), "x"));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_OPEN_FILE, Path("missing.qel").c_str())));
}

TEST_F(DocTitleTest, FindsTheNewestFileBearingTheTitle) {
  ASSERT_TRUE(platform::MakeDirectory(Path("a")));
  ASSERT_TRUE(platform::MakeDirectory(Path("b")));
  ASSERT_TRUE(Write("a/old.qel", ZavonHeader("Report 一")));
  ASSERT_TRUE(Write("b/new.qel", ZavonHeader("REPORT 一")));
  ASSERT_TRUE(Write("b/newest.txt", ZavonHeader("report 一")));  // not a pattern's file
  SetTime("a/old.qel", 1);
  SetTime("b/new.qel", 2);
  char name[PathSize];
  char directory[PathSize];
  for (const std::string& list : {Path("a") + ";" + Path("b"), Path("b") + ";" + Path("a")}) {
    EXPECT_TRUE(FindDocumentByTitle(list.c_str(), "*.qel;*.nod", "report 一", name, directory));
    EXPECT_STREQ(name, "new.qel");
    EXPECT_EQ(std::string(directory), Path("b"));
  }
  // Equally new: the first found.
  SetTime("a/old.qel", 2);
  const std::string list = Path("a") + ";" + Path("b");
  EXPECT_TRUE(FindDocumentByTitle(list.c_str(), "*.qel", "REPORT 一", name, directory));
  EXPECT_STREQ(name, "old.qel");

  // A file without a title is known by its name.
  ASSERT_TRUE(Write("a/plain.qel", "no header here"));
  EXPECT_TRUE(FindDocumentByTitle(Path("a").c_str(), "*.qel", "PLAIN.QEL", name, directory));
  EXPECT_STREQ(name, "plain.qel");

  EXPECT_FALSE(FindDocumentByTitle(list.c_str(), "*.qel", "none", name, directory));
  EXPECT_STREQ(name, "");
  EXPECT_STREQ(directory, "");
}

TEST_F(DocTitleTest, ListsTitlesOnceWithTheReadOnlyMark) {
  ASSERT_TRUE(Write("one.qel", ZavonHeader("公文甲")));
  ASSERT_TRUE(Write("two.qel", ZavonHeader("公文甲")));
  ASSERT_TRUE(Write("LOCKED.QEL", ZavonHeader("公文乙")));
  ASSERT_TRUE(Write("NOTITLE.NOD", "x"));
  ASSERT_TRUE(platform::MakeDirectory(Path("dir.qel")));
  ASSERT_TRUE(platform::SetReadOnly(Path("LOCKED.QEL"), true));
  StringList list;
  ListDocumentTitles(dir.path().c_str(), "*.qel;*.nod", list, true);
  // A file without a title is listed by its name as the file system spells it.
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"*唯讀*公文乙", "公文甲", "NOTITLE.NOD"}));
  list.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(dir.path().c_str(), "", list, false);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"NOTITLE.NOD", "公文乙", "公文甲"}));
}

TEST_F(DocTitleTest, FileNameForTitle) {
  ASSERT_TRUE(Write("KEPT.QEL", ZavonHeader("已有的公文")));
  char name[PathSize];
  char directory[PathSize];
  const std::string list = dir.path() + ";/elsewhere";

  // A file found keeps its name as the file system spells it, a title its letters as typed.
  FileNameForTitle(list.c_str(), "*.qel", "已有的公文", name, directory);
  EXPECT_STREQ(name, "KEPT.QEL");
  EXPECT_EQ(std::string(directory), dir.path());

  struct Case {
    const char* title;
    bool longNames;
    const char* expected;  // null: a unique name
  };
  const Case cases[] = {
      {"Long Title 公文", true, "Long Title 公文"},
      {"Long Title 公文", false, nullptr},
      {"ABC", false, "ABC"},
      {"一般/公文", true, nullptr},
      {"..", true, nullptr},
      {"", true, nullptr},
  };
  for (const Case& c : cases) {
    SetUseLongFilename(c.longNames);
    FileNameForTitle(list.c_str(), "*.qel", c.title, name, directory);
    EXPECT_EQ(std::string(directory), dir.path()) << c.title;
    if (c.expected != nullptr) {
      EXPECT_EQ(Big5(name), Big5(c.expected));
    } else {
      EXPECT_EQ(std::string(name).size(), 8u) << c.title;
      EXPECT_TRUE(IsShortFileName(name)) << name;
      EXPECT_FALSE(FileExists(Path(std::string(name) + ".tmp").c_str()));  // no reservation
    }
  }
}

TEST_F(DocTitleTest, ReadOnlyByTitle) {
  ASSERT_TRUE(Write("doc.qel", ZavonHeader("公文")));
  EXPECT_TRUE(SetDocumentReadOnly(dir.path().c_str(), "*.qel", "公文"));
  EXPECT_TRUE(IsReadOnly(Path("doc.qel").c_str()));
  EXPECT_TRUE(SetDocumentWritable(dir.path().c_str(), "*.qel", "公文"));
  EXPECT_FALSE(IsReadOnly(Path("doc.qel").c_str()));
  EXPECT_FALSE(HasError());
  EXPECT_FALSE(SetDocumentReadOnly(dir.path().c_str(), "*.qel", "沒有"));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_FILE_NOT_FOUND)));
}

// Entries of a listed directory that are no documents: a FIFO gives no title at once (it
// would hold a reader for ever), and a file named a\..\..\victim.qel is no way to the file
// beside the directory: it is listed by its name with '?' for each '\', among the names that
// no path reaches, which a pick refuses.
TEST_F(DocTitleTest, OddEntriesNeitherHangNorLeadOutOfTheDirectory) {
  ASSERT_TRUE(platform::MakeDirectory(Path("docs")));
  ASSERT_TRUE(platform::MakeDirectory(Path("docs/a")));
  ASSERT_TRUE(platform::test::MakeFifo(Path("docs/pipe.qel")));
  ASSERT_TRUE(Write("victim.qel", ZavonHeader("外面")));
  std::ofstream(Path("docs/a\\..\\..\\victim.qel"), std::ios::binary) << ZavonHeader("裡面");
  const std::string docs = Path("docs");
  EXPECT_EQ(Title("docs/pipe.qel"), "");
  StringList list;
  StringList unreachable;
  ListDocumentTitles(docs.c_str(), "*.qel", list, false, &unreachable);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"a?..?..?victim.qel", "pipe.qel"}));
  EXPECT_EQ(Texts(unreachable), (std::vector<std::string>{"a?..?..?victim.qel"}));
  char name[PathSize];
  char directory[PathSize];
  EXPECT_FALSE(FindDocumentByTitle(docs.c_str(), "*.qel", "外面", name, directory));
  EXPECT_FALSE(SetDocumentReadOnly(docs.c_str(), "*.qel", "外面"));
  EXPECT_FALSE(IsReadOnly(Path("victim.qel").c_str()));
}

TEST(DocTitleSamples, TheShippedSamplesCarryTitles) {
  const std::string samples = std::string(ZV_SOURCE_DIR) + "/data/samples";
  struct Case {
    const char* name;
    const char* title;
  };
  const Case cases[] = {
      {"sample.qel", "一般/公文範例"},
      {"sample.nod", "許可申請函範本"},
      {"sample.qrn", "公文用紙"},
  };
  for (const Case& c : cases) {
    char title[DocumentTitleSize];
    EXPECT_TRUE(ReadDocumentTitle((samples + "/" + c.name).c_str(), title)) << c.name;
    EXPECT_EQ(Big5(title), Big5(c.title)) << c.name;
  }
}

}  // namespace
