#include "exchange/WriteXmlElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/LinkList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/MessageBox.h"
#include "testsupport/Big5Print.h"

namespace {

constexpr const char* kElementDtd =
    "<!ELEMENT 主旨 (文字,段落*)>\n"
    "<!ELEMENT 文字 (#PCDATA)>\n"
    "<!ELEMENT 段落 (文字?,條列*)>\n"
    "<!ELEMENT 條列 (文字,條列*)>\n"
    "<!ELEMENT 本文 (#PCDATA)>\n"
    "<!ELEMENT 聯絡人 (#PCDATA)>\n"
    "<!ELEMENT 選擇 (甲?,乙?)>\n"
    "<!ELEMENT 混合 (甲,乙?,丙*)>\n"
    "<!ELEMENT 甲 (#PCDATA)>\n"
    "<!ELEMENT 乙 (#PCDATA)>\n"
    "<!ELEMENT 丙 (#PCDATA)>\n"
    "<!ELEMENT 附註 (#PCDATA)>\n"
    "<!ELEMENT 密等及解密條件 (密等,解密條件?)>\n"
    "<!ELEMENT 密等 (#PCDATA)>\n"
    "<!ELEMENT 解密條件 (#PCDATA)>\n"
    "<!ELEMENT 聯絡人及電話 (聯絡人?,電話?)>\n"
    "<!ELEMENT 電話 (#PCDATA)>\n"
    "<!ELEMENT 會期 (#PCDATA)>\n"
    "<!ELEMENT 年月日 (#PCDATA)>\n"
    "<!ELEMENT 字 (#PCDATA)>\n"
    "<!ELEMENT 年度 (#PCDATA)>\n"
    "<!ELEMENT 流水號 (#PCDATA)>\n"
    "<!ELEMENT 星期 (#PCDATA)>\n"
    "<!ELEMENT 時分 (#PCDATA)>\n"
    "<!ELEMENT 內容 (#PCDATA)>\n"
    "<!ELEMENT 外 (裡)>\n"
    "<!ELEMENT 裡 (外)>\n"
    "<!ELEMENT 分類 (類)>\n"
    "<!ELEMENT 類 (#PCDATA)>\n";

class WriteXmlElementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    ASSERT_TRUE(WriteWholeFile(dir / "t.dtd", kElementDtd));
    dtd = LoadDtd(XmlKindByFile, DtdModeByName, dir.path().c_str(), "t.dtd");
    ASSERT_NE(dtd, nullptr);
    Map("函主旨 主旨\n函聯絡人 ?\nK 本文\n函附註 附註\n函甲 甲\n函丙 丙\n"
        "函密等及解密條件密等 發文密等\n案會議期次會期 會期\n");
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }
  void TearDown() override { platform::SetMessageBoxHook({}); }

  void Map(const std::string& pairs) {
    ASSERT_TRUE(WriteWholeFile(dir / "dtddi.nam", pairs));
    ASSERT_TRUE(LoadXmlFieldMap(dir.path().c_str(), "dtddi.nam"));
  }
  std::string Element(const char* parent, const char* name, const char* key) {
    return Captured(
        [&](BaseFileIO& file) { return WriteXmlElement(doc, file, dtd.get(), parent, name, key); });
  }
  std::string Sub(const char* parent, const char* name, const char* key) {
    return Captured([&](BaseFileIO& file) {
      return WriteXmlSubElement(doc, file, dtd.get(), parent, name, key);
    });
  }

  platform::test::TempDir dir;
  std::unique_ptr<LinkList> dtd;
  QELFileData doc;
  std::vector<std::string> boxes;
};

