// Tagged and plain text files of a frame text. Every file written is checked against glibc's
// reading of code page 950, and read back into a new frame, which must give the same words,
// indents, blocks, breaks and line offsets.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/UnicodeOracle.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

constexpr int kRaised = FrameTextWord::kRaised;
constexpr int kLowered = FrameTextWord::kLowered;
constexpr std::uint16_t kAt = 0xA249;  // ＠
// The list is passed without a length, so the 0 closes it.
const std::uint16_t kStops[] = {kAt, 0};

// One word as a test describes it: its code, first-line and start indents, line offset and marks.
// The zero defaults let a plain word be written as its code alone.
struct W {
  int code;
  int first = 0;
  int start = 0;
  int offset = 0;
  int marks = 0;
};

// Gives the code of the first character. A byte below 0x80 stands for itself; otherwise two bytes
// are joined with the lead byte on top, so A4 A4 becomes 0xA4A4. The literals must therefore reach
// this function as Big5 bytes, and a lead byte needs its trail byte after it.
int Code(const char* big5) {
  const auto* b = reinterpret_cast<const unsigned char*>(big5);
  return b[0] < 0x80 ? b[0] : b[0] << 8 | b[1];
}

/// Words of an ASCII or Big5 text, all with the same settings.
std::vector<W> Words(const std::string& text, int first = 0, int start = 0, int offset = 0) {
  std::vector<W> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int code = Code(text.c_str() + i);
    // A two-byte code uses up its trail byte here. Without the step the trail byte would become a
    // word of its own, and one of 0x7E would look like a tilde.
    if (code > 255) ++i;
    out.push_back({code, first, start, offset, 0});
  }
  return out;
}

std::vector<W> Join(std::initializer_list<std::vector<W>> parts) {
  std::vector<W> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Appends the words one by one through the base class's InsertWord, named explicitly so that no
// version of it in FrameText is called instead. A failed assertion leaves this function but not
// the test that called it.
void Fill(FrameText& text, const std::vector<W>& words) {
  for (const W& w : words) {
    auto* word = new FrameTextWord(w.code, 0, 0, 41, 100, 0, 0, 0, nullptr, w.offset, 1);
    word->SetIndents(w.first, w.start, 0);
    word->SetMarks(w.marks);
    ASSERT_TRUE(text.BaseTextStream::InsertWord(text.GetCount(), word, nullptr));
  }
}

// Turns the words into a string that can be compared and printed. A word of code 97 with indents 2
// and 1 and no offset or marks gives "97/2,1^0m0 ". The line offset of a block end is left out,
// and the marks are cut down to the two block bits, so differences in other marks do not show.
std::string Describe(FrameText& text, bool indents) {
  std::string out;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const auto& w = *dynamic_cast<FrameTextWord*>(text.GetWord(i));
    out += std::to_string(w.GetCode());
    if (indents)
      out += "/" + std::to_string(w.GetFirstIndent()) + "," + std::to_string(w.GetStartIndent());
    if (w.GetCode() != BaseWord::kBlockEnd) out += "^" + std::to_string(w.GetLineOffset());
    out +=
        "m" + std::to_string(w.GetMarks() & (FrameTextWord::kInBlock | FrameTextWord::kBlockStart));
    out += ' ';
  }
  return out;
}

// Returns what the writer put into a memory file. The file has to be wound back before reading,
// since writing leaves the position at the end. The checks are EXPECT ones because an ASSERT
// cannot be used in a function that returns a value.
std::string Written(FrameText& text, bool markup, bool indentWrap) {
  Memory out;
  EXPECT_TRUE(out.Open("wc"));
  EXPECT_TRUE(text.WriteTaggedTextNoOffset(out, markup, indentWrap));
  std::string bytes(static_cast<std::size_t>(out.GetSize()), '\0');
  EXPECT_TRUE(out.Seek(0, 0) == 0);
  EXPECT_EQ(out.Read(bytes.data(), out.GetSize()), out.GetSize());
  return bytes;
}

