// The SGML exchange file against the shipped DTDs and small DTDs of the tests: the bytes
// written for a document, the types that have a DTD, reading a file back, the DTD its first
// line may name, and the DTD reader's line rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "exchange/SGMLForm.h"
#include "exchange/SgmlDocument.h"
#include "exchange/SgmlDtd.h"
#include "exchange/tests/FileFixtureSupport.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameNameData.h"

namespace {

void ExpectIconvAccepts(const std::string& path) {
  const platform::test::ToolRun iconv =
      platform::test::RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", path});
  EXPECT_EQ(iconv.status, 0) << path << ": " << iconv.err;
}

class SgmlDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DocCatalogue::Load("", 0));
    doc.SetSystemPath(data.c_str());
  }

  void Put(const char* name, const char* text) { ASSERT_TRUE(doc.SetText(name, text)); }

  const std::string data = std::string(ZV_SOURCE_DIR) + "/data";
  platform::test::TempDir dir;
  QELFileData doc;
};

TEST_F(SgmlDocumentTest, LetterIsWrittenInDtdOrderWithoutEndTags) {
  ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType("函")));
  Put("說明", "一、依據來函。\n二、請查照。");
  Put("主旨", "開會");
  Put("備考", "not in the DTD");
  doc.GetMainFields().Get("正本");  // empty: no element
  // An embedded object's word is no character of the text.
  LinkTextStream& subject = *doc.GetMainFields().Find("主旨");
  BaseWord* marker = subject.NewWord(BaseWord::kFrameName, 0, 0, 40, 100, 0, 0, 0,
                                     new FrameNameData(0, "甲"), 0, 0, BaseWord::kNoShadeColor);
  ASSERT_TRUE(subject.InsertWord(1, marker, nullptr));
  // 200 characters: lines of 72 bytes, the wrap after the character that passes 70.
  std::string body;
  for (int i = 0; i < 200; ++i) body += "字";
  Put("附件", body.c_str());

  const std::string path = dir / "out.di";
  WriteFile(path, "an older file");
  // A field without an element and an attachment have no place in the file: it is written
  // without them, and they are the ones it does not carry.
  WriteFile(dir / "list.txt", "名冊");
  auto* attached = new AdditionalDoc(doc.GetAttachments().GetFolder());
  ASSERT_TRUE(attached->Assign("名冊", (dir / "list.txt").c_str(), true, true));
  ASSERT_TRUE(doc.GetAttachments().Append(attached));
  ClearError();
  CarriedFields carried;
  ASSERT_TRUE(ExportSGML(doc, path.c_str(), &carried)) << GetErrorText();
  EXPECT_EQ(FieldsNotCarried(doc, carried), (std::vector<std::string>{"備考", "附件檔案"}));
  std::string attachment;
  for (int line = 0; line < 5; ++line) attachment += body.substr(line * 72, 72) + "\r\n";
  attachment += body.substr(360);
  EXPECT_EQ(ReadWholeFile(path),
            "<!DOCTYPE 函 ZVSGML3.DTD >\r\n<附件>" + attachment +
                "\r\n<主旨>開會\r\n<說明>一、依據來函。\r\n二、請查照。\r\n</函>");
  ExpectIconvAccepts(path);

  // Read back: the wraps and the line end before each tag are the file's, not the text's.
  QELFileData copy;
  copy.SetSystemPath(data.c_str());
  ASSERT_TRUE(ImportSGML(copy, path.c_str())) << GetErrorText();
  EXPECT_EQ(FieldText(copy, "主旨"), "開會");
  EXPECT_EQ(FieldText(copy, "說明"), "一、依據來函。\n二、請查照。");
  EXPECT_EQ(FieldText(copy, "附件"), body);
  EXPECT_EQ(FieldText(copy, "公文文別"), "函");
}