TEST_F(WriteXmlElementTest, SubjectComesFromTheBodyWhenItsFieldIsMissing) {
  SetFields(doc, {{"公文文別", "函"}, {"本文", "主旨：請查照。\n說明：甲"}});
  EXPECT_EQ(Big5(Element("函", "主旨", "函主旨")), Big5("<主旨><文字>請查照。</文字></主旨>"));
  // A heading followed at once by a line end runs to the end of the text.
  SetFields(doc, {{"本文", "主旨：\n說明：甲"}});
  EXPECT_EQ(Big5(Element("函", "主旨", "函主旨")), Big5("<主旨><文字>說明：甲</文字></主旨>"));
  // An order (kind 0) without the heading takes the text before 說明.
  SetFields(doc, {{"公文文別", "令"}, {"本文", "修正條文。\n說明：甲"}});
  EXPECT_EQ(Big5(Element("令", "主旨", "函主旨")), Big5("<主旨><文字>修正條文。</文字></主旨>"));
  // Other kinds write nothing without the heading.
  SetFields(doc, {{"公文文別", "函"}});
  EXPECT_EQ(Big5(Element("函", "主旨", "函主旨")), Big5("<主旨><文字></文字></主旨>"));
  // A subject field of its own needs no heading: all of it is the subject.
  SetFields(doc, {{"主旨", "請查照。"}});
  EXPECT_EQ(Big5(Element("函", "主旨", "函主旨")), Big5("<主旨><文字>請查照。</文字></主旨>"));
}

// The text ranges of a leaf by the label in its path, on one body holding every section.
TEST_F(WriteXmlElementTest, TextRangesByLabel) {
  const std::string body =
      "主旨：甲\n依據：乙\n說明：丙\n公告事項：丁\n辦法：戊\n擬辦：己\n原因：庚\n核示事項：辛";
  struct Case {
    const char* kind;
    const char* text;  // null: the full body
    const char* parent;
    bool rootChild;
    const char* written;
  };
  const Case cases[] = {
      {"函", nullptr, "函依據", false, "乙"},
      {"函", nullptr, "函說明", false, "丙"},
      {"函", nullptr, "函公告事項", false, "丁"},
      {"函", nullptr, "函辦法", false, "戊"},
      {"函", nullptr, "函擬辦", false, "己"},
      {"函", nullptr, "函原因", false, "庚"},
      {"函", nullptr, "函核示事項", false, "辛"},
      // The end is the first label found in the list's order, not the nearest one.
      {"函", "說明：丙\n擬辦：己\n辦法：戊", "函說明", false, "丙擬辦：己"},
      // 摘要 ends the description only for a root child.
      {"函", "說明：丙\n摘要：子", "函說明", false, "丙摘要：子"},
      {"函", "說明：丙\n摘要：子", "函說明", true, "丙"},
      // Missing headings: nothing, except the description of an order.
      {"函", "甲乙", "函依據", false, ""},
      {"函", "甲乙", "函說明", false, ""},
      {"令", "甲\n公告事項：乙", "令說明", false, "甲公告事項：乙"},
      {"令", "甲\n公告事項：乙", "令說明", true, "甲"},
      // Document numbers, dates, summaries and replies.
      {"函", "府授文字第0950012345號", "函發文字號年度", false, "授文"},
      {"函", "府授文字第0950012345號", "函發文字號流水號", false, "0950012345"},
      {"函", "府授文字第0950012345號", "函發文字號字", false, "府"},
      {"函", "1234號", "函發文字號流水號", false, "1234"},
      {"函", "中華民國95年3月1日下午", "函發文日期年月日", false, "中華民國95年3月1日"},
      {"函", "中華民國95年3月1日下午", "函年月日", true, "中華民國95年3月1日下午"},
      {"函", "摘要：甲乙", "函摘要內容", false, "甲乙"},
      {"函", "甲乙", "函摘要內容", false, "甲乙"},
      {"函", "擬答內容：甲", "函擬答內容", false, "甲"},
      {"函", "3月1日（星期三）上午9時", "開會通知單開會時間星期", false, "三"},
      {"函", "3月1日（星期三）上午9時", "開會通知單開會時間時分", false, "上午9時"},
      {"函", "3月1日上午9時", "開會通知單開會時間時分", false, "上午9時"},
      {"函", "上午9時", "開會通知單開會時間星期", false, ""},
      {"函", "上午&9<時>", "函內容", false, "上午&amp;9&lt;時&gt;"},
  };
  for (const Case& c : cases) {
    SetFields(doc, {{"公文文別", c.kind}, {"本文", c.text != nullptr ? c.text : body}});
    // The element is the path's last label; its parent the rest.
    const std::string path = c.parent;
    std::string name;
    for (const char* leaf : {"依據", "說明", "公告事項", "辦法", "擬辦", "原因", "核示事項", "年度",
                             "流水號", "字", "年月日", "內容", "星期", "時分"}) {
      const std::string n = leaf;
      if (path.size() > n.size() && path.compare(path.size() - n.size(), n.size(), n) == 0) {
        name = n;
        break;
      }
    }
    ASSERT_FALSE(name.empty()) << c.parent;
    Map("K 本文\n");
    const std::string parent = path.substr(0, path.size() - name.size());
    const std::string element = "<" + name + ">" + c.written + "</" + name + ">";
    // Leaves named like the sections have no record of their own: the body's record stands in.
    ASSERT_TRUE(WriteWholeFile(dir / "t.dtd",
                               std::string(kElementDtd) + "<!ELEMENT " + name + " (#PCDATA)>\n"));
    dtd = LoadDtd(XmlKindByFile, DtdModeByName, dir.path().c_str(), "t.dtd");
    const std::string got = c.rootChild ? Element(parent.c_str(), name.c_str(), "K")
                                        : Sub(parent.c_str(), name.c_str(), "K");
    EXPECT_EQ(Big5(got), Big5(element)) << c.parent << " " << (c.text ? c.text : "body");
  }
}

