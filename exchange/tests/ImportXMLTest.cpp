// Tests of reading XML exchange files into a document: the field texts that each family of
// rules makes, the indents of the body's headings and items, attachments named by entities,
// files that break off or close the wrong element, and the doubled-parenthesis block marks.
#include "exchange/ImportXML.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/Error.h"
#include "exchange/AdditionalDoc.h"
#include "exchange/AdditionalDocList.h"
#include "exchange/tests/ExchangeDocument.h"
#include "text/BaseWord.h"

namespace {

// Every element the fixtures use, so that none is dropped as undeclared.
constexpr const char* kDtd =
    "<!ELEMENT 函 (#PCDATA)>\n"
    "<!ELEMENT 開會通知單 (#PCDATA)>\n"
    "<!ELEMENT 主旨 (#PCDATA)>\n"
    "<!ELEMENT 文字 (#PCDATA)>\n"
    "<!ELEMENT 發文字號 (#PCDATA)>\n"
    "<!ELEMENT 發文日期 (#PCDATA)>\n"
    "<!ELEMENT 正本 (#PCDATA)>\n"
    "<!ELEMENT 全銜 (#PCDATA)>\n"
    "<!ELEMENT 開會時間 (#PCDATA)>\n"
    "<!ELEMENT 聯絡方式 (#PCDATA)>\n"
    "<!ELEMENT 速別 (#PCDATA)>\n"
    "<!ELEMENT 密等及解密條件 (#PCDATA)>\n";

constexpr const char* kFieldMap =
    "函主旨 本文\n"
    "函說明： 本文\n"
    "函發文字號 發文字號\n"
    "函發文日期 發文日期\n"
    "函正本 正本\n"
    "函聯絡方式 聯絡方式\n"
    "函速別 速別\n"
    "函密等及解密條件解密條件 解密條件\n"
    "開會通知單開會時間 開會時間\n";

class ImportXMLTest : public ExchangeDocumentTest {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    ASSERT_TRUE(WriteWholeFile(dir / "dtddi.nam", kFieldMap));
    for (const char* name : {"91_2.dtd", "91_4.dtd"}) {
      ASSERT_TRUE(WriteWholeFile(dir / name, kDtd));
    }
  }

  // A file of the root's kind holding the body; true when the import succeeded.
  bool Import(const std::string& body, const char* root = "函", const char* dtd = "91_2.dtd",
              const std::string& subset = "", bool splitContact = true) {
    const std::string path = in / "收文.di";
    std::string text = "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n<!DOCTYPE ";
    text += std::string(root) + " SYSTEM \"" + dtd + "\"";
    if (!subset.empty()) text += " [\r\n" + subset + "]";
    text += ">\r\n<" + std::string(root) + ">\r\n" + body + "</" + root + ">\r\n";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return ImportRaw(path, splitContact);
  }
  bool ImportRaw(const std::string& path, bool splitContact = true) {
    return ImportXML(doc, path.c_str(), splitContact);
  }
  std::string Text(const char* name) { return ExchangeDocumentTest::Text(doc, name); }

  // The first-line and start indents of the paragraph holding the word.
  std::pair<int, int> Indents(const char* name, std::int32_t index) {
    auto* word = dynamic_cast<FrameTextWord*>(doc.FindField(name)->GetWord(index));
    return word == nullptr ? std::pair{-1, -1}
                           : std::pair{word->GetFirstIndent(), word->GetStartIndent()};
  }
  // Where the text begins in the field, counted in words (characters).
  std::int32_t WordAt(const char* name, const std::string& part) {
    const std::string text = Text(name);
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << Utf8(part);
    std::int32_t words = 0;
    for (std::size_t i = 0; i < at; ++words) {
      i += static_cast<unsigned char>(text[i]) >= 0x81 ? 2 : 1;
    }
    return words;
  }

  platform::test::TempDir in;
};