TEST_F(SgmlDocumentTest, TypesWithoutDtdAreRefused) {
  struct Case {
    const char* type;
    const char* root;  // null: refused
    const char* dtd;
  };
  const Case cases[] = {
      {"函", "函", "ZVSGML3.DTD"},
      {"公告", "公告", "ZVSGML4.DTD"},
      {"書函", "書函", "ZVSGML5.DTD"},
      {"簡便行文表", "簡便行文表", "ZVSGML6.DTD"},
      {"開會通知單", "開會通知單", "ZVSGML7.DTD"},
      {"交辦案件通知單", "交辦、交議單", "ZVSGML9.DTD"},
      {"交議案件通知單", "交辦、交議單", "ZVSGML9.DTD"},
      {"催辦案件通知單", "催辦案件通知單", "ZVSGMLA.DTD"},
      {"移文單", "移文單", "ZVSGMLB.DTD"},
      {"令", nullptr, nullptr},
      {"會銜公文會辦單", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearError();
    ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType(c.type)));
    ASSERT_TRUE(doc.ReplaceText("發文字號", "府授字第1號"));
    const std::string path = dir / "type.di";
    static_cast<void>(platform::DeleteFile(path));
    const bool written = ExportSGML(doc, path.c_str());
    if (c.root == nullptr) {
      EXPECT_FALSE(written);
      EXPECT_STREQ(GetErrorText(), "本文別無法存成SGML交換檔");
      continue;
    }
    ASSERT_TRUE(written) << GetErrorText();
    // The notices that share a root carry their kind in an element.
    const std::string kind =
        std::string(c.root) == "交辦、交議單" ? std::string("\r\n<公文文別>") + c.type : "";
    EXPECT_EQ(ReadWholeFile(path), std::string("<!DOCTYPE ") + c.root + " " + c.dtd + " >" + kind +
                                       "\r\n<發文字號>府授字第1號\r\n</" + c.root + ">");
  }
}

TEST_F(SgmlDocumentTest, ReadingTakesTheDeclaredElements) {
  WriteFile(dir / "ZVSGML3.DTD",
            "<!ELEMENT 主旨 - O (#PCDATA)>\r\n<!ELEMENT 說明 - O (#PCDATA)>\r\n");
  doc.SetSystemPath(dir.path().c_str());
  struct Case {
    const char* name;
    std::string file;
    bool result;
    int error;  // pending afterwards, -1 for none, kNamed for a refusal naming the file
    const char* subject;
    const char* description;
  };
  const std::string head = "<!DOCTYPE 函 ZVSGML3.DTD >\r\n";
  constexpr int kNamed = -3;
  const Case cases[] = {
      {"undeclared element read too", head + "<備考>也讀<主旨>開會<說明>請查照</函>", true, -1,
       "開會", "請查照"},
      {"DTD name in lower case", "<!DOCTYPE 函 zvsgml3.dtd >\r\n<主旨>開會</函>", true, -1, "開會",
       "<none>"},
      // A file cut short is refused by name; what was read before stays.
      {"no end of the root", head + "<主旨>開會<說明>請", false, kNamed, "開會", "請"},
      {"inside a tag", head + "<主旨>開會<說", false, kNamed, "開會", "<none>"},
      {"inside the end tag", head + "<主旨>開會</函", false, kNamed, "開會", "<none>"},
      {"the end tag of another root", head + "<主旨>開會</令>", false, kNamed, "開會", "<none>"},
      {"the first line alone", head, false, kNamed, "<none>", "<none>"},
      {"no tag after the first line", head + "主旨", false, kNamed, "<none>", "<none>"},
      // A lead byte before "<" is no character: the tag after it is still read.
      {"lone lead byte", head + "<主旨>開\xB6<說明>好</函>", true, -1, "開", "好"},
      {"no DOCTYPE", "<主旨>開會</函>", false, ERR_BAD_FORMAT, "<none>", "<none>"},
      {"DTD outside the system directory", "<!DOCTYPE 函 ../ZVSGML3.DTD >\r\n<主旨>開會</函>",
       false, ERR_BAD_FORMAT, "<none>", "<none>"},
      {"DTD of another name", "<!DOCTYPE 函 common.dtd >\r\n<主旨>開會</函>", false, ERR_BAD_FORMAT,
       "<none>", "<none>"},
      {"no such DTD", "<!DOCTYPE 函 ZVSGML5.DTD >\r\n<主旨>開會</函>", false, -2, "<none>",
       "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    QELFileData one;
    one.SetSystemPath(dir.path().c_str());
    const std::string path = dir / "in.di";
    WriteFile(path, c.file);
    EXPECT_EQ(ImportSGML(one, path.c_str()), c.result);
    if (c.error == kNamed) {
      const std::string said = GetErrorText();
      EXPECT_EQ(said.rfind(path + "：\n", 0), 0u) << said;
      EXPECT_TRUE(said.ends_with("，不予讀入")) << said;
    } else if (c.error >= 0) {
      EXPECT_STREQ(GetErrorText(), ErrorMessage(c.error));
    } else if (c.error == -2) {
      EXPECT_TRUE(HasError());
    }
    EXPECT_EQ(FieldText(one, "主旨"), c.subject);
    EXPECT_EQ(FieldText(one, "說明"), c.description);
    EXPECT_EQ(FieldText(one, "備考"),
              c.file.find("<備考>") != std::string::npos ? "也讀" : "<none>");
  }

  // Without a system directory the DTD is looked for nowhere else.
  QELFileData bare;
  ClearError();
  WriteFile(dir / "in.di", head + "<主旨>開會</函>");
  EXPECT_EQ(ImportSGML(bare, (dir / "in.di").c_str()), false);
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_SYSTEM_DIR));
}

