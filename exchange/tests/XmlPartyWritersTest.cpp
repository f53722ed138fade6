// The number, recipient, unit-list and name-line writers: numbers cut into 字, 年度 and
// 流水號; entries split at line ends and "、"; issuing offices completed from the
// organisation-code database and the organisation directory.
#include "exchange/XmlPartyWriters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/Error.h"
#include "exchange/LtdIDDatabase.h"
#include "exchange/OrgDirectory.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/tests/XmlWriterFixture.h"

namespace {

class XmlPartyWritersTest : public XmlWriterFixture {};

// The return value and the output are checked apart, since a false result does not mean that
// nothing was written: 府字第12號之1 writes its whole number and then fails on the rest of the line.
struct NumberCase {
  const char* text;
  bool ok;
  const char* expected;  ///< the lines written
};

// The digits between 第 and 號 choose the split. Ten give a three-digit year and seven serial
// digits: 0950012345 becomes 095 and 0012345. Seven starting with 95 give a two-digit year padded
// to 095, and the remaining 12345 is padded to 0012345. Two digits are a serial alone, 12 becoming
// 0000012, and a single digit leaves 文號 empty. Numerals come out full-width whichever form was
// typed.
const NumberCase kNumberCases[] = {
    {"府授文字第0950012345號", true,
     "<發文字號><字>府授文</字><文號><年度>０９５</年度><流水號>００１２３４５</流水號></文號>"
     "</發文字號>\n"},
    {"北市字第9512345號", true,
     "<發文字號><字>北市</字><文號><年度>０９５</年度><流水號>００１２３４５</流水號></文號>"
     "</發文字號>\n"},
    {"府字第12號", true,
     "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"},
    {"府字第5號", true, "<發文字號><字>府</字><文號></文號></發文字號>\n"},
    {"府授文字第○九五○○一二三四五號", true,
     "<發文字號><字>府授文</字><文號><年度>０９５</年度><流水號>００１２３４５</流水號></文號>"
     "</發文字號>\n"},
    {"府字第０９５００１２３４５號", true,
     "<發文字號><字>府</字><文號><年度>０９５</年度><流水號>００１２３４５</流水號></文號>"
     "</發文字號>\n"},
    // Eleven digits keep an eighth serial character, twelve drop the last one.
    {"府字第09500123456號", true,
     "<發文字號><字>府</字><文號><年度>０９５</年度><流水號>００１２３４５６</流水號></文號>"
     "</發文字號>\n"},
    {"府字第095001234567號", true,
     "<發文字號><字>府</字><文號><年度>０９５</年度><流水號>００１２３４５６</流水號></文號>"
     "</發文字號>\n"},
    // A three-digit year: ten characters between 第 and 號.
    {"府字第1140012345號", true,
     "<發文字號><字>府</字><文號><年度>１１４</年度><流水號>００１２３４５</流水號></文號>"
     "</發文字號>\n"},
    {"A&B<字第12號", true,
     "<發文字號><字>A&amp;B&lt;</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"},
    {"\n府字第12號\n\n院字第34號\n", true,
     "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"
     "<發文字號><字>院</字><文號><流水號>０００００３４</流水號></文號></發文字號>\n"},
    // What follows a number on its line must be another number.
    {"府字第12號之1", false,
     "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"},
    {"府第12號", false, ""},
    {"府字第1234567890123號", false, ""},  // 號 more than 12 words after 第
    {"", true, ""},
};

TEST_F(XmlPartyWritersTest, DocumentNumbers) {
  Map("函發文字號 發文字號\n");
  // The key handed to the writer is the kind 函 followed by the element name. The map turns it into
  // a field name, and the element must also have a record in the DTD list, or the writer returns
  // false.
  Dtd({"發文字號"});
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(Big5(c.text).bytes);
    ASSERT_TRUE(out.Open("c"));
    LinkTextStream* field = Field("發文字號", c.text);
    EXPECT_EQ(WriteXmlDocNumber(doc, out, &dtd, "函", "發文字號", "函發文字號"), c.ok);
    EXPECT_EQ(Big5(Output()), Big5(c.expected));
    // The numerals are converted in a copy only.
    EXPECT_EQ(Big5(PlainWordText(*field, 0, field->GetCount() - 1, 999)), Big5(c.text));
  }
}

