/*
 * Checks how the words of a field become the text of an XML element and how places in that text
 * are found. The fixture puts a text into one field of a document, and the writer runs over a
 * range of word indices into memory. Escaping of plain strings is checked apart, as are the
 * searches for a paragraph end and for a heading with its colon. Ranges include both ends, and the
 * heading search takes its range and returns its hit in the same two variables.
 */
#include "exchange/XmlText.h"

#include <gtest/gtest.h>

#include <string>

#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "testsupport/Big5Print.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

class XmlTextTest : public ::testing::Test {
 protected:
  LinkTextStream* Field(const std::string& text) {
    EXPECT_TRUE(doc.SetFieldText("本文", text.c_str()));
    return doc.FindField("本文");
  }
  std::string Text(BaseTextStream* field, std::int32_t from, std::int32_t to) {
    return Captured([&](BaseFileIO& file) { return WriteXmlText(doc, file, field, from, to); });
  }

  QELFileData doc;
};

TEST_F(XmlTextTest, CharacterRulesOfElementText) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"（甲）｛乙｝〔丙〕【丁】", "︵甲︶︷乙︸︹丙︺︻丁︼"},
      {"《一》〈二〉「三」『四』", "︽一︾︿二﹀﹁三﹂﹃四﹄"},
      {"﹙五﹚﹛六﹜﹝七﹞", "︵五︶︷六︸︹七︺"},
      {"a&b<c>d\"e'", "a&amp;b&lt;c&gt;d\"e'"},
      {"第一行\n第二行\n", "第一行第二行"},
      {"功夫許蓋", "功夫許蓋"},  // second bytes that look like "\", "|", "@" stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Big5(Text(Field(c.text), 0, 1000)), Big5(c.written)) << c.text;
  }
}

TEST_F(XmlTextTest, ObjectWordsAndControlCodesAreDropped) {
  LinkTextStream* field = Field("甲乙");
  // An object word, a code below the first double-byte character, a tab, a page break and a
  // single byte that starts no character: none of them is a character of the file.
  for (int code : {BaseWord::kFrameName, 300, 1023, BaseWord::kTab, BaseWord::kPageBreak, 0xA4}) {
    BaseWord* word = field->NewWord(code, 0, 0, 40, 100, 0, 0, 0, nullptr, 0, 0, 0);
    // Each word goes in at index 1, between 甲 and 乙, so the two characters come out side by side
    // only if all of the inserted words are dropped.
    ASSERT_TRUE(field->InsertWord(1, word, nullptr));
  }
  EXPECT_EQ(Big5(Text(field, 0, field->GetCount())), Big5("甲乙"));
}

TEST_F(XmlTextTest, RangeLimits) {
  LinkTextStream* field = Field("甲乙丙");
  // A range is cut to the field: -5 to 1 becomes 0 to 1, two words. A range whose end lies before
  // its start gives nothing.
  EXPECT_EQ(Big5(Text(field, -5, 1)), Big5("甲乙"));
  EXPECT_EQ(Big5(Text(field, 1, 99)), Big5("乙丙"));
  EXPECT_EQ(Text(field, 0, -1), "");
  EXPECT_EQ(Text(field, 2, 1), "");
  EXPECT_EQ(Text(nullptr, 0, 5), "");
  std::string appended = "x";
  AppendXmlText(doc, appended, field, 1, 1);
  EXPECT_EQ(Big5(appended), Big5("x乙"));
}

TEST(XmlEscapeTest, TextAndAttributeValues) {
  EXPECT_EQ(EscapeXmlText("a&b<c>d\"e"), "a&amp;b&lt;c&gt;d\"e");
  // An attribute value keeps > and escapes the double quote, which could otherwise end the value;
  // element text does the reverse.
  EXPECT_EQ(EscapeXmlAttribute("a&b<c>d\"e"), "a&amp;b&lt;c>d&quot;e");
  EXPECT_EQ(Big5(EscapeXmlAttribute("許功蓋&")), Big5("許功蓋&amp;"));
}

TEST_F(XmlTextTest, ParagraphEnd) {
  LinkTextStream* field = Field("甲乙\n丙");
  EXPECT_EQ(FindParagraphEnd(doc, field, 0), 2);
  EXPECT_EQ(FindParagraphEnd(doc, field, 2), field->GetCount());  // the end at `from` itself
  EXPECT_EQ(FindParagraphEnd(doc, field, 3), field->GetCount());
  EXPECT_EQ(FindParagraphEnd(doc, nullptr, 0), 0);
}

TEST_F(XmlTextTest, HeadingsCountOnlyAtALineStart) {
  struct Case {
    const char* text;
    const char* label;
    int first;  // -1: not found
    int last;
  };
  const Case cases[] = {
      {"說明：一、甲", "說明", 0, 2},
      {"　說明：甲", "說明", 1, 3},
      {"甲\n　說明：乙", "說明", 3, 5},
      {"甲乙\n說明：丙", "說明", 3, 5},
      {"甲 說明：丙", "說明", 2, 4},
      {"依上開說明：辦理\n說明：甲", "說明", 9, 11},  // passes the one inside a sentence
      {"依上開說明：辦理", "說明", -1, 0},
      {"依上開說明：辦理\n說明﹕甲", "說明", 9, 11},  // the third colon form
      {"說明︰甲", "說明", 0, 2},
      {"甲說明：乙", "說明", 1, 3},  // index 1 counts as a line start
      {"主旨：甲", "說明", -1, 0},
  };
  for (const Case& c : cases) {
    LinkTextStream* field = Field(c.text);
    // FindHeading overwrites both variables with the hit, so they are set anew for each case. The
    // hit includes the colon: 說明：一、甲 gives 0 to 2.
    std::int32_t from = 0;
    std::int32_t to = field->GetCount() - 1;
    const bool found = FindHeading(doc, field, c.label, from, to);
    EXPECT_EQ(found, c.first >= 0) << c.text;
    if (found && c.first >= 0) {
      EXPECT_EQ(from, c.first) << c.text;
      EXPECT_EQ(to, c.last) << c.text;
    }
  }
}

TEST_F(XmlTextTest, HeadingSearchStaysInsideTheRange) {
  LinkTextStream* field = Field("說明：甲\n說明：乙");
  // Starting at 1 cuts the first 說明 in half, so the search goes on to the second, which starts at
  // 5, after 說明：甲 and the line end.
  std::int32_t from = 1;
  std::int32_t to = field->GetCount() - 1;
  ASSERT_TRUE(FindHeading(doc, field, "說明", from, to));
  EXPECT_EQ(from, 5);
  from = 0;
  to = 1;  // the colon lies beyond the range
  EXPECT_FALSE(FindHeading(doc, field, "說明", from, to));
}

}  // namespace
