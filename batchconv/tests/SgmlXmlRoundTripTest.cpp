// The sample letter through the exchange files qeltrans writes and reads (SGML, tagged SGML
// and XML) and back to tagged text on its paper: every field each format carries comes back,
// each difference the format makes on purpose named in the table with its reason; the XML
// file's brackets come back in the vertical forms it writes them in; an import that fills a
// field the paper has no cell for says so; and a letter holding what the SGML files have no
// place for is written without it, naming it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "batchconv/tests/TaggedTextFields.h"
#include "platform/FileSystem.h"
#include "shell/DocFileType.h"

namespace {

struct Format {
  int type;
  const char* name;
  bool attachments;  ///< whether the file carries the attachment list; else it takes the
                     ///< letter without its attachment, which it has no place for
};
const Format kFormats[] = {
    {DOC_FILE_SGML, "SGML", false},
    {DOC_FILE_TAGGED_SGML, "tagged SGML", false},
    {DOC_FILE_XML, "XML", true},
};

constexpr const char* kAttachmentSection = "＠附件檔案";

// A field that comes back otherwise than the letter gave it, and why.
struct Difference {
  int format;
  const char* field;
  const char* text;
  const char* why;
};
const Difference kDifferences[] = {
    {DOC_FILE_XML, "發文日期", "中華民國一百一十五年三月五日",
     "the XML reader writes a date's numbers as Chinese numerals"},
    {DOC_FILE_XML, "發文字號", "府教學字第１１５０００１２３４號",
     "the XML writer writes the number's digits full-width"},
    {DOC_FILE_XML, "主旨", "檢送本縣﹁閱讀推廣﹂活動日程表︵如附件︶一份，請查照。",
     "the XML subject element holds the text after its heading, its brackets in their "
     "vertical forms, which the reader keeps"},
};

class SgmlXmlRoundTripTest : public SampleLetterRunTest {
 protected:
  void SetUp() override {
    SampleLetterRunTest::SetUp();
    std::string letter = ReadWholeFile(kSamples + "/letter.txt");
    // Brackets of the kinds that have vertical forms.
    const std::string subject = "檢送本縣閱讀推廣活動日程表一份";
    const std::size_t at = letter.find(subject);
    ASSERT_NE(at, std::string::npos);
    letter.replace(at, subject.size(), "檢送本縣「閱讀推廣」活動日程表（如附件）一份");
    ASSERT_TRUE(WriteWholeFile(work / "letter.txt", letter));
    ASSERT_TRUE(WriteWholeFile(work / "schedule.txt", ReadWholeFile(kSamples + "/schedule.txt")));
    const std::size_t section = letter.find(kAttachmentSection);
    ASSERT_NE(section, std::string::npos);
    bare = letter.substr(0, section);
    attachmentList = letter.substr(section);
    ASSERT_TRUE(WriteWholeFile(work / "bare.txt", bare));
    sent = TaggedFields(letter);
  }

  // Converts and expects a run that ends 0 and says nothing.
  void Quietly(const std::string& in, int inFormat, const std::string& out, int outFormat) {
    const platform::test::ToolRun run = Convert(in, inFormat, out, outFormat);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    EXPECT_EQ(Big5(run.err), Big5(""));
  }

  std::vector<TaggedField> sent;
  std::string bare;            ///< the letter's fields without its attachment list
  std::string attachmentList;  ///< its last section, naming schedule.txt
};

TEST_F(SgmlXmlRoundTripTest, EveryFieldTheFormatCarriesComesBack) {
  Quietly(work / "letter.txt", DOC_FILE_TEXT, work / "letter.qel", DOC_FILE_QEL);
  Quietly(work / "bare.txt", DOC_FILE_TEXT, work / "bare.qel", DOC_FILE_QEL);
  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    const std::string file = work / (std::string("letter-") + std::to_string(format.type) + ".di");
    const std::string back = work / (std::string("back-") + std::to_string(format.type) + ".txt");
    Quietly(work / (format.attachments ? "letter.qel" : "bare.qel"), DOC_FILE_QEL, file,
            format.type);
    Quietly(file, format.type, back, DOC_FILE_TEXT);

    const std::string written = ReadWholeFile(back);
    std::map<std::string, std::string> fields;
    for (const TaggedField& field : TaggedFields(written)) fields[field.name] = field.text;
    for (const TaggedField& field : sent) {
      SCOPED_TRACE(Big5(field.name).bytes);
      std::string expected = field.text;
      for (const Difference& d : kDifferences) {
        if (d.format != format.type || field.name != d.field) continue;
        EXPECT_NE(Big5(expected), Big5(d.text)) << "no difference: " << d.why;
        expected = d.text;
      }
      EXPECT_EQ(Big5(fields[field.name]), Big5(expected));
    }
    EXPECT_EQ(fields.size(), sent.size());
    EXPECT_EQ(written.find("\r\n＠附件檔案\r\n活動日程表：schedule.txt\r\n") != std::string::npos,
              format.attachments)
        << Big5(written).bytes;
  }
}

