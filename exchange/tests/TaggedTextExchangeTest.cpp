// The field file of the exchange: which fields are written, the bytes of the plain form, a
// round trip of both forms, and the blocks a file may hold.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/DocumentBuilder.h"
#include "docfile/tests/TemplateBuilder.h"
#include "exchange/TaggedTextExchange.h"
#include "exchange/tests/FileFixtureSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

TEST(TaggedTextExchangeTest, PlainExportWritesTheFieldsThatHoldWordsOrAreBound) {
  platform::test::TempDir dir;
  QELFileData doc;
  DocumentBuilder build(doc);
  // The cell is what 附註 gets bound to. The field has no words, so only that binding can bring it
  // into the file.
  build.Cell(build.FirstPaper(), "附註", 0, 0);
  build.Field("主旨", "第一行\n第二行");
  // The results are ignored: these calls are there to put the two fields into the document without
  // words.
  doc.GetMainFields().Get("附註");
  doc.GetMainFields().Get("說明");  // empty and bound to nothing
  build.Field("樣版欄", "taken over from the template");
  // This field holds words, yet the expected bytes lack it: a field marked as imported is left
  // out.
  doc.GetMainFields().Find("樣版欄")->SetImported(true);
  build.Bind();
  // Guards the expectation below, where the empty 附註 block appears only because the field is
  // bound.
  ASSERT_TRUE(doc.GetMainFields().Find("附註")->IsBound());

  const std::string path = dir / "fields.di";
  ASSERT_TRUE(ExportTaggedText(doc, path.c_str(), true)) << GetErrorText();
  // Each \n of a text becomes \r\n, and a field without words still gets one empty line between
  // its tags.
  EXPECT_EQ(ReadWholeFile(path),
            "<主旨>\r\n第一行\r\n第二行\r\n</主旨>\r\n<附註>\r\n\r\n</附註>\r\n");
}

TEST(TaggedTextExchangeTest, BothFormsReadBack) {
  platform::test::TempDir dir;
  QELFileData doc;
  ASSERT_TRUE(doc.SetText("主旨", "請派員出席會議。"));
  ASSERT_TRUE(doc.SetText("說明", "一、時間：十月五日。\n二、地點：本部。"));
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain" : "tagged");
    const std::string path = dir / "round.di";
    ASSERT_TRUE(ExportTaggedText(doc, path.c_str(), plain)) << GetErrorText();
    // iconv ends with a non-zero status at bytes that are not valid CP950, so status 0 vouches for
    // the encoding of the whole file.
    const platform::test::ToolRun iconv =
        platform::test::RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", path});
    EXPECT_EQ(iconv.status, 0) << iconv.err;
    QELFileData copy;
    // The import has to replace these words, not add to them.
    ASSERT_TRUE(copy.SetText("主旨", "old text"));
    ASSERT_TRUE(ImportTaggedText(copy, path.c_str(), plain)) << GetErrorText();
    EXPECT_EQ(FieldText(copy, "主旨"), "請派員出席會議。");
    EXPECT_EQ(FieldText(copy, "說明"), "一、時間：十月五日。\n二、地點：本部。");
  }
}

TEST(TaggedTextExchangeTest, BlocksOfAFile) {
  struct Case {
    const char* name;
    const char* file;
    const char* subject;      // 主旨 afterwards
    const char* description;  // 說明 afterwards
  };
  // Inside a block only its own end line counts, so <b>二 stays text although it begins like a tag.
  const Case cases[] = {
      {"lines outside blocks passed over", "before\r\n<主旨>\r\n開會\r\n</主旨>\r\nbetween\r\n",
       "開會", "<none>"},
      {"a line beginning with < is text", "<說明>\r\n一\r\n<b>二\r\n</說明>\r\n", "<none>",
       "一\n<b>二"},
      {"an end line outside blocks", "</主旨>\r\n<>\r\n<說明>\r\n好\r\n</說明>\r\n", "<none>",
       "好"},
  };
  platform::test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QELFileData doc;
    const std::string path = dir / "in.di";
    WriteFile(path, c.file);
    ASSERT_TRUE(ImportTaggedText(doc, path.c_str(), true)) << GetErrorText();
    EXPECT_EQ(FieldText(doc, "主旨"), c.subject);
    EXPECT_EQ(FieldText(doc, "說明"), c.description);
    // The third case has </主旨> and <> where no block is open; neither may open a block and leave a
    // field of that name.
    EXPECT_EQ(doc.GetMainFields().Find("/主旨"), nullptr);
    EXPECT_EQ(doc.GetMainFields().Find(""), nullptr);
  }
}

// A file cut short (a block without its end line) or holding no block at all is refused,
// naming the file; the blocks read before the cut stay.
TEST(TaggedTextExchangeTest, AFileThatIsNotWholeIsRefused) {
  struct Case {
    const char* name;
    const char* file;
    const char* says;
    const char* subject;  // 主旨 afterwards
  };
  // In the first case the open 主旨 block takes in the line <說明> as text, so the error names 主旨. The
  // third case stops after the first byte of a two-byte character, so the end line is never
  // complete.
  const Case cases[] = {
      {"a block without its end line", "<主旨>\r\n開會\r\n\r\n<說明>\r\n",
       "欄位 主旨 沒有結尾的 </主旨> 行", "開會\n\n<說明>"},
      {"cut inside the last block", "<主旨>\r\n開會\r\n</主旨>\r\n<說明>\r\n一、", "欄位 說明",
       "開會"},
      {"cut inside a character of the end line", "<主旨>\r\n開會\r\n</\xA5", "欄位 主旨", "開會"},
      {"an empty file", "", "沒有任何欄位", "<none>"},
      {"lines outside blocks alone", "before\r\n", "沒有任何欄位", "<none>"},
  };
  platform::test::TempDir dir;
  for (const bool plain : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (plain ? " plain" : " tagged"));
      ClearError();
      QELFileData doc;
      const std::string path = dir / "in.di";
      WriteFile(path, c.file);
      EXPECT_FALSE(ImportTaggedText(doc, path.c_str(), plain));
      const std::string said = GetErrorText();
      // The path must stand at the very start of the message, while the reason may follow anywhere
      // after it.
      EXPECT_EQ(said.rfind(path + "：\n", 0), 0u) << said;
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
      EXPECT_EQ(FieldText(doc, "主旨").substr(0, 4), std::string(c.subject).substr(0, 4));
    }
  }
}

// A block whose only line holds blanks has no text: its end line ends it.
TEST(TaggedTextExchangeTest, ABlockOfBlanksEndsAtItsEndLine) {
  platform::test::TempDir dir;
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "plain" : "tagged");
    QELFileData doc;
    const std::string path = dir / "in.di";
    WriteFile(path,
              "<受文者>\r\n \r\n</受文者>\r\n<發文日期>\r\n中華民國115年3月5日\r\n</發文日期>\r\n");
    ASSERT_TRUE(ImportTaggedText(doc, path.c_str(), plain)) << GetErrorText();
    // If the end line were missed, the field would take in </受文者> and the date block after it.
    // Looking for "<" shows that and leaves open whether the blank itself is kept.
    EXPECT_EQ(FieldText(doc, "受文者").find("<"), std::string::npos) << FieldText(doc, "受文者");
    EXPECT_EQ(FieldText(doc, "發文日期"), "中華民國115年3月5日");
  }
}

}  // namespace
