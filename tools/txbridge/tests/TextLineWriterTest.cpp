// Tagged lines into paragraphs and runs: fonts, indents, paragraph ends and the position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "tools/txbridge/TextLineWriter.h"

namespace {

// The document as text: paragraphs "[left/first]" with runs "{face size:text}".
std::string Dump(const TextDocument& document) {
  std::string dump;
  for (const TextParagraph& paragraph : document.paragraphs) {
    dump += "[" + std::to_string(paragraph.leftIndent) + "/" +
            std::to_string(paragraph.firstLineIndent) + "]";
    for (const TextRun& run : paragraph.runs)
      dump += "{" + run.face + " " + std::to_string(run.size) + ":" + run.text + "}";
    dump += "\n";
  }
  return dump;
}

std::string Write(const std::vector<std::string>& lines) {
  TextLineWriter writer;
  for (const std::string& line : lines) writer.WriteTextLine(line);
  return Dump(writer.Document());
}

TEST(TextLineWriterTest, TagsGiveFontsIndentsAndParagraphs) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* dump;
  };
  const Case cases[] = {
      {"size 30 is 12 points", {"<font face=\"細明體\" size=30>文"}, "[0/0]{細明體 12:文}\n"},
      {"size 64 rounds to 25", {"<font face=\"A\" size=64>x"}, "[0/0]{A 25:x}\n"},
      {"values 2 and 4 give 48 and -24",
       {"<P A V1=2 V2=0 V3=4 V4=0>甲"},
       "[48/-24]{標楷體 12:甲}\n"},
      {"values 4 and 2 give 24 and 48", {"<P V1=4 V2=0 V3=2 V4=0>乙"}, "[24/48]{標楷體 12:乙}\n"},
      {"indents in the paragraph's font size",
       {"<font face=\"F\" size=51><P V1=1 x V3=1 x>丙"},
       "[20/20]{F 20:丙}\n"},
      {"a line without tags is text in the font in force",
       {"no tags here", "<"},
       "[0/0]{標楷體 12:no tags here}{標楷體 12:<}\n"},
      {"</P> ends a paragraph, </p> does not",
       {"<font>one</P>", "<font>two</p><font>three"},
       "[0/0]{標楷體 12:one}\n[0/0]{標楷體 12:two}{標楷體 12:three}\n"},
      {"text before the first tag is kept",
       {"kept<font>too"},
       "[0/0]{標楷體 12:kept}{標楷體 12:too}\n"},
      {"a font applies to the runs after its tag",
       {"<font face=\"A\" size=30>first<font face=\"B\" size=51>second"},
       "[0/0]{A 12:first}{B 20:second}\n"},
      {"a tag not closed on its line is no tag",
       {"<font face=\"A\" size=30", "<font>x"},
       "[0/0]{標楷體 12:<font face=\"A\" size=30}{標楷體 12:x}\n"},
      {"a paragraph tag of two characters is ignored",
       {"<P V1=4 V2=0 V3=2 V4=0>a<P >b"},
       "[24/48]{標楷體 12:a}{標楷體 12:b}\n"},
      {"a quoted face keeps its blanks, an unpaired quote none",
       {"<font face=\"AR PL UKai TW\" size=51>x", "<font face=\"A B size=30>y"},
       "[0/0]{AR PL UKai TW 20:x}{AR PL UKai TW 20:y}\n"},
      {"short font tokens keep the values", {"<font face= size=>x"}, "[0/0]{標楷體 12:x}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Big5(Write(c.lines)), Big5(c.dump)) << c.name;
}

// A '<' or '>' that opens or closes no tag the writer reads is the clerk's text, kept where
// it stands, and the tags around it still act.
TEST(TextLineWriterTest, LessAndGreaterThanOutsideTagsAreText) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* dump;
  };
  const Case cases[] = {
      {"a '<' that no '>' follows, its words no face",
       {"<font face=\"細明體\" size=30>數學 3<5 成立，其餘文字保留", "<font>次行"},
       "[0/0]{細明體 12:數學 3<5 成立，其餘文字保留}{細明體 12:次行}\n"},
      {"words between '<' and '>'",
       {"<font>若 a<b 且 c>d 則成立。"},
       "[0/0]{標楷體 12:若 a<b 且 c>d 則成立。}\n"},
      {"a '>' alone", {"<font>c>d 與 e>f"}, "[0/0]{標楷體 12:c>d 與 e>f}\n"},
      {"a font tag after a text '<'",
       {"<font>1<2<font face=\"A\" size=51>大"},
       "[0/0]{標楷體 12:1<2}{A 20:大}\n"},
      {"a '<' just before a paragraph tag",
       {"<font>a<<P V1=4 V2=0 V3=2 V4=0>b"},
       "[24/48]{標楷體 12:a<}{標楷體 12:b}\n"},
      {"tag words in any case, and only whole",
       {"<FONT face=\"A\" size=30>x<fonts>y<Pa>z</Pb><Font face=\"B\" size=51>w"},
       "[0/0]{A 12:x<fonts>y<Pa>z</Pb>}{B 20:w}\n"},
      {"unknown tags are text, the known closings are not",
       {"<font><b>粗</b></font></p>x</P>"},
       "[0/0]{標楷體 12:<b>粗</b>}{標楷體 12:x}\n[0/0]\n"},
      {"double-byte characters on both sides", {"<font>許<功>蓋"}, "[0/0]{標楷體 12:許<功>蓋}\n"},
      {"a line whose '<' opens no tag is written whole",
       {"若 a<b 且 c>d 則成立。"},
       "[0/0]{標楷體 12:若 a<b 且 c>d 則成立。}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Big5(Write(c.lines)), Big5(c.dump)) << c.name;
}

TEST(TextLineWriterTest, PositionCountsCharactersAndParagraphEnds) {
  TextLineWriter writer;
  writer.WriteTextLine("<font>中文a");
  EXPECT_EQ(writer.Position(), 3.0);
  writer.WriteTextLine("<font>x</P>");
  EXPECT_EQ(writer.Position(), 5.0);
  writer.WriteTextLine("plain text");
  EXPECT_EQ(writer.Position(), 15.0);
  writer.WriteTextLine("<font>1<2 中");
  EXPECT_EQ(writer.Position(), 20.0);
}

}  // namespace
