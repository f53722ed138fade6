// The line writers of the fixed-form XML files: field lines between frame breaks, date and
// time parts, year and month, organisations with their codes, file numbers, and the
// category element of the joint-issue sheet.
#include "exchange/XmlFixedForms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/OrgDirectory.h"
#include "exchange/tests/XmlWriterFixture.h"

namespace {

/// Knows 甲機關 (agency code 301000000A) under the full name 臺北市甲機關.
class OneAgency : public OrgDirectory {
 public:
  bool FindOrgData(const char* name, OrgRecord& record) override {
    if (std::string(name) != "甲機關") return false;
    record.kind = OrgRecord::kAgency;
    record.name = "臺北市甲機關";
    record.agencyCode = "301000000A";
    return true;
  }
};

class XmlFixedFormsTest : public XmlWriterFixture {
 protected:
  /// Empties the output.
  void Restart() { ASSERT_TRUE(out.Open("c")); }
};

TEST_F(XmlFixedFormsTest, FieldLinesBetweenFrameBreaks) {
  struct Case {
    const char* text;
    int line;
    bool hasWords;
    const char* written;  ///< the line as element text
    const char* plain;    ///< GetFieldLineText
  };
  const Case cases[] = {
      {"甲\x03\x03乙", 0, true, "甲", "甲"},
      {"甲\x03\x03乙", 1, false, "", ""},
      {"甲\x03\x03乙", 2, true, "乙", "乙"},
      {"甲\x03\x03乙", 3, false, "", ""},
      // A line end is no text of a line; markup characters are escaped, brackets vertical.
      {"\n\x03"
       "a<b&c（丙）\n",
       0, false, "", ""},
      {"\n\x03"
       "a<b&c（丙）\n",
       1, true, "a&lt;b&amp;c︵丙︶", "a<b&c（丙）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.text).bytes + " line " + std::to_string(c.line));
    Restart();
    LinkTextStream* field = Field("欄", c.text);
    EXPECT_EQ(WriteFieldLine(doc, out, field, c.line, false), c.hasWords);
    EXPECT_TRUE(WriteFieldLine(doc, out, field, c.line, true));
    EXPECT_EQ(Big5(Output()), Big5(c.written));
    std::string plain;
    GetFieldLineText(doc, field, c.line, plain);
    EXPECT_EQ(Big5(plain), Big5(c.plain));
  }
  EXPECT_FALSE(WriteFieldLine(doc, out, nullptr, 0, false));
  // A missing field gives an empty element.
  Restart();
  EXPECT_TRUE(WriteXmlLineElement(doc, out, "<a>", "</a>", "沒有", 0));
  EXPECT_EQ(Output(), "<a></a>\n");
}

TEST_F(XmlFixedFormsTest, DateAndTimeParts) {
  struct Case {
    const char* text;  ///< null: the document lacks the field
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, "<d></d><t></t>\n"},  // first: the fixture's document keeps its fields
      {"95年3月1日上午10時", "<d>95年3月1日</d><t>上午10時</t>\n"},
      {"95年3月1日", "<d>95年3月1日</d><t></t>\n"},
      {"95年3月", "<d></d><t></t>\n"},
      // Only the line itself is searched: a 日 opening the next line is not this one's.
      {"95年3月\x03日後", "<d></d><t></t>\n"},
      {"乙\x03"
       "1日2時",
       "<d></d><t></t>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "no field" : Big5(c.text).bytes);
    Restart();
    if (c.text != nullptr) Field("日期", c.text);
    EXPECT_TRUE(WriteXmlDatePart(doc, out, "<d>", "</d>", "日期", 0));
    EXPECT_TRUE(WriteXmlTimePart(doc, out, "<t>", "</t>", "日期", 0));
    EXPECT_EQ(Big5(Output()), Big5(c.expected));
  }
  // The second line of the last case.
  Restart();
  EXPECT_TRUE(WriteXmlDatePart(doc, out, "<d>", "</d>", "日期", 1));
  EXPECT_TRUE(WriteXmlTimePart(doc, out, "<t>", "</t>", "日期", 1));
  EXPECT_EQ(Big5(Output()), Big5("<d>1日</d><t>2時</t>\n"));
}

TEST_F(XmlFixedFormsTest, YearAndMonth) {
  struct Case {
    const char* text;  ///< null: the document lacks the field
    const char* year;
    const char* month;
    const char* digits;
  };
  const Case cases[] = {
      {nullptr, "", "", ""},  // first: the fixture's document keeps its fields
      {"九五年三月份", "九五", "三", "953"},
      {"95年12月份", "95", "12", "9512"},
      {"１１５年１月份", "１１５", "１", "1151"},
      {"九五年三月", "九五", "三月", ""},      // no 月份: the month runs to the end
      {"九十五年三月份", "九十五", "三", ""},  // 十 is no digit
      {"三月份", "", "", ""},
      {"年三月份", "", "三", ""},
      // Long texts are taken whole.
      {"一二三四五六七八九○一二三四五六年一二三四五六七八九○月份",
       "一二三四五六七八九○一二三四五六", "一二三四五六七八九○", "12345678901234561234567890"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text == nullptr ? "no field" : Big5(c.text).bytes);
    Restart();
    if (c.text != nullptr) Field("資料時間", c.text);
    std::string digits = "old";
    EXPECT_TRUE(WriteXmlYearMonth(doc, out, "資料時間", "資料時間", &digits));
    EXPECT_EQ(Big5(Output()), Big5(std::string("  <資料時間><年度>") + c.year + "</年度><月份>" +
                                   c.month + "</月份></資料時間>\n"));
    EXPECT_EQ(digits, c.digits);
  }
}

TEST_F(XmlFixedFormsTest, OrganisationLines) {
  OneAgency directory;
  SetOrgDirectory(&directory);
  struct Case {
    const char* text;
    bool codes;
    const char* expected;
    const char* code;  ///< the code buffer afterwards (it starts as "old")
  };
  std::vector<Case> cases = {
      {"甲機關", true, "<o><全銜>臺北市甲機關</全銜><機關代碼>301000000A</機關代碼></o>\n",
       "301000000A"},
      {"甲機關", false, "<o><全銜>臺北市甲機關</全銜></o>\n", "old"},
      {"乙&機關", true, "<o><全銜>乙&amp;機關</全銜></o>\n", "old"},
      {"", true, "<o><全銜></全銜></o>\n", "old"},
  };
  // A name longer than any line buffer is taken whole.
  const std::string longName(300, 'x');
  const std::string longLine = "<o><全銜>" + longName + "</全銜></o>\n";
  cases.push_back({longName.c_str(), true, longLine.c_str(), "old"});
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.text).bytes);
    Restart();
    Field("機關", c.text);
    std::string code = "old";
    EXPECT_TRUE(WriteXmlOrgLine(doc, out, "<o>", "</o>", "機關", 0, c.codes, &code));
    EXPECT_EQ(Big5(Output()), Big5(c.expected));
    EXPECT_EQ(code, c.code);
  }
  SetOrgDirectory(nullptr);
}

