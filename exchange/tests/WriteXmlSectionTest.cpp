// The section, item-list, subject and paragraph writers: nesting by indent, item numbers,
// section ranges cut out of the body field, and the document left as it was.
#include "exchange/WriteXmlSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/tests/XmlWriterFixture.h"

namespace {

// Drives the section, item-list, subject and paragraph writers and compares the exact XML text
// they leave in the output, down to line ends and leading blanks. A test sets up the document
// kind, the key map and the fields, since the writers read all three, then calls a writer and
// reads Output(). The output gathers text over several calls, so a test that needs a fresh start
// opens it again. Message boxes are checked too, because a missing required field is reported
// there as well as by the return value.
class WriteXmlSectionTest : public XmlWriterFixture {
 protected:
  std::string ItemList(const std::string& text, const std::vector<int>& indents) {
    LinkTextStream* field = Field("本文", text, indents);
    // The range covers the whole field; its last index is inclusive, hence the count less one.
    EXPECT_TRUE(WriteXmlItemList(doc, out, field, 0, field->GetCount() - 1));
    return Output();
  }
};

struct ItemListCase {
  const char* what;
  const char* text;
  // One entry for each line of the text, empty lines included; a final line end adds none.
  // "\n\n一、甲\n\n（一）子\n" therefore has five.
  std::vector<int> indents;
  // A tag is set in by two blanks per indent level, so indent 2 gives four. An item closes on its
  // own line if it holds deeper items or its text lacks a final line end.
  const char* expected;
};

// The item number keeps its terminator, which may be the fourth character at the latest: (1)、 is a
// number, 甲乙丙丁、 is not. A paragraph without a number is a bare 文字 at the start (前言) but a 條列
// without 序號 after items (結語).
const ItemListCase kItemListCases[] = {
    {"two items at one indent",
     "一、甲。\n二、乙。\n",
     {1, 1},
     "  <條列 序號=\"一、\"><文字>甲。</文字></條列>\n"
     "  <條列 序號=\"二、\"><文字>乙。</文字></條列>\n"},
    {"a deeper item inside, closed when the indent returns",
     "一、甲\n（一）子\n（二）丑\n二、乙\n",
     {1, 2, 2, 1},
     "  <條列 序號=\"一、\"><文字>甲</文字>\n"
     "    <條列 序號=\"（一）\"><文字>子</文字></條列>\n"
     "    <條列 序號=\"（二）\"><文字>丑</文字></條列>\n"
     "  </條列>\n"
     "  <條列 序號=\"二、\"><文字>乙</文字></條列>\n"},
    {"deeper items open at the end are closed innermost first",
     "一、甲\n（一）子\n1、丑",
     {0, 1, 2},
     "<條列 序號=\"一、\"><文字>甲</文字>\n"
     "  <條列 序號=\"（一）\"><文字>子</文字>\n"
     "    <條列 序號=\"1、\"><文字>丑</文字>\n"
     "    </條列>\n"
     "  </條列>\n"
     "</條列>\n"},
    {"a dedent of two levels closes both",
     "一、甲\n（一）子\n1、丑\n二、乙\n",
     {0, 1, 2, 0},
     "<條列 序號=\"一、\"><文字>甲</文字>\n"
     "  <條列 序號=\"（一）\"><文字>子</文字>\n"
     "    <條列 序號=\"1、\"><文字>丑</文字></條列>\n"
     "  </條列>\n"
     "</條列>\n"
     "<條列 序號=\"二、\"><文字>乙</文字></條列>\n"},
    {"an introduction, items and a closing paragraph",
     "前言\n一、甲\n二、乙\n結語\n",
     {0, 1, 1, 0},
     "<文字>前言</文字>\n"
     "  <條列 序號=\"一、\"><文字>甲</文字></條列>\n"
     "  <條列 序號=\"二、\"><文字>乙</文字></條列>\n"
     "<條列><文字>結語</文字></條列>\n"},
    {"a first item deeper than the second",
     "一、甲\n二、乙\n",
     {2, 1},
     "    <條列 序號=\"一、\"><文字>甲</文字></條列>\n"
     "  <條列 序號=\"二、\"><文字>乙</文字></條列>\n"},
    {"one paragraph without a final line end", "請查照。", {0}, "<文字>請查照。</文字>\n"},
    {"(1)、 ends at the comma, not at the ASCII bracket",
     "(1)、甲\n",
     {0},
     "<條列 序號=\"(1)、\"><文字>甲</文字></條列>\n"},
    {"a terminator after the fourth word is text",
     "甲乙丙丁、戊\n",
     {0},
     "<文字>甲乙丙丁、戊</文字>\n"},
    {"empty lines start nothing and do not hide a deeper paragraph",
     "\n\n一、甲\n\n（一）子\n",
     {0, 0, 0, 0, 1},
     "<條列 序號=\"一、\"><文字>甲</文字>\n"
     "  <條列 序號=\"（一）\"><文字>子</文字></條列>\n"
     "</條列>\n"},
    {"texts and item numbers are escaped",
     "\"A\"、a&b<c>\n",
     {0},
     "<條列 序號=\"&quot;A&quot;、\"><文字>a&amp;b&lt;c&gt;</文字></條列>\n"},
};

TEST_F(WriteXmlSectionTest, ItemListNestsByIndent) {
  for (const ItemListCase& c : kItemListCases) {
    SCOPED_TRACE(c.what);
    // Empties the output; otherwise the XML of the previous case would precede this one's.
    ASSERT_TRUE(out.Open("c"));
    EXPECT_EQ(Big5(ItemList(c.text, c.indents)), Big5(c.expected));
  }
}

// Nesting stops growing at the deepest level: the tags stay balanced and no 條列 lies
// deeper than the limit.
TEST_F(WriteXmlSectionTest, ItemListNestingBeyondTheLimitStaysAtTheDeepestLevel) {
  std::string text;
  std::vector<int> indents;
  for (int i = 0; i < kXmlItemDepthMax + 20; ++i) {
    text += "1、甲\n";
    // Each line is one level deeper than the one before, so the last 20 ask for more than the
    // limit.
    indents.push_back(i);
  }
  const std::string xml = ItemList(text, indents);
  // The opening pattern has no closing bracket, so it matches 條列 with or without 序號. It cannot
  // match an end tag, where a slash follows the bracket.
  const std::string kOpen = "<條列", kClose = "</條列>";
  int depth = 0, deepest = 0;
  for (std::size_t at = 0; at < xml.size(); ++at) {
    if (xml.compare(at, kOpen.size(), kOpen) == 0) deepest = std::max(deepest, ++depth);
    if (xml.compare(at, kClose.size(), kClose) == 0) --depth;
    // Catches an end tag before its start tag, which a final depth of zero alone would let pass.
    ASSERT_GE(depth, 0) << at;
  }
  EXPECT_EQ(depth, 0);
  // Equality also fails if nesting stops short of the limit.
  EXPECT_EQ(deepest, kXmlItemDepthMax);
}

// A letter's body: the 說明 items end before 辦法, whose one paragraph is a bare 文字.
TEST_F(WriteXmlSectionTest, SectionsAreCutOutOfTheBodyByTheirHeadings) {
  Kind("函");
  // A key is the kind followed by the label, colon included. None of the mapped fields is set, so
  // the text has to come from 本文.
  Map("函說明： 說明\n函辦法： 辦法\n函核示事項： 核示事項\n函主旨 主旨\n");
  Field("本文", "主旨：請查照。\n說明：\n一、甲。\n二、乙。\n辦法：丙。\n核示事項：\n");
  for (const char* label : {"主旨", "說明：", "辦法：", "核示事項："}) {
    // 核示事項 has a heading but no text: the call still returns true and writes no 段落.
    EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "函", label, (std::string("函") + label).c_str()));
  }
  EXPECT_EQ(Big5(Output()),
            Big5("<段落 段名=\"主旨\"><文字>請查照。</文字>\n"
                 "</段落>\n"
                 "<段落 段名=\"說明：\"><條列 序號=\"一、\"><文字>甲。</文字></條列>\n"
                 "<條列 序號=\"二、\"><文字>乙。</文字></條列>\n"
                 "</段落>\n"
                 "<段落 段名=\"辦法：\"><文字>丙。</文字>\n"
                 "</段落>\n"));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WriteXmlSectionTest, SectionsWithoutTextFieldOrKeyWriteNothing) {
  Kind("函");
  Map("函說明： 說明\n函辦法： 辦法\n函附註 附註\n");
  Field("說明", "說明：\n辦法：\n丙");  // 說明 directly followed by the next heading
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "函", "說明：", "函說明："));
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "函", "擬辦：", "函擬辦："));        // no key
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "函", "附註", "函附註"));            // no field
  // The parent path already ends with this label, so nothing is written and the call succeeds.
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "函說明：", "說明：", "函說明："));  // recursion
  EXPECT_EQ(Output(), "");
  EXPECT_TRUE(boxes.empty());
  // A required section whose field is missing fails with the field's name shown.
  EXPECT_FALSE(WriteXmlSection(doc, out, &dtd, "函", "附註+", "函附註"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5("找不到[附註]欄位資料"));
  // The failure comes before any start tag is written, so no partial element remains.
  EXPECT_EQ(Output(), "");
}