TEST_F(WriteXmlElementTest, CompositeModelsWriteTheirKeptChildrenOnce) {
  SetFields(doc, {{"甲", "一"}, {"丙", "三"}});
  EXPECT_EQ(Big5(Element("函", "選擇", "函甲")), Big5("<選擇><甲>一</甲></選擇>"));
  EXPECT_EQ(Big5(Element("函", "混合", "函丙")), Big5("<混合><甲>三</甲><丙>三</丙></混合>"));
  // A content model naming the element itself does not recurse.
  EXPECT_EQ(Sub("函主旨條列", "條列*", "函主旨"), "");
  // A path that only ends with the name's characters (類 after 分類) is no nesting.
  EXPECT_EQ(Big5(Element("表", "分類", "K")), Big5("<分類><類></類></分類>"));
  EXPECT_EQ(Big5(Sub("函密等及解密條件解密條件", "解密條件", "X")), Big5("<解密條件></解密條件>"));
  // Elements that hold each other through another end the writer with an error.
  const std::string nested = Sub("函", "外", "K");
  EXPECT_EQ(nested.rfind("<failed><外><裡><外>", 0), 0u);
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_BAD_FORMAT, "外")));
  // No record of the element: nothing, and false.
  EXPECT_EQ(Sub("函", "未知", "K"), "<failed>");
}

TEST_F(WriteXmlElementTest, MapValueWithQuestionMarkNamesTheElementsOwnField) {
  SetFields(doc, {{"聯絡人", "王小明"}});
  EXPECT_EQ(Big5(Element("函", "聯絡人", "函聯絡人")), Big5("<聯絡人>王小明</聯絡人>"));
}