TEST_F(XmlFixedFormsTest, FileNumbersCutByPosition) {
  struct Case {
    const char* text;
    int line;
    const char* parts;
  };
  const Case cases[] = {
      {"09010101", 0, "<年度>09</年度><類綱目>0101</類綱目><節>0</節><目次>1</目次>"},
      // The same number on a line that a frame break ends is cut the same way.
      {"09010101\x03x", 0, "<年度>09</年度><類綱目>0101</類綱目><節>0</節><目次>1</目次>"},
      {"090101001123", 0, "<年度>09</年度><類綱目>0101</類綱目><節>001</節><卷次>123</卷次>"},
      {"0901010011", 0, "<年度>09</年度><類綱目>0101</類綱目><節>001</節><卷次>1</卷次>"},
      {"09010", 0, "<年度>09</年度><類綱目></類綱目><節></節><目次></目次>"},
      {"0", 0, "<年度></年度><類綱目></類綱目><節></節><目次></目次>"},
      {"0", 1, "<年度></年度><類綱目></類綱目><節></節><目次></目次>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.text).bytes);
    Restart();
    LinkTextStream* field = Field("檔號", c.text);
    EXPECT_TRUE(WriteXmlFileNumber(doc, out, field, c.line));
    EXPECT_EQ(Big5(Output()), Big5(std::string("<檔案號碼>\n") + c.parts + "\n</檔案號碼>\n"));
  }
}

// The joint-issue sheet holds exactly one category: the mapped one when the field gives it,
// the fixed 公告 only when the mapped element wrote nothing.
TEST_F(XmlFixedFormsTest, JointSheetWritesOneCategory) {
  const std::string dtd91_7 =
      "<!ELEMENT 會銜公文會辦單 (發文機關,公文類別,主辦單位,會辦機關*,主辦機關)>\n"
      "<!ELEMENT 發文機關 (全銜|單位名)>\n"
      "<!ELEMENT 公文類別 EMPTY>\n"
      "<!ATTLIST 公文類別 代碼 CDATA #IMPLIED>\n";
  ASSERT_TRUE(WriteWholeFile(dir / "91_7.dtd", dtd91_7));
  Map("會銜公文會辦單發文機關 發文機關\n會銜公文會辦單公文類別 公文類別\n");
  std::unique_ptr<LinkList> list =
      LoadDtd(XmlKindByFile, DtdModeByName, dir.path().c_str(), "91_7.dtd");
  ASSERT_NE(list, nullptr);
  struct Case {
    const char* category;  ///< null: no such field
    const char* line;
  };
  const Case cases[] = {{nullptr, "\n<公文類別 代碼=\"公告\"/>\n<主辦單位>"},
                        {"函", "<公文類別  代碼=\"函\"/>\n<主辦單位>"}};
  for (const Case& c : cases) {
    Restart();
    if (c.category != nullptr) Field("公文類別", c.category);
    ASSERT_TRUE(WriteXmlJointSheet(doc, out, list.get()));
    const std::string text = Output();
    EXPECT_NE(text.find(c.line), std::string::npos) << Big5(text).bytes;
    EXPECT_EQ(text.find("<公文類別"), text.rfind("<公文類別"));
  }
}

}  // namespace