// A decree without the 主旨 heading takes the body up to 依據 as its subject.
TEST_F(WriteXmlSectionTest, DecreeSubjectWithoutHeadingRunsToTheNextHeading) {
  Kind("令");
  // The key leads straight to the body, not to a subject field of its own.
  Map("令主旨 本文\n");
  Field("本文", "修正本辦法。\n依據：甲\n");
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "令", "主旨", "令主旨"));
  EXPECT_EQ(Big5(Output()), Big5("<段落 段名=\"主旨\"><文字>修正本辦法。</文字>\n</段落>\n"));
}

TEST_F(WriteXmlSectionTest, MeetingNoteIsOneRemarkElement) {
  Kind("開會通知單");
  Map("開會通知單備註 備註\n");
  Field("備註", "一、請準時。\n二、請帶資料&筆。");
  EXPECT_TRUE(WriteXmlSection(doc, out, &dtd, "開會通知單", "備註", "開會通知單備註"));
  EXPECT_EQ(Big5(Output()), Big5("<備註><段落><條列 序號=\"一、\"><文字>請準時。</文字></條列>\n"
                                 "<條列 序號=\"二、\"><文字>請帶資料&amp;筆。</文字>\n"
                                 "</條列>\n"
                                 "</段落></備註>\n"));
}