TEST_F(ImportXMLTest, FieldTextsByRule) {
  struct Case {
    const char* what;
    std::string body;
    std::map<std::string, std::string> fields;
  };
  const std::vector<Case> cases = {
      {"root names the kind",
       "<主旨>請查照。</主旨>\r\n",
       {{"公文文別", "函"}, {"本文", "主旨：請查照。"}}},
      {"two names joined",
       "<正本>\r\n<全銜>甲機關</全銜>\r\n<全銜>乙機關</全銜>\r\n</正本>\r\n",
       {{"正本", "甲機關、乙機關"}}},
      {"issue number assembled",
       "<發文字號>\r\n<字>府授</字>\r\n<文號>\r\n<年度>115</年度>\r\n<流水號>42</流水號>\r\n"
       "</文號>\r\n</發文字號>\r\n",
       {{"發文字號", "府授字第一一五四二號"}}},
      {"date numbers",
       "<發文日期><年月日>中華民國115年3月5日</年月日></發文日期>\r\n",
       {{"發文日期", "中華民國一百一十五年三月五日"}}},
      {"contact text split",
       "<聯絡方式>傳真：02-1234</聯絡方式>\r\n",
       {{"傳真", "02-1234"}, {"聯絡方式", "<absent>"}}},
      {"urgency as empty element", "<速別 代碼=\"最速件\"/>\r\n", {{"速別", "最速件"}}},
      {"urgency label", "<速別 代碼=\"普通件\"></速別>\r\n", {{"速別", "普通件"}}},
      {"release condition in brackets",
       "<密等及解密條件><解密條件>公布後解密</解密條件></密等及解密條件>\r\n",
       {{"解密條件", "︵公布後解密︶"}}},
      {"unmapped and undeclared dropped",
       "<備考>不要</備考>\r\n<署名>不要</署名>\r\n",
       {{"本文", "<absent>"}, {"署名", "<absent>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.GetMainFields().DeleteAll();
    EXPECT_TRUE(Import(c.body));
    for (const auto& [name, text] : c.fields) EXPECT_EQ(Utf8(Text(name.c_str())), Utf8(text));
  }
}

TEST_F(ImportXMLTest, WeekdayOfAMeeting) {
  ASSERT_TRUE(Import("<開會時間><年月日>三月五日</年月日><星期>三</星期></開會時間>\r\n",
                     "開會通知單", "91_4.dtd"));
  EXPECT_EQ(Utf8(Text("開會時間")), Utf8("三月五日︵星期三︶"));
}

TEST_F(ImportXMLTest, ContactTextWholeWhenNotSplit) {
  ASSERT_TRUE(Import("<聯絡方式>傳真：02-1234</聯絡方式>\r\n", "函", "91_2.dtd", "", false));
  EXPECT_EQ(Utf8(Text("聯絡方式")), Utf8("\n傳真：02-1234"));
  EXPECT_EQ(Text("傳真"), "<absent>");
}

TEST_F(ImportXMLTest, BodyHeadingsAndItemIndents) {
  ASSERT_TRUE(
      Import("<主旨><文字>請查照。</文字></主旨>\r\n"
             "<段落 段名=\"說明：\">\r\n<文字>依據來函。</文字>\r\n"
             "    <條列 序號=\"一、\"><文字>第一項。</文字></條列>\r\n"
             "</段落>\r\n"));
  EXPECT_EQ(Utf8(Text("本文")), Utf8("主旨：請查照。\n說明：依據來函。\n一、第一項。"));
  EXPECT_EQ(Indents("本文", 0), (std::pair{0, 3}));
  EXPECT_EQ(Indents("本文", WordAt("本文", "依據")), (std::pair{0, 3}));
  EXPECT_EQ(Indents("本文", WordAt("本文", "一、")), (std::pair{2, 4}));
}

TEST_F(ImportXMLTest, FaultsKeepWhatWasRead) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n"
      "<!DOCTYPE 函 SYSTEM \"91_2.dtd\">\r\n<函>\r\n<主旨>請查照。</主旨>\r\n";
  const std::vector<Case> cases = {
      {"wrong end tag", head + "<說明>依據。</主旨>\r\n</函>\r\n"},
      {"ends inside the root", head + "<正本><全銜>甲"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.GetMainFields().DeleteAll();
    ClearError();
    const std::string path = in / "壞.di";
    ASSERT_TRUE(WriteWholeFile(path, c.text));
    EXPECT_FALSE(ImportRaw(path));
    EXPECT_EQ(Utf8(Text("本文")), Utf8("主旨：請查照。"));
  }
}

TEST_F(ImportXMLTest, AttachmentsOnlyBesideTheFile) {
  ASSERT_TRUE(WriteWholeFile(in / "a.doc", "x"));
  ASSERT_TRUE(WriteWholeFile(dir / "secret.txt", "x"));
  const std::string subset =
      "<!NOTATION DI SYSTEM \"\">\r\n"
      "<!ENTITY 附件一 SYSTEM \"a.doc\" NDATA DI>\r\n"
      "<!ENTITY 附件二 SYSTEM \"missing.doc\" NDATA DI>\r\n"
      "<!ENTITY 附件三 SYSTEM \"../" +
      dir.path().substr(dir.path().rfind('/') + 1) +
      "/secret.txt\" NDATA DI>\r\n"
      "<!ENTITY 附件四 SYSTEM \"..\" NDATA DI>\r\n";
  ASSERT_TRUE(Import("<主旨>請查照。</主旨>\r\n", "函", "91_2.dtd", subset));
  AdditionalDocList& attachments = doc.GetAttachments();
  ASSERT_EQ(attachments.GetCount(), 1);
  EXPECT_EQ(Utf8(attachments.GetAt(0)->GetDescription()), Utf8("附件一"));
  bool external = false;
  EXPECT_EQ(std::string(attachments.GetAt(0)->GetFilePath(&external)), in / "a.doc");
}

TEST_F(ImportXMLTest, ParenthesisedTextBecomesABlock) {
  struct Case {
    const char* text;
    const char* after;
    std::string blocked;  // '1' for each word with block attribute 1
  };
  const std::vector<Case> cases = {
      {"a((bc))d", "abcd", "0110"},
      {"))a((b))", "))ab", "0001"},
      {"((a))((b))", "ab", "11"},
      {"a((b", "a((b", "0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Field("本文", c.text);
    ASSERT_TRUE(ApplyParenBlockMarks(doc));
    EXPECT_EQ(Text("本文"), c.after);
    std::string blocked;
    LinkTextStream* field = doc.FindField("本文");
    for (std::int32_t i = 0; i < field->GetCount(); ++i) {
      blocked += field->GetWord(i)->GetBlockAttr() == 1 ? '1' : '0';
    }
    EXPECT_EQ(blocked, c.blocked);
  }
}

TEST_F(ImportXMLTest, BareAmpersandOrLessThanReadOnceMore) {
  struct Case {
    const char* body;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"<主旨>甲 & 乙</主旨>\r\n", "主旨：甲 & 乙"},
      {"<主旨>R&D</主旨>\r\n", "主旨：R&D"},
      {"<主旨>一 < 二</主旨>\r\n", "主旨：一 < 二"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    doc.GetMainFields().DeleteAll();
    ClearError();
    EXPECT_TRUE(Import(c.body));
    EXPECT_EQ(Utf8(Text("本文")), Utf8(c.text));
    EXPECT_FALSE(HasError());
  }
}

// The letter our own writer made (the golden file of the export) read with the shipped field
// map and DTD.
TEST_F(ExchangeDocumentTest, OurLetterReadsBack) {
  for (const char* name : {"dtddi.nam", "91_2.dtd"}) {
    ASSERT_TRUE(
        WriteWholeFile(dir / name, ReadWholeFile(std::string(ZV_SOURCE_DIR "/data/") + name)));
  }
  ASSERT_TRUE(ImportXML(doc, (std::string(ZV_TEST_DATA) + "/xml/kind1.di").c_str()));
  const std::map<std::string, std::string> expected = {
      {"發文機關", "臺北市政府"},
      {"受文者", "甲機關、乙機關"},
      {"主旨", "請查照&辦理<速>。"},
      {"說明", "\n說明：\n一、依︵甲︶辦理。\n二、請配合﹁乙﹂。"},
      {"正本", "甲機關"},
      {"副本", "丙機關、丁機關"},
      {"署名", "市長　王大明"},
  };
  for (const auto& [name, text] : expected) {
    EXPECT_EQ(Big5(Text(doc, name.c_str())), Big5(text)) << Big5(name).bytes;
  }
}

}  // namespace