TEST_F(WriteXmlElementTest, MissingFields) {
  // A required root child whose field is missing stops after its start tag.
  EXPECT_EQ(Big5(Element("函", "附註+", "函附註")), Big5("<failed><附註>"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5("找不到[附註]欄位資料"));
  // Not required: an empty element; a key without a value never fails.
  EXPECT_EQ(Big5(Element("函", "附註", "函附註")), Big5("<附註></附註>"));
  EXPECT_EQ(Big5(Element("函", "附註+", "無此鍵")), Big5("<附註></附註>"));
  // Below a root child an unmarked declassification element is required too.
  Map("X 解密條件\n");
  EXPECT_EQ(Big5(Sub("函", "解密條件", "X")), Big5("<failed><解密條件>"));
  EXPECT_EQ(Big5(Element("函", "解密條件", "X")), Big5("<解密條件></解密條件>"));
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(WriteXmlElementTest, DeclassificationTextIsWrittenAsItStands) {
  Map("X 解密條件\n");
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {{"（）", ""},
                        {"︵︶", ""},
                        {"()", ""},
                        {"(a)", "(a)"},
                        {"（公布後解密）", "（公布後解密）"},
                        {"（甲&乙）", "（甲&amp;乙）"}};
  for (const Case& c : cases) {
    SetFields(doc, {{"解密條件", c.text}});
    EXPECT_EQ(Big5(Sub("函密等及解密條件", "解密條件", "X")),
              Big5(std::string("<解密條件>") + c.written + "</解密條件>"))
        << c.text;
  }
}

// An optional child whose key is its own (the declassification beside the secrecy, the
// telephone beside the contact) is written when its field holds text, and left out when it
// holds none; of children all optional the first is written in any case.
TEST_F(WriteXmlElementTest, AnOptionalChildWithItsOwnKeyIsWrittenWhenItsFieldHoldsText) {
  Map("函密等及解密條件密等 發文密等\n函密等及解密條件解密條件 解密條件\n"
      "函聯絡人及電話聯絡人 聯絡人\n函聯絡人及電話電話 聯絡電話\n");
  SetFields(doc, {{"發文密等", "密"}, {"解密條件", "公布後解密"}});
  EXPECT_EQ(
      Big5(Element("函", "密等及解密條件?", "函密等及解密條件")),
      Big5("<密等及解密條件><密等>密</密等><解密條件>公布後解密</解密條件></密等及解密條件>"));
  SetFields(doc, {{"解密條件", ""}});
  EXPECT_EQ(Big5(Element("函", "密等及解密條件?", "函密等及解密條件")),
            Big5("<密等及解密條件><密等>密</密等></密等及解密條件>"));
  SetFields(doc, {{"聯絡人", "李小華"}, {"聯絡電話", "02-1234"}});
  EXPECT_EQ(Big5(Element("函", "聯絡人及電話", "函聯絡人及電話")),
            Big5("<聯絡人及電話><聯絡人>李小華</聯絡人><電話>02-1234</電話></聯絡人及電話>"));
  SetFields(doc, {{"聯絡人", ""}, {"聯絡電話", ""}});
  EXPECT_EQ(Big5(Element("函", "聯絡人及電話", "函聯絡人及電話")),
            Big5("<聯絡人及電話><聯絡人></聯絡人></聯絡人及電話>"));
}

TEST_F(WriteXmlElementTest, KeyExtensionsAndNumerals) {
  // The secrecy element's children take the root child's key and their own name.
  SetFields(doc, {{"發文密等", "普通"}});
  EXPECT_EQ(Big5(Element("函", "密等及解密條件?", "函密等及解密條件")),
            Big5("<密等及解密條件><密等>普通</密等></密等及解密條件>"));
  // A short name below 案會議期次 extends the key; numerals become digits, on a copy.
  SetFields(doc, {{"會期", "第二次會議（全形２）"}});
  EXPECT_EQ(Big5(Sub("案會議期次", "會期", "案會議期次")),
            Big5("<會期>第2次會議︵全形２︶</會期>"));
  char text[40] = {};
  doc.GetFieldText("會期", text, sizeof text, false, false);
  EXPECT_EQ(Big5(text), Big5("第二次會議（全形２）"));
}

}  // namespace