TEST_F(XmlPartyWritersTest, DocumentNumberWithoutElementKeyOrField) {
  Map("函發文字號 發文字號\n函來文字號 來文字號\n");
  // 來文字號 has a key in the map but no record here, and 收文字號 has a record but no key, so the first
  // two calls below each meet one gap.
  Dtd({"發文字號", "收文字號"});
  Field("發文字號", "府字第12號");
  EXPECT_FALSE(WriteXmlDocNumber(doc, out, &dtd, "函", "來文字號", "函來文字號"));  // no DTD
  EXPECT_TRUE(WriteXmlDocNumber(doc, out, &dtd, "函", "收文字號", "函收文字號"));   // no key
  Map("函發文字號 發文號\n");
  // The ? is an occurrence sign as in a DTD model and not part of the name: the record was entered
  // as 發文字號 and is still found.
  EXPECT_TRUE(WriteXmlDocNumber(doc, out, &dtd, "函", "發文字號?", "函發文字號"));  // no field
  EXPECT_EQ(Output(), "");
}

TEST_F(XmlPartyWritersTest, NumberLinesOfAField) {
  // Lines are counted from 0, and the byte 3 ends a line just as a line end does: 0 is 府字第12號, 1
  // is blank, 2 is 院字第9512345號, 3 is 市字第5號 and 4 is 甲乙.
  LinkTextStream* field = Field("文號", "府字第12號\n\n院字第9512345號\x03市字第5號\n甲乙");
  const struct {
    int line;
    int type;
    const char* expected;
  } cases[] = {
      {0, kXmlIssueNumber,
       "<發文字號><字>府</字><文號><流水號>０００００１２</流水號></文號></發文字號>\n"},
      {1, kXmlReceiptNumber, "<收文字號><字></字><文號><流水號></流水號></文號></收文字號>\n"},
      {2, kXmlReceiptNumber,
       "<收文字號><字>院</字><文號><年度>０９５</年度><流水號>００１２３４５</流水號></文號>"
       "</收文字號>\n"},
      {3, kXmlIncomingNumber, "<來文字號><字>市</字><文號></文號></來文字號>\n"},
      {4, kXmlIncomingNumber,  // a line of at most three words
       "<來文字號><字></字><文號><流水號></流水號></文號></來文字號>\n"},
      {9, kXmlIssueNumber, "<發文字號><字></字><文號><流水號></流水號></文號></發文字號>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(out.Open("c"));
    // Unlike WriteXmlDocNumber, which skips blank lines, this writer returns true and writes a
    // frame with empty 字 and 流水號 for a blank line, for a very short one and for an index past the
    // last line.
    EXPECT_TRUE(WriteXmlNumberLine(doc, out, field, c.line, c.type));
    EXPECT_EQ(Big5(Output()), Big5(c.expected));
  }
  EXPECT_FALSE(WriteXmlNumberLine(doc, out, nullptr, 0, kXmlIssueNumber));
  EXPECT_FALSE(WriteXmlNumberLine(doc, out, Field("文號", "府甲乙丙丁"), 0, 0));
}

TEST_F(XmlPartyWritersTest, RecipientsAndUnitLists) {
  Map("函受文者 受文者\n函正本 正本\n函副本 副本\n");
  Dtd({"受文者", "正本", "副本"});
  // A blank line makes no recipient, so this text gives three entries. A recipient carries 機關代碼
  // even when it is empty, whereas a unit list writes 全銜 alone.
  Field("受文者", "甲機關、乙機關\n\n丙機關");
  // The 、 at the start of the second line ends an entry with nothing in it, so the list holds
  // three: A&B, an empty one and C. The line end after C starts no fourth.
  Field("正本", "A&B\n、C\n");
  EXPECT_TRUE(WriteXmlRecipients(doc, out, &dtd, "函", "受文者", "函受文者"));
  EXPECT_TRUE(WriteXmlUnitList(doc, out, &dtd, "函", "正本?", "函正本"));
  EXPECT_EQ(Big5(Output()), Big5("<受文者>\n"
                                 "<全銜>甲機關</全銜><機關代碼></機關代碼>\n"
                                 "<全銜>乙機關</全銜><機關代碼></機關代碼>\n"
                                 "<全銜>丙機關</全銜><機關代碼></機關代碼>\n"
                                 "</受文者>\n"
                                 "<正本>\n"
                                 "<全銜>A&amp;B</全銜>\n"
                                 "<全銜></全銜>\n"
                                 "<全銜>C</全銜>\n"
                                 "</正本>\n"));

  ASSERT_TRUE(out.Open("c"));
  Field("受文者", "\n");  // a line end is no word of an entry, but a word of the field
  Field("受文者", "");
  Field("副本", "");
  // What an empty field does depends on the sign after the element name: a bare name writes a
  // frame with empty leaves, ? writes nothing and succeeds, and + further down fails.
  EXPECT_TRUE(WriteXmlRecipients(doc, out, &dtd, "函", "受文者", "函受文者"));
  EXPECT_TRUE(WriteXmlUnitList(doc, out, &dtd, "函", "受文者", "函受文者"));
  EXPECT_TRUE(WriteXmlUnitList(doc, out, &dtd, "函", "副本?", "函副本"));
  EXPECT_EQ(Big5(Output()), Big5("<受文者><全銜></全銜><機關代碼></機關代碼></受文者>\n"
                                 "<受文者><全銜></全銜></受文者>\n"));
  // A required list with nothing in it fails without writing; a missing element fails.
  EXPECT_FALSE(WriteXmlUnitList(doc, out, &dtd, "函", "副本+", "函副本"));
  EXPECT_FALSE(WriteXmlUnitList(doc, out, &dtd, "函", "出席者", "函副本"));
  EXPECT_EQ(Big5(Output()), Big5("<受文者><全銜></全銜><機關代碼></機關代碼></受文者>\n"
                                 "<受文者><全銜></全銜></受文者>\n"));
}

/// A directory that knows a fixed set of names.
class FakeOrgDirectory : public OrgDirectory {
 public:
  bool FindOrgData(const char* name, OrgRecord& record) override {
    // The name is noted before the lookup, so misses are in the list too.
    asked.emplace_back(name);
    const auto at = records.find(name);
    if (at == records.end()) return false;
    record = at->second;
    return true;
  }
  std::map<std::string, OrgRecord> records;
  std::vector<std::string> asked;
};

class NameLinesTest : public XmlWriterFixture {
 protected:
  void SetUp() override {
    XmlWriterFixture::SetUp();
    // Codes of 10 and of 17 characters.
    ASSERT_TRUE(WriteWholeFile(dir / "porgan.doc",
                               "3800000000       臺北市政府\r\n"
                               "379000000A12345A0臺北市政府秘書處\r\n"));
    // The code column is 17 wide, ten characters for the agency and seven for the unit, with
    // blanks where there is no unit. The database is built in the directory that also becomes the
    // document's system path, which is how the writer comes to find it.
    LtdIDDatabase database(dir.path().c_str());
    ASSERT_TRUE(database.Build((dir / "porgan.doc").c_str(), nullptr, nullptr));
    doc.SetSystemPath(dir.path().c_str());
    directory.records["甲部"] = {OrgRecord::kAgency, "甲部", "A01", "", 0};
    // The name in the record differs from the name looked up, which shows that the output takes
    // the record's: 乙科 is written as 乙部乙科.
    directory.records["乙科"] = {OrgRecord::kUnit, "乙部乙科", "A02", "U9", 0};
    directory.records["丙&丁"] = {OrgRecord::kAgency, "丙&丁", "C&1", "", 0};
    directory.records[kLongName] = {OrgRecord::kPerson, kLongName, "L1", "L2", 0};
    SetOrgDirectory(&directory);
    Map("K 欄\n");
  }
  void TearDown() override {
    // The registered pointer leads to a member of this fixture. It must be withdrawn before the
    // fixture is destroyed, or a later lookup would reach a dead object.
    SetOrgDirectory(nullptr);
    XmlWriterFixture::TearDown();
  }

  std::string NameLines(const char* text, const char* element, int mode) {
    EXPECT_TRUE(out.Open("c"));
    Field("欄", text);
    EXPECT_TRUE(WriteXmlNameLines(doc, out, nullptr, "函", element, "K", mode));
    return Output();
  }

  // Fifty characters: more than the 79 bytes a line's name once had room for.
  static std::string LongName() {
    std::string name;
    for (int i = 0; i < 50; ++i) name += "署";
    return name;
  }
  const std::string kLongName = LongName();
  FakeOrgDirectory directory;
};

TEST_F(NameLinesTest, EveryModeHasItsForm) {
  // Line breaks in the output follow the text: 科長 ended by a line end puts one after its 職稱, while
  // a last entry without one is followed directly by the closing tag. 敬陳 and 主持人 wrap their
  // entries in one element, whereas 承辦人姓名 is repeated for each entry. An empty field writes
  // nothing for 敬陳 but a bare frame for 主持人.
  const struct {
    int mode;
    const char* element;
    const char* text;
    const char* expected;
  } cases[] = {
      {kXmlReportTo, "敬陳", "科長\n處長", "<敬陳><職稱>科長</職稱>\n<職稱>處長</職稱></敬陳>\n"},
      {kXmlReportTo, "敬陳", "科長\n", "<敬陳><職稱>科長</職稱>\n</敬陳>\n"},
      {kXmlReportTo, "敬陳", "", ""},
      {kXmlSignature, "署名", "王大明", "<署名>王大明</署名>\n"},
      {kXmlHandlingUnit, "承辦單位", "資訊科\n", "<承辦單位>資訊科</承辦單位>\n"},
      {kXmlHandlerName, "承辦人姓名", "李四、王五",
       "<承辦人姓名>李四</承辦人姓名>\n<承辦人姓名>王五</承辦人姓名>\n"},
      {kXmlContact, "聯絡方式", "\n電話：12<34>\n", "<聯絡方式>電話：12&lt;34&gt;</聯絡方式>\n"},
      {kXmlChair, "主持人", "張三\n", "<主持人>\n<姓名>張三</姓名>\n</主持人>\n"},
      {kXmlChair, "主持人", "張三\n李四",
       "<主持人>\n<姓名>張三</姓名>\n<姓名>李四</姓名></主持人>\n"},
      {kXmlChair, "主持人", "", "<主持人>\n</主持人>\n"},
      {kXmlIssuingOffice, "發文機關", "無名", "<發文機關><全銜>無名</全銜></發文機關>\n"},
      {kXmlIssuingOfficeName, "發文機關", "、", "<發文機關><全銜></全銜></發文機關>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Big5(std::string(c.element) + " " + c.text).bytes);
    EXPECT_EQ(Big5(NameLines(c.text, c.element, c.mode)), Big5(c.expected));
  }
}

// The database first, then the directory; a unit gets its name and both codes, every line
// is looked up by its own name.
TEST_F(NameLinesTest, IssuingOfficeCodesFromDatabaseAndDirectory) {
  const std::string text = "無名\n臺北市政府\n臺北市政府秘書處\n甲部\n乙科\n丙&丁\n" + kLongName;
  EXPECT_EQ(
      Big5(NameLines(text.c_str(), "發文機關", kXmlIssuingOffice)),
      Big5("<發文機關><全銜>無名</全銜></發文機關>\n"
           "<發文機關><全銜>臺北市政府</全銜><機關代碼>3800000000</機關代碼></發文機關>\n"
           "<發文機關><單位名>臺北市政府秘書處</單位名><機關代碼>379000000A</機關代碼>"
           "<單位代碼>12345A0</單位代碼></發文機關>\n"
           "<發文機關><全銜>甲部</全銜><機關代碼>A01</機關代碼></發文機關>\n"
           "<發文機關><單位名>乙部乙科</單位名><機關代碼>A02</機關代碼>"
           "<單位代碼>U9</單位代碼></發文機關>\n"
           "<發文機關><全銜>丙&amp;丁</全銜><機關代碼>C&amp;1</機關代碼></發文機關>\n"
           "<發文機關><單位名>" +
           kLongName + "</單位名><機關代碼>L1</機關代碼><單位代碼>L2</單位代碼></發文機關>\n"));
  // The two names found in the database are absent, so the directory is asked only after the
  // database has missed. This check has to come before the second run below, whose lookups would
  // be added to the list.
  EXPECT_EQ(directory.asked,
            (std::vector<std::string>{"無名", "甲部", "乙科", "丙&丁", kLongName}));

  // This mode leaves out the codes but still looks the names up, as 乙科 again comes out as 乙部乙科
  // under 單位名.
  EXPECT_EQ(Big5(NameLines(text.c_str(), "發文機關", kXmlIssuingOfficeName)),
            Big5("<發文機關><全銜>無名</全銜></發文機關>\n"
                 "<發文機關><全銜>臺北市政府</全銜></發文機關>\n"
                 "<發文機關><單位名>臺北市政府秘書處</單位名></發文機關>\n"
                 "<發文機關><全銜>甲部</全銜></發文機關>\n"
                 "<發文機關><單位名>乙部乙科</單位名></發文機關>\n"
                 "<發文機關><全銜>丙&amp;丁</全銜></發文機關>\n"
                 "<發文機關><單位名>" +
                 kLongName + "</單位名></發文機關>\n"));
}

// Without a usable database the directory answers, and no error is left pending.
TEST_F(NameLinesTest, MissingDatabaseIsNoError) {
  platform::test::TempDir empty;
  doc.SetSystemPath(empty.path().c_str());
  // Clearing first makes the check at the end speak for this call alone. 臺北市政府 gets no code here
  // because the directory does not know it, while 甲部 keeps A01.
  ClearError();
  EXPECT_EQ(Big5(NameLines("臺北市政府\n甲部", "發文機關", kXmlIssuingOffice)),
            Big5("<發文機關><全銜>臺北市政府</全銜></發文機關>\n"
                 "<發文機關><全銜>甲部</全銜><機關代碼>A01</機關代碼></發文機關>\n"));
  EXPECT_FALSE(HasError());
}

TEST_F(NameLinesTest, ElementMissingFromTheDtdOrFieldMissing) {
  Field("欄", "王大明");
  EXPECT_FALSE(WriteXmlNameLines(doc, out, &dtd, "函", "署名", "K", kXmlSignature));
  Dtd({"署名"});
  EXPECT_TRUE(WriteXmlNameLines(doc, out, &dtd, "函", "署名", "無此鍵", kXmlSignature));
  Map("K 無此欄\n");
  // The chair mode writes a frame for an empty field, so the empty output shows that a field that
  // does not exist is treated differently from one with no text.
  EXPECT_TRUE(WriteXmlNameLines(doc, out, &dtd, "函", "署名", "K", kXmlChair));
  EXPECT_EQ(Output(), "");
}

}  // namespace