// Reads the bytes as a tagged or a plain file and returns the reader's own result. The count of
// bytes left comes from the file position, so it shows whether a stop character was consumed or
// left for the caller.
bool Read(FrameText& text, const std::string& bytes, bool tagged, std::int32_t* left = nullptr,
          const std::uint16_t* stops = kStops) {
  Memory in;
  EXPECT_TRUE(in.Open("wc"));
  EXPECT_TRUE(in.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  EXPECT_EQ(in.Seek(0, 0), 0);
  const bool ok = tagged ? text.ReadTaggedText(in, stops) : text.ReadPlainText(in, stops);
  if (left != nullptr) *left = in.GetSize() - in.Tell();
  return ok;
}

const std::string kLong =
    "The tagged form wraps its lines after the character that takes them past seventy bytes, "
    "and the reader joins them again.";

TEST(FrameTextTaggedTest, RoundTripsKeepWordsIndentsBlocksBreaksAndOffsets) {
  const W end{BaseWord::kLineEnd};
  const W blockEnd{BaseWord::kBlockEnd, 0, 0, 0, FrameTextWord::kInBlock};
  struct Case {
    const char* name;
    std::vector<W> words;
  };
  // The text becomes x, A, B, a line end, C, a block end, y. The slash merely holds the place of
  // the line end inside the block. The words from A to the block end carry the in-block mark, and
  // A alone also has the start mark.
  std::vector<W> block = Words("xAB/Cy");
  block[1].marks = FrameTextWord::kInBlock | FrameTextWord::kBlockStart;
  block[2].marks = block[4].marks = FrameTextWord::kInBlock;
  block[3] = {BaseWord::kLineEnd, 0, 0, 0, FrameTextWord::kInBlock};
  block.insert(block.begin() + 5, blockEnd);
  const Case cases[] = {
      {"indented paragraphs, one wrapped",
       Join({Words(kLong, 2, 1), {W{end.code, 2, 1}}, Words("second", 3, 0)})},
      {"wrapped Chinese", Join({Words("中文字外國語言測試資料中文字外國語言測試資料中文字外國語言測"
                                      "試資料中文字外國語言測試資料",
                                      1, 2)})},
      {"leading spaces are text", Join({Words("  a b", 0, 0), {end}, Words("　c")})},
      {"breaks", Join({Words("a"),
                       {W{BaseWord::kFrameBreak}},
                       Words("b"),
                       {W{BaseWord::kPageBreak}},
                       {end},
                       Words("c")})},
      {"raised and lowered runs",
       Join({Words("a"), Words("bc", 0, 0, kRaised), Words("中", 0, 0, kLowered), Words("d")})},
      {"a block with a sub-line", block},
      {"tilde without a mark", Words("~ab ~M x~")},
      {"trail byte 0x7E before MS", Words("外MS外ME")},
      {"empty paragraphs", Join({{end}, {W{end.code, 1, 0}}, Words("z")})},
  };
  // Indents are compared only when the writer was told to write them; otherwise the two
  // descriptions leave them out.
  for (const Case& c : cases) {
    for (const bool indentWrap : {false, true}) {
      FrameText text;
      Fill(text, c.words);
      const std::string bytes = Written(text, true, indentWrap);
      // A cut or misplaced byte in a two-byte character would be listed as refused.
      EXPECT_TRUE(testsupport::DecodeCp950(bytes).refused.empty()) << c.name;
      FrameText back;
      ClearError();
      EXPECT_TRUE(Read(back, bytes, true)) << c.name;
      EXPECT_EQ(Describe(back, indentWrap), Describe(text, indentWrap))
          << c.name << " indentWrap " << indentWrap << "\n"
          << bytes;
      // Raised and lowered runs give their words an offset, and the frame's own default must be
      // back at 0 when the reading ends.
      EXPECT_EQ(back.GetLineOffset(), 0);
    }
  }
}

TEST(FrameTextTaggedTest, WriterBytes) {
  struct Case {
    const char* name;
    std::vector<W> words;
    bool markup;
    bool indentWrap;
    std::string bytes;
  };
  const W end{BaseWord::kLineEnd, 1, 0};
  // A first indent is written as two spaces a unit, so 1 gives two and 2 gives four. A paragraph
  // end becomes a blank line, and the text closes with one line end unless it is empty. ~TR opens
  // the raised run and ~TM ends it. The bare form leaves out the marks and the word of code 3.
  const Case cases[] = {
      {"paragraphs", Join({Words("ab", 1), {end}, Words("c", 2)}), true, true,
       "  ab\r\n\r\n    c\r\n"},
      {"raised run", Join({Words("a"), Words("B", 0, 0, kRaised), Words("c")}), true, false,
       "a~TRB~TMc\r\n"},
      {"bare drops marks", Join({Words("a"), Words("B", 0, 0, kRaised), {W{3}}, Words("c")}), false,
       false, "aBc\r\n"},
      {"frame break", Join({Words("a"), {W{BaseWord::kFrameBreak}}, Words("b")}), true, false,
       "a~JF\r\nb\r\n"},
      {"leading space", Words(" a"), true, true, "~LS a\r\n"},
      {"empty", {}, true, true, ""},
  };
  for (const Case& c : cases) {
    FrameText text;
    Fill(text, c.words);
    EXPECT_EQ(Written(text, c.markup, c.indentWrap), c.bytes) << c.name;
  }
  // The wrap comes after the character that takes the line past 70 bytes.
  FrameText text;
  // Of the 75 letters, the 71st takes the line past 70, so 71 stay on it and four go to the next.
  // That line opens with ~LS, as a line with a leading space does.
  Fill(text, Words(std::string(75, 'x') + " y"));
  EXPECT_EQ(Written(text, true, true), std::string(71, 'x') + "\r\n~LSxxxx y\r\n");
}

TEST(FrameTextTaggedTest, ReaderCases) {
  struct Case {
    const char* name;
    std::string bytes;
    bool tagged;
    bool ok;
    std::string codes;  // codes of the words read
    std::int32_t left;  // bytes left unread
  };
  const std::string at = "＠";
  // A single line end between Latin letters becomes a space (32), after a Chinese character
  // nothing, and a blank line becomes one line end (13). A stop counts at the very start of a
  // line: 3 bytes are left, its two and the letter after it. In plain files each line end counts
  // except the last one, and a tab adds no word.
  const Case cases[] = {
      {"joined wrap", "ab\r\ncd", true, true, "97 98 32 99 100 ", 0},
      {"no join after a Chinese character", "中\r\ncd", true, true,
       std::to_string(Code("中")) + " 99 100 ", 0},
      {"blank line", "a\r\n\r\nb", true, true, "97 13 98 ", 0},
      {"break line end", "a~JP\r\nb", true, true, "97 4 98 ", 0},
      {"unknown mark", "~xy", true, true, "126 120 121 ", 0},
      {"trail 0x7E", "外MS", true, true, std::to_string(Code("外")) + " 77 83 ", 0},
      {"stop at line start", "a\r\n" + at + "x", true, true, "97 ", 3},
      {"stop first", at + "x", true, true, "", 3},
      {"stop after spaces is text", "  " + at, true, true, std::to_string(kAt) + " ", 0},
      {"stop mid-line is text", "a" + at, true, true, "97 " + std::to_string(kAt) + " ", 0},
      {"cut mark", "a~M", true, false, "97 ", 0},
      {"cut character", "a\xA4", true, false, "97 ", 0},
      {"plain final line end dropped", "AB\r\n", false, true, "65 66 ", 0},
      {"plain line ends and tabs", "a\r\rb\n\tc", false, true, "97 13 13 98 13 99 ", 0},
      {"plain stop after line end", "a\r\n" + at + "b", false, true, "97 ", 3},
      {"plain stop mid-line is text", "a" + at, false, true, "97 " + std::to_string(kAt) + " ", 0},
  };
  for (const Case& c : cases) {
    FrameText text;
    std::int32_t left = -1;
    EXPECT_EQ(Read(text, c.bytes, c.tagged, &left), c.ok) << c.name;
    std::string codes;
    for (std::int32_t i = 0; i < text.GetCount(); ++i) {
      const BaseWord& word = *text.GetWord(i);
      codes += std::to_string(word.GetCode()) + " ";
      // Read words are plain text: a shade colour other than "none" fills their boxes.
      EXPECT_EQ(word.GetShadeColor(), BaseWord::kNoShadeColor) << c.name << " word " << i;
      EXPECT_EQ(word.GetShade(), 0) << c.name << " word " << i;
      EXPECT_EQ(word.GetBlockAttr(), 0) << c.name << " word " << i;
    }
    EXPECT_EQ(codes, c.codes) << c.name;
    // After a failed read the position is not checked; the words read before the cut are.
    if (c.ok) {
      EXPECT_EQ(left, c.left) << c.name;
    }
  }
}

TEST(FrameTextTaggedTest, SaveAndLoadThroughFiles) {
  platform::test::TempDir dir;
  const std::string path = dir / "text.txt";
  FrameText text;
  Fill(text, Join({Words(kLong, 1, 2), {W{BaseWord::kLineEnd, 1, 2}}, Words("ab", 0, 0, kRaised)}));
  // The frame's default offset differs from those of its words, so the check after the save shows
  // that writing leaves it alone.
  text.SetLineOffset(kLowered);
  ASSERT_TRUE(text.SaveTaggedText(path.c_str(), true));
  EXPECT_EQ(text.GetLineOffset(), kLowered);
  FrameText back;
  Fill(back, Words("old"));
  ASSERT_TRUE(back.LoadTaggedText(path.c_str()));
  // The word "old" is gone from the second frame: loading replaces the text instead of adding to
  // it.
  EXPECT_EQ(Describe(back, true), Describe(text, true));
  ASSERT_TRUE(text.SaveBareText(path.c_str()));
  EXPECT_EQ(ReadWholeFile(path).find('~'), std::string::npos);
  EXPECT_FALSE(text.SaveTaggedText((dir / "missing/x.txt").c_str(), true));
}

// A save that fails part way (files limited to a few bytes) leaves the old file as it was.
TEST(FrameTextTaggedTest, AFailedSaveKeepsTheOldFile) {
  platform::test::TempDir dir;
  const std::string path = dir / "text.txt";
  // The size limit is set in a child process, so it does not hold for the tests that follow. The
  // exit code tells what happened: 2 the old file could not be written, 77 no limit available, 3 a
  // save reported success, 4 the old content changed. Twice kLong is 240 characters, well past the
  // limit of 64.
  const int outcome = platform::test::RunInChild([&]() -> int {
    if (!WriteWholeFile(path, "old content")) return 2;
    if (!platform::test::LimitFileSize(64)) return 77;
    FrameText text;
    Fill(text, Words(kLong + kLong));
    const bool tagged = text.SaveTaggedText(path.c_str(), true);
    const bool bare = text.SaveBareText(path.c_str());
    if (tagged || bare) return 3;
    return ReadWholeFile(path) == "old content" ? 0 : 4;
  });
  if (outcome == 77) GTEST_SKIP() << "no file-size limit";
  EXPECT_EQ(outcome, 0);
}

}  // namespace