// The SGML file takes the fields its DTD has an element for, the tagged SGML file any field,
// and neither the attachments: a letter holding more is written all the same, ends 0 and names
// what has no place. A field without words loses nothing, and the date and time stamps the
// document program fills in are no text of the letter's.
TEST_F(SgmlXmlRoundTripTest, WhatTheFileHasNoPlaceForIsNamed) {
  const std::string clerk = "＠承辦人\r\n科員　李小華\r\n";
  const std::string sgml = "注意: SGML交換檔沒有這些欄位，其文字未寫入：";
  const std::string tagged = "注意: TolvarSGML交換檔沒有這些欄位，其文字未寫入：";
  struct Case {
    const char* what;
    int format;
    std::string letter;  // the tagged text converted
    std::string notice;  // empty: none
    const char* holds;   // what the file holds
  };
  const Case cases[] = {
      {"whole", DOC_FILE_SGML, bare, "", "<署名>縣長　王大明"},
      {"an empty field the DTD lacks", DOC_FILE_SGML, bare + "＠承辦人\r\n", "", "<署名>"},
      {"the program's date stamp", DOC_FILE_SGML, bare + "＠中式系統日期\r\n115年3月5日\r\n", "",
       "<署名>"},
      {"a field the DTD lacks", DOC_FILE_SGML, bare + clerk, sgml + "承辦人\n", "<署名>"},
      {"an attachment", DOC_FILE_SGML, bare + attachmentList, sgml + "附件檔案（schedule.txt）\n",
       "<署名>"},
      {"both", DOC_FILE_SGML, bare + clerk + attachmentList,
       sgml + "承辦人、附件檔案（schedule.txt）\n", "<署名>"},
      {"whole", DOC_FILE_TAGGED_SGML, bare, "", "<署名>\r\n縣長　王大明"},
      {"any field", DOC_FILE_TAGGED_SGML, bare + clerk, "", "<承辦人>\r\n科員　李小華"},
      {"an attachment", DOC_FILE_TAGGED_SGML, bare + attachmentList,
       tagged + "附件檔案（schedule.txt）\n", "<署名>\r\n縣長　王大明"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.format));
    const std::string in = work / "in.txt";
    const std::string out = work / (std::string(c.what) + std::to_string(c.format) + ".di");
    ASSERT_TRUE(WriteWholeFile(in, c.letter));
    const platform::test::ToolRun run = Convert(in, DOC_FILE_TEXT, out, c.format);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    // The paper's own notice of the clerk's field comes first; the file's is the last.
    EXPECT_TRUE(run.err.ends_with(c.notice)) << Big5(run.err).bytes;
    if (c.notice.empty()) {
      EXPECT_EQ(run.err.find("SGML交換檔"), std::string::npos) << Big5(run.err).bytes;
    }
    EXPECT_NE(ReadWholeFile(out).find(c.holds), std::string::npos)
        << Big5(ReadWholeFile(out)).bytes;
  }
}

TEST_F(SgmlXmlRoundTripTest, AFieldThePaperLacksIsKeptAndNamed) {
  struct Case {
    int format;
    const char* file;
    const char* field;  // the field the paper has no cell for
    const char* text;
  };
  const Case cases[] = {
      {DOC_FILE_SGML,
       "<!DOCTYPE 函 ZVSGML3.DTD >\r\n<主旨>請查照。\r\n<承辦人>科員　李小華\r\n</函>", "承辦人",
       "科員　李小華"},
      {DOC_FILE_TAGGED_SGML,
       "<主旨>\r\n請查照。\r\n</主旨>\r\n<承辦人>\r\n科員　李小華\r\n</承辦人>\r\n", "承辦人",
       "科員　李小華"},
      {DOC_FILE_XML,
       "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n<函>\r\n"
       "<聯絡方式>承辦人：科員　李小華</聯絡方式>\r\n<主旨><文字>請查照。</文字></主旨>\r\n</"
       "函>\r\n",
       "聯絡方式", "承辦人：科員　李小華"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string in = work / "in.di";
    const std::string back = work / "back.txt";
    ASSERT_TRUE(WriteWholeFile(in, c.file));
    const platform::test::ToolRun run = Convert(in, c.format, back, DOC_FILE_TEXT);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    EXPECT_EQ(Big5(run.err),
              Big5(std::string("注意: 公文用紙沒有這些欄位，其文字保留在文卷中，但不印在用紙上：") +
                   c.field + "\n"));
    bool kept = false;
    for (const TaggedField& field : TaggedFields(ReadWholeFile(back)))
      kept = kept || field == TaggedField{c.field, c.text};
    EXPECT_TRUE(kept) << Big5(ReadWholeFile(back)).bytes;
  }
}

}  // namespace