TEST_F(SgmlDocumentTest, DtdLines) {
  struct Case {
    const char* name;
    std::string dtd;
    std::vector<std::string> records;  // "name=model"; empty with error: refused
    int error;
  };
  const Case cases[] = {
      {"the shipped layout",
       "<!DOCTYPE 函 [\r\n<!-- a comment -->\r\n<!ELEMENT 主旨 - O (#PCDATA)>\r\n]>\r\n"
       "<!ELEMENT 說明 - O (#PCDATA)>\r\n",
       {"主旨=(#PCDATA)>"},
       -1},
      {"comment over lines, blank and empty lines",
       "<!-- one\r\ntwo -->\r\n\r\n  <!ELEMENT 甲 - - X>\r\n<!ELEMENT 說明 - - (#PCDATA)>\r\n",
       {"說明=(#PCDATA)>"},
       -1},
      {"no omission tokens", "<!ELEMENT 主旨 (#PCDATA)>\r\n", {"主旨="}, -1},
      {"declaration over lines",
       "<!ELEMENT 主旨 - - (#PCDATA|\r\na" + std::string(27, ' ') + "子項)>\r\n",
       {"主旨=(#PCDATA|子項)>"},
       -1},
      {"open at the end", "<!ELEMENT 主旨 - - (#PCDATA\r\n", {}, ERR_BAD_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    WriteFile(dir / "ZVSGML4.DTD", c.dtd);
    const std::unique_ptr<LinkList> list = LoadSgmlDtd(4, dir.path().c_str(), nullptr);
    if (c.error >= 0) {
      EXPECT_EQ(list, nullptr);
      EXPECT_STREQ(GetErrorText(), ErrorMessage(c.error));
      continue;
    }
    ASSERT_NE(list, nullptr) << GetErrorText();
    std::vector<std::string> records;
    for (Object* at = list->First(); at != nullptr; at = list->Next(at)) {
      const auto& form = *static_cast<SGMLForm*>(at);
      records.push_back(std::string(form.GetName()) + "=" + form.GetModel());
    }
    EXPECT_EQ(records, c.records);
  }

  // A declaration without a text model gets its start tag alone: the field's text is one the
  // file does not carry.
  WriteFile(dir / "ZVSGML4.DTD", "<!ELEMENT 主旨 (#PCDATA)>\r\n");
  doc.SetSystemPath(dir.path().c_str());
  ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType("公告")));
  Put("主旨", "公告");
  ClearError();
  CarriedFields carried;
  ASSERT_TRUE(ExportSGML(doc, (dir / "a.di").c_str(), &carried)) << GetErrorText();
  EXPECT_EQ(ReadWholeFile(dir / "a.di"), "<!DOCTYPE 公告 ZVSGML4.DTD >\r\n<主旨>\r\n</公告>");
  EXPECT_EQ(FieldsNotCarried(doc, carried), (std::vector<std::string>{"主旨"}));
}

TEST(OtherVendorSgmlTest, BothDirectionsOnlySaySo) {
  QELFileData doc;
  ClearError();
  EXPECT_FALSE(ExportOtherVendorSGML(doc, "/nonexistent/a.di"));
  EXPECT_STREQ(GetErrorText(), "尚未支援凌群SGML交換檔");
  ClearError();
  EXPECT_FALSE(ImportOtherVendorSGML(doc, "/nonexistent/a.di"));
  EXPECT_STREQ(GetErrorText(), "尚未支援凌群SGML交換檔");
}

}  // namespace
