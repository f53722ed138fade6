// Opening a recent-file entry again: by the file's name, by the title stored in it, or the
// message that it is gone.
#include <gtest/gtest.h>

#include <string>

#include "base/DocTitle.h"
#include "shell/DocFileType.h"
#include "shell/RecentFileTarget.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Looks up recent-file entries with FindRecentFile in a directory of small files and checks the
// kind, type, path and title, or the message, that comes back. An entry is a kind tag followed by
// a full path, which Find puts together. Files that are to be found by title get a header from
// Titled; the others hold a few plain bytes, because their ending alone decides the type.
class RecentFileTargetTest : public ::testing::Test {
 protected:
  // A file with a document header that bears the title.
  void Titled(const std::string& name, const char* title) {
    // The explicit length 6 keeps the zero byte after ZAVON, which a plain literal would lose.
    // With the 120 zero bytes the file has 126 bytes, and PutDocumentTitle then writes the title
    // into it.
    ASSERT_TRUE(WriteWholeFile(dir / name, std::string("ZAVON\0", 6) + std::string(120, '\0')));
    ASSERT_TRUE(PutDocumentTitle((dir / name).c_str(), title));
  }
  RecentFileTarget Find(const char* tag, const std::string& name) {
    return FindRecentFile(tag + dir / name);
  }
  platform::test::TempDir dir;
};

TEST_F(RecentFileTargetTest, EntriesFindTheirFiles) {
  using Kind = RecentFileTarget::Kind;
  ASSERT_TRUE(WriteWholeFile(dir / "Reply.TXT", "text"));
  ASSERT_TRUE(WriteWholeFile(dir / "a.edi", "x"));
  ASSERT_TRUE(WriteWholeFile(dir / "b.OFM", "x"));
  ASSERT_TRUE(WriteWholeFile(dir / "c.di", "x"));
  // The stored title differs from the file name on purpose: the entry Letter can reach this file
  // only through its name.
  Titled("Letter.qel", "另一個標題");
  Titled("renamed.qel", "函稿");
  Titled("t1.nod", "通知樣板");
  Titled("f1.qrn", "請假單");
  Titled("f2.odt", "舊表格");
  struct Case {
    const char* tag;
    const char* name;
    Kind kind;
    int type;
    const char* file;  // in the directory
  };
  const Case cases[] = {
      {"[公文]", "Reply.TXT", Kind::kDocument, DOC_FILE_TEXT, "Reply.TXT"},
      {"[公文]", "a.edi", Kind::kDocument, DOC_FILE_EDI, "a.edi"},
      {"[公文]", "b.OFM", Kind::kDocument, DOC_FILE_OFM, "b.OFM"},
      {"[公文]", "c.di", Kind::kDocument, DOC_FILE_XML, "c.di"},
      {"[公文]", "Letter", Kind::kDocument, DOC_FILE_QEL, "Letter.qel"},  // ".qel" added
      {"[公文]", "Letter.qel", Kind::kDocument, DOC_FILE_QEL, "Letter.qel"},
      // A document that got another file name but kept its title.
      {"[公文]", "函稿", Kind::kDocument, DOC_FILE_QEL, "renamed.qel"},
      {"[樣板]", "通知樣板", Kind::kDocument, DOC_FILE_TEMPLATE, "t1.nod"},
      {"[表格]", "請假單", Kind::kForm, DOC_FILE_FORM, "f1.qrn"},
      {"[表格]", "舊表格", Kind::kForm, DOC_FILE_FORM, "f2.odt"},
  };
  for (const Case& c : cases) {
    const RecentFileTarget target = Find(c.tag, c.name);
    EXPECT_EQ(target.kind, c.kind) << Big5(c.name).bytes;
    EXPECT_EQ(target.type, c.type) << Big5(c.name).bytes;
    EXPECT_EQ(Big5(target.path), Big5(dir / c.file));
    // The title is the name as the entry has it, not the one stored in the file: Letter gives
    // Letter, although the header says 另一個標題.
    EXPECT_EQ(Big5(target.title), Big5(c.name));
  }
}

TEST_F(RecentFileTargetTest, GoneFilesSayWhatWasLookedFor) {
  struct Case {
    const char* tag;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {"[公文]", "gone.txt", "1.找不到文案卷：\n"},  // a missing text file is looked for by title
      {"[公文]", "沒有", "1.找不到文案卷：\n"},
      {"[樣板]", "沒有", "找不到新公文樣版：\n"},
      {"[表格]", "沒有", "找不到表格檔：\n"},
  };
  for (const Case& c : cases) {
    const RecentFileTarget target = Find(c.tag, c.name);
    EXPECT_EQ(target.kind, RecentFileTarget::Kind::kNotFound);
    // The message ends with the full path from the entry, without the tag.
    EXPECT_EQ(Big5(target.message), Big5(c.message + dir / c.name));
  }
  // An unknown tag and a tag without its closing bracket give kNothing, which differs from
  // kNotFound in that no file was looked for.
  EXPECT_EQ(FindRecentFile("[其他]/x").kind, RecentFileTarget::Kind::kNothing);
  EXPECT_EQ(FindRecentFile("[公").kind, RecentFileTarget::Kind::kNothing);
}

}  // namespace