TEST_F(WriteXmlSectionTest, DecreeSubjectLinesAndPlainParagraphs) {
  Map("令主旨 主旨\n");
  Dtd({"主旨"});
  // The first line with text becomes 主旨 and the later one a 段落; empty lines are skipped. Corner
  // brackets turn into their vertical forms.
  Field("主旨", "\n修正「甲」。\n\n自即日生效<乙>\n");
  EXPECT_TRUE(WriteXmlSubject(doc, out, &dtd, "令", "主旨", "令主旨"));
  EXPECT_EQ(Big5(Output()), Big5("<主旨><文字>修正﹁甲﹂。</文字></主旨>\n"
                                 "<段落><文字>自即日生效&lt;乙&gt;</文字></段落>\n"));
  // The key has a value and its field exists; the undeclared element name alone makes this fail.
  EXPECT_FALSE(WriteXmlSubject(doc, out, &dtd, "令", "說明", "令主旨"));  // not in the DTD

  ASSERT_TRUE(out.Open("c"));
  LinkTextStream* field = Field("答復", "\n一、甲\n乙");
  // Bounds outside the field are cut to it. Unlike the item list, this writer leaves 一、 in the
  // text.
  EXPECT_TRUE(WriteXmlParagraphs(doc, out, field, -5, 99));
  EXPECT_EQ(Big5(Output()),
            Big5("<段落><文字>一、甲</文字></段落>\n<段落><文字>乙</文字></段落>\n"));
}

}  // namespace
