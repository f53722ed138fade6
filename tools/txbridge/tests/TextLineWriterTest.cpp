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
      {"a line without tags adds nothing", {"no tags here", "<"}, "[0/0]\n"},
      {"</P> ends a paragraph, </p> does not",
       {"<b>one</P>", "<b>two</p><b>three"},
       "[0/0]{標楷體 12:one}\n[0/0]{標楷體 12:two}{標楷體 12:three}\n"},
      {"text before the first tag is dropped", {"lost<b>kept"}, "[0/0]{標楷體 12:kept}\n"},
      {"a font applies to the runs after its tag",
       {"<font face=\"A\" size=30>first<font face=\"B\" size=51>second"},
       "[0/0]{A 12:first}{B 20:second}\n"},
      {"a tag to the end of the line", {"<font face=\"A\" size=30"}, "[0/0]\n"},
      {"a paragraph tag of two characters is ignored",
       {"<P V1=4 V2=0 V3=2 V4=0>a<P1>b"},
       "[24/48]{標楷體 12:a}{標楷體 12:b}\n"},
      {"short font tokens keep the values", {"<font face= size=>x"}, "[0/0]{標楷體 12:x}\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Big5(Write(c.lines)), Big5(c.dump)) << c.name;
}

TEST(TextLineWriterTest, PositionCountsCharactersAndParagraphEnds) {
  TextLineWriter writer;
  writer.WriteTextLine("<b>中文a");
  EXPECT_EQ(writer.Position(), 3.0);
  writer.WriteTextLine("<b>x</P>");
  EXPECT_EQ(writer.Position(), 5.0);
  writer.WriteTextLine("plain text");
  EXPECT_EQ(writer.Position(), 5.0);
}

}  // namespace
