// Brackets in the XML exchange file: written in their horizontal forms, and read into a field
// in the forms of its direction, so that files of older writers, which sent them vertical,
// read back as typed.
#include <gtest/gtest.h>

#include <string>

#include "exchange/ExportXML.h"
#include "exchange/ImportXML.h"
#include "exchange/tests/ExchangeDocument.h"
#include "text/FrameText.h"

namespace {

class XmlPunctuationFormsTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    for (const char* name : {"dtddi.nam", "91_2.dtd"}) {
      ASSERT_TRUE(
          WriteWholeFile(dir / name, ReadWholeFile(std::string(ZV_SOURCE_DIR "/data/") + name)));
    }
  }

  // The subject read from a letter whose subject element holds `subject`, into a field of
  // the direction.
  std::string ReadSubject(const std::string& subject, int direction) {
    QELFileData back;
    back.SetSystemPath(dir.path().c_str());
    back.GetMainFields().Get("主旨")->SetDirection(direction);
    const std::string path = dir / "in.di";
    EXPECT_TRUE(WriteWholeFile(
        path,
        "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n"
        "<函>\r\n<主旨><文字>" +
            subject + "</文字></主旨>\r\n</函>\r\n"));
    EXPECT_TRUE(ImportXML(back, path.c_str())) << Utf8(GetErrorText());
    return Text(back, "主旨");
  }
};

TEST_F(XmlPunctuationFormsTest, ReadInTheFormsOfTheFieldsDirection) {
  struct Case {
    const char* subject;
    int direction;
    const char* read;
  };
  const Case cases[] = {
      {"依︵甲︶及﹁乙﹂、︿丙﹀、﹃丁﹄辦理。", FrameText::kLeftToRight,
       "依（甲）及「乙」、〈丙〉、『丁』辦理。"},
      {"依（甲）及「乙」辦理。", FrameText::kLeftToRight, "依（甲）及「乙」辦理。"},
      {"依（甲）及「乙」辦理。", FrameText::kVertical, "依︵甲︶及﹁乙﹂辦理。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.subject));
    EXPECT_EQ(Utf8(ReadSubject(c.subject, c.direction)), Utf8(c.read));
  }
}

TEST_F(XmlPunctuationFormsTest, WrittenHorizontalAndReadBackAsTyped) {
  SetFields(doc, {{"公文文別", "函"}, {"主旨", "檢送「閱讀推廣」日程表（如附件）。"}});
  // A vertical cell's text holds the vertical forms; the file holds the same brackets.
  LinkTextStream* subject = doc.FindField("主旨");
  subject->SetDirection(FrameText::kVertical);
  ASSERT_GE(subject->ConvertPunctuationForDirection(0, subject->GetCount() - 1), 0);
  const std::string path = dir / "out.di";
  ASSERT_TRUE(ExportXML(doc, path.c_str(), false, false, nullptr)) << Utf8(GetErrorText());
  const std::string written = ReadWholeFile(path);
  EXPECT_NE(written.find("<主旨><文字>檢送「閱讀推廣」日程表（如附件）。</文字></主旨>"),
            std::string::npos)
      << Utf8(written);
  QELFileData back;
  back.SetSystemPath(dir.path().c_str());
  ASSERT_TRUE(ImportXML(back, path.c_str())) << Utf8(GetErrorText());
  EXPECT_EQ(Utf8(Text(back, "主旨")), Utf8("檢送「閱讀推廣」日程表（如附件）。"));
}

}  // namespace
