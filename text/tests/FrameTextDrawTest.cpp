// Drawing a frame text: the block-attribute lines for each direction, how runs of words are
// cut, the hyphens, not-printed frames on a printing surface, barcode frames and the frame
// outline. Calls are caught in document units by a drawing interface that only logs them.
#include <gtest/gtest.h>

#include <string>

#include "base/Memory.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "render/ZVGDI.h"
#include "text/BaseWord.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/tests/FrameTextLines.h"
#include "text/tests/TextTestSupport.h"

namespace frame_text_draw_test {

using frametext_test::LayOut;

/// Logs lines, fills and characters in document units, one call a line.
class CallLog : public GDI {
 public:
  // No device is passed to the base, so the tests read what was drawn from the log and not from
  // pixels. The bounds reach 30000, which is also the right edge of the widest frame in these
  // tests, the one for barcode texts.
  CallLog() : GDI(nullptr, 0, 0, 1.0f, 1.0f, -30000, -30000, 30000, 30000) {}

  // The line's colour is added only when it is not 0, so the expected strings for black lines end
  // at the width. The unnamed arguments are dropped: a change in them does not show in any log
  // comparison.
  void DrawLine(int x1, int y1, int x2, int y2, int width, int, Colour colour, int*,
                int*) override {
    Add("line " + Point(x1, y1) + "-" + Point(x2, y2) + " w" + std::to_string(width) +
        (colour == 0 ? "" : " c" + std::to_string(colour)));
  }
  // Logs the corners exactly as passed. The expected fills end one past the glyph box, at 136 for
  // a box of 100..135, while lines end on its last unit.
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour) override {
    Add("fill " + Point(x1, y1) + "-" + Point(x2, y2) + " p" + std::to_string(pattern) + " m" +
        std::to_string(mode) + " c" + std::to_string(colour));
  }
  void FillBox(int x, int y, int width, int height, int, int, Colour, Colour) override {
    Add("box " + Point(x, y) + " " + std::to_string(width) + "x" + std::to_string(height));
  }
  void CharOut(int x, int y, int code) override { Add("char " + Point(x, y) + " " + Code(code)); }

  std::string log;

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  // Codes 33 to 126 are logged as the character itself and others as a decimal number, so a hyphen
  // reads "-" and a space reads "32".
  static std::string Code(int code) {
    return code > 32 && code < 127 ? std::string(1, static_cast<char>(code)) : std::to_string(code);
  }
  // Calls are appended in drawing order and the log is never cleared, so each drawing that is to
  // be judged alone needs a CallLog of its own.
  void Add(const std::string& line) { log += line + "\n"; }
};

constexpr int kSize = 36;  // thin 1, normal 2, gap 3

/// A frame of the direction holding one word of the block attribute at (100, 200): its glyph
/// box is 100..135 by 200..235, its middle 117, 217.
std::string BlockLine(int direction, int bit) {
  FrameText frame;
  frame.SetDirection(direction);
  // The word is placed by hand and no layout follows, so it stays at (100, 200) in each direction
  // and the expected coordinates differ by direction and bit alone.
  auto* word = new FrameTextWord(0xA4A4, 0, 0, kSize, 100, 0, 0, 0, nullptr, 0, 1);
  word->SetBlockAttr(1 << bit);
  word->SetPosition(100, 200);
  // The qualified call runs the base stream's insertion and bypasses what FrameText does for an
  // inserted word.
  EXPECT_TRUE(frame.BaseTextStream::InsertWord(0, word, nullptr));
  CallLog gdi;
  frame.DrawDecorations(gdi, 0, 0, 0, 0);
  return gdi.log;
}

TEST(FrameTextDrawTest, BlockLinesSitWhereTheDirectionPutsThem) {
  struct Case {
    int direction;
    int bit;
    const char* expected;  // for the book-title mark: how its wave starts
  };
  // Worked from the box: in direction 0 the underline lies at 200 + 36 - 1 = 235, and the second
  // thin line of a double one the gap of 3 further on, at 238. In direction 2 the same lines run
  // down the left side, at 99 or at 100 and 98, and in direction 4 down the right, at 135 and 138.
  // The middle double line straddles 117 with 116 and 119.
  const Case cases[] = {
      {0, 0, "line 100,235-135,235 w2\n"},
      {0, 1, "line 100,235-135,235 w1\nline 100,238-135,238 w1\n"},
      {0, 2, "line 100,199-135,199 w2\n"},
      {0, 3, "line 100,217-135,217 w2\n"},
      {0, 4, "line 100,216-135,216 w1\nline 100,219-135,219 w1\n"},
      {0, 5, "line 100,238-"},
      {0, 6, "fill 100,200-136,236 p0 m1 c0\n"},
      {0, 7,
       "line 99,199-135,199 w2\nline 135,199-135,235 w2\nline 135,235-99,235 w2\n"
       "line 99,235-99,199 w2\n"},
      {2, 0, "line 99,200-99,235 w2\n"},
      {2, 1, "line 100,200-100,235 w1\nline 98,200-98,235 w1\n"},
      {2, 2, "line 135,200-135,235 w2\n"},
      {2, 3, "line 117,200-117,235 w2\n"},
      {2, 4, "line 116,200-116,235 w1\nline 119,200-119,235 w1\n"},
      {2, 5, "line 98,200-"},
      {2, 6, "fill 100,200-136,236 p0 m1 c0\n"},
      {3, 0, "line 99,200-99,235 w2\n"},
      {4, 0, "line 135,200-135,235 w2\n"},
      {4, 1, "line 135,200-135,235 w1\nline 138,200-138,235 w1\n"},
      {4, 2, "line 99,200-99,235 w2\n"},
      {4, 4, "line 116,200-116,235 w1\nline 119,200-119,235 w1\n"},
      {4, 5, "line 138,200-"},
      {1, 0, "line 100,235-135,235 w2\n"},
      {5, 2, "line 100,199-135,199 w2\n"},
  };
  for (const Case& c : cases) {
    const std::string log = BlockLine(c.direction, c.bit);
    // The log is cut to the length of the expected text, which lets a wave be named by its first
    // point. Calls logged after that prefix do not affect the result.
    EXPECT_EQ(log.substr(0, std::string(c.expected).size()), c.expected)
        << "direction " << c.direction << " bit " << c.bit << "\n"
        << log;
  }
}

/// A frame of direction 0, lines 170 long: four words of size 36 to a line, at x 100, 138,
/// 176 and 214, lines at y 100 and 161.
void MakeFrame(FrameText& frame, const char* text) {
  frame.SetRect(100, 100, 270, 600);
  frame.SetDefaultSize(kSize);
  // Ragged lines keep the plain step of 38, a word of 36 and a spacing of 2. Four words take 4 *
  // 36 + 3 * 2 = 150 of the 170, and a fifth would need 188.
  frame.SetLineAlign(FrameTextWord::kRagged);
  // A fatal assertion returns from the function it stands in, so this helper must return void and
  // fills a frame passed by reference.
  ASSERT_TRUE(frame.InsertText(text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  LayOut(frame);
}

int Count(const std::string& log, const std::string& what) {
  int n = 0;
  // The search goes on one character after the last match, so a pattern that overlaps itself would
  // be counted at each place. The patterns used here do not.
  for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
  return n;
}

std::string Decorations(FrameText& frame) {
  CallLog gdi;
  frame.DrawDecorations(gdi, 0, 0, 0, frame.GetCount() - 1);
  return gdi.log;
}

TEST(FrameTextDrawTest, AnUnderlineOverALineBreakIsOneLinePerLine) {
  FrameText frame;
  MakeFrame(frame, "一二三四五六");
  for (std::int32_t i = 0; i < frame.GetCount(); ++i) frame.GetWord(i)->SetBlockAttr(1);
  // The first line ends with the word at 214, so at 214 + 35 = 249, and the second with the word
  // at 138, so at 173. The heights are 100 + 35 and 161 + 35.
  EXPECT_EQ(Decorations(frame), "line 100,135-249,135 w2\nline 100,196-173,196 w2\n");
  // Moved with the frame's drawing offset.
  CallLog moved;
  frame.DrawDecorations(moved, 10, -20, 0, 1);
  EXPECT_EQ(moved.log, "line 110,115-183,115 w2\n");
}

TEST(FrameTextDrawTest, AStrikeThroughBreaksWhereTheSizeOrTheLinePositionChanges) {
  struct Case {
    const char* name;
    int bit;
    // The size and shift are set after layout, so the other three words keep their places and the
    // third alone can cut the run.
    int size;   // of the third word
    int shift;  // of the third word across the line
    int lines;
  };
  // A strike-through runs through the middle of the glyphs, so a third word of another size or
  // height splits the four words into 1-2, 3 and 4: three lines, or six when double. The underline
  // stays in one piece although the third word is smaller.
  const Case cases[] = {
      {"even", 3, kSize, 0, 1},
      {"smaller", 3, 30, 0, 3},
      {"raised", 3, kSize, -5, 3},
      {"double, smaller", 4, 30, 0, 6},
      {"underline, smaller", 0, 30, 0, 1},
  };
  for (const Case& c : cases) {
    FrameText frame;
    MakeFrame(frame, "一二三四");
    for (std::int32_t i = 0; i < 4; ++i) frame.GetWord(i)->SetBlockAttr(1 << c.bit);
    BaseWord& third = *frame.GetWord(2);
    third.SetCurrentSize(c.size);
    int x = 0;
    int y = 0;
    third.GetPosition(x, y);
    third.SetPosition(x, y + c.shift);
    EXPECT_EQ(Count(Decorations(frame), "line "), c.lines) << c.name;
  }
}

TEST(FrameTextDrawTest, ShadingFillsRunsOfOneShadeAndNoneForWhite) {
  FrameText frame;
  MakeFrame(frame, "一二三四五");
  const std::uint32_t red = 0x0000FF;
  // Each pair is a pattern and a colour. Words 0 and 1 join into 100..174, word 2 has no shade and
  // parts the runs, and words 3 and 4 share a shade but stand on different lines.
  const std::pair<int, std::uint32_t> shades[] = {
      {0, red}, {0, red}, {0, BaseWord::kNoShadeColor}, {3, red}, {3, red}};
  for (std::int32_t i = 0; i < 5; ++i)
    frame.GetWord(i)->SetShade(shades[i].first, shades[i].second);
  // The last run crosses the line break: one fill per line.
  EXPECT_EQ(Decorations(frame),
            "fill 100,100-174,136 p0 m1 c255\nfill 214,100-250,136 p3 m1 c255\n"
            "fill 100,161-136,197 p3 m1 c255\n");
}

TEST(FrameTextDrawTest, ARangeDrawsTheDecorationsOfItsOwnWordsOnly) {
  struct Case {
    const char* name;
    int shaded;    // the word shaded red, or -1
    int struck;    // the word carrying the strike-through bit, or -1
    int blockBit;  // the bit it carries
    // Both ends belong to the range: with 0 to 3 a shade on word 3 is drawn, with 0 to 2 it is
    // not.
    std::int32_t first, last;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", -1, -1, 0, 0, 3, ""},
      {"shaded last", 3, -1, 0, 0, 3, "fill 214,100-250,136 p0 m1 c255\n"},
      {"shaded after", 3, -1, 0, 0, 2, ""},
      {"shaded before", 0, -1, 0, 1, 3, ""},
      {"struck last", -1, 3, 3, 1, 3, "line 214,117-249,117 w2\n"},
      {"struck after", -1, 3, 3, 1, 2, ""},
      {"a bit beyond the block lines", -1, 2, 8, 0, 3, ""},
  };
  for (const Case& c : cases) {
    FrameText frame;
    MakeFrame(frame, "一二三四");
    if (c.shaded >= 0) frame.GetWord(c.shaded)->SetShade(0, 0x0000FF);
    if (c.struck >= 0) frame.GetWord(c.struck)->SetBlockAttr(1 << c.blockBit);
    CallLog gdi;
    frame.DrawDecorations(gdi, 0, 0, c.first, c.last);
    EXPECT_EQ(gdi.log, c.expected) << c.name;
  }
}

TEST(FrameTextDrawTest, HyphensAreDrawnWithTheirOwnersOnly) {
  FrameText frame;
  frame.SetRect(0, 0, 1000, 1000);
  ASSERT_TRUE(frame.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  LayOut(frame);
  // The hyphen belongs to word 0, the "a", and is put at x 500, far from both letters, so its
  // position in the log identifies it.
  auto* hyphen = new FrameAdditionalWord(*frame.GetWord(0), 0);
  hyphen->SetPosition(500, 0);
  ASSERT_TRUE(frame.AddPending(hyphen));
  // An added word is only pending until this commit, so it must come before the drawing that is to
  // show the hyphen.
  ASSERT_TRUE(frame.CommitPending());
  for (const std::int32_t first : {0, 1}) {
    CallLog gdi;
    frame.Draw(gdi, 0, 0, first, 1, false);
    EXPECT_EQ(Count(gdi.log, "char 500,0 -"), first == 0 ? 1 : 0) << gdi.log;
    // From word 0 the log holds a, b and the hyphen, three characters. From word 1 it holds b
    // alone, because the hyphen's owner is outside the range.
    EXPECT_EQ(Count(gdi.log, "char "), first == 0 ? 3 : 1) << gdi.log;
  }
}

/// The page record of the frame drawn on the page recorder, which prints.
std::string Recorded(FrameText* frame) {
  Memory stream;
  ZVGDI recorder;
  EXPECT_TRUE(recorder.Open(&stream));
  // Without a frame the result is the record of an empty page. It serves as the baseline, so no
  // test has to assume that such a record has no bytes.
  if (frame != nullptr) frame->Draw(recorder, 0, 0, 0, frame->GetCount() - 1, false);
  // The recorder is closed before the stream is read, so the bytes compared are those of a
  // finished page.
  EXPECT_TRUE(recorder.Close());
  return MemoryBytes(stream);
}

TEST(FrameTextDrawTest, ANotPrintedFrameDrawsOnScreenOnly) {
  FrameText frame;
  MakeFrame(frame, "一二");
  frame.GetWord(0)->SetBlockAttr(1);
  frame.GetWord(1)->SetShade(0, 0x00FF00);
  const std::string nothing = Recorded(nullptr);
  // Shows first that this frame does leave something in the record. Without this check the
  // equality below would also hold for a frame that never draws.
  EXPECT_NE(Recorded(&frame), nothing);
  frame.SetNotPrinted(true);
  EXPECT_EQ(Recorded(&frame), nothing);
  CallLog screen;
  frame.Draw(screen, 0, 0, 0, 1, false);
  EXPECT_EQ(Count(screen.log, "char "), 2) << screen.log;
  EXPECT_EQ(Count(screen.log, "line "), 1) << screen.log;
}

TEST(FrameTextDrawTest, ABarcodeFrameRefusesATextLongerThanItsLimit) {
  struct Case {
    const char* name;
    std::string text;
    int type;
    // The return value and the drawing are judged apart: an empty text or a lone line end succeeds
    // without drawing, while a refused text returns false and must also leave the log empty.
    bool result;
    bool drawn;
  };
  // Builds a text of exactly the limit. The rows around it show that one more character is
  // refused, but a final line end does not count toward the limit.
  const std::string limit(FrameText::kMaxBarcodeText, 'A');
  const Case cases[] = {
      {"empty", "", 0, true, false},
      {"a line end only", "\n", 0, true, false},
      {"Code 39", "ZAVON-2026", 0, true, true},
      {"at the limit", limit, 0, true, true},
      {"at the limit and a final line end", limit + "\n", 0, true, true},
      {"one byte over", limit + "A", 0, false, false},
      {"far over", limit + limit, 0, false, false},
      {"EAN-13 of letters", "ABC", 1, false, false},
      {"no such type", "12345", 8, false, false},
  };
  for (const Case& c : cases) {
    FrameText frame;
    frame.SetRect(0, 0, 30000, 1500);
    ASSERT_TRUE(frame.InsertText(c.text.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    CallLog gdi;
    // For the empty text the count is 0, so the range passed is 0 to -1, which has to succeed as
    // well.
    EXPECT_EQ(frame.DrawBarcode(c.type, gdi, 0, 0, 0, frame.GetCount() - 1), c.result) << c.name;
    EXPECT_EQ(!gdi.log.empty(), c.drawn) << c.name;
  }
  // A range outside the words draws nothing and succeeds.
  FrameText frame;
  ASSERT_TRUE(frame.InsertText("123", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  CallLog gdi;
  EXPECT_TRUE(frame.DrawBarcode128(gdi, 0, 0, 5, 9));
  EXPECT_TRUE(gdi.log.empty());
}

// Each type, through its own member and through the type number, draws what the drawing
// interface's routine of that symbology draws into the frame's box moved by the offset.
TEST(FrameTextDrawTest, EachBarcodeTypeDrawsItsOwnSymbology) {
  using Member = bool (FrameText::*)(GDI&, int, int, std::int32_t, std::int32_t);
  using Routine = bool (*)(GDI&, int, int, int, int, const char*, int, int);
  struct Case {
    int type;
    Member member;
    const char* text;
    Routine routine;
  };
  const Case cases[] = {
      {0, &FrameText::DrawBarcode39, "A1-Z",
       [](GDI& g, int x, int y, int w, int h, const char* t, int size, int align) {
         // This routine takes one more flag than the others, so a lambda without captures fits it
         // to the common pointer type and passes false.
         return GDI::DrawBarcode39(g, x, y, w, h, t, size, false, align);
       }},
      {1, &FrameText::DrawBarcodeEan13, "590123412345", &GDI::DrawEAN13},
      {2, &FrameText::DrawBarcodeEan8, "5512345", &GDI::DrawEAN8},
      {3, &FrameText::DrawBarcodeUpcA, "003600029145", &GDI::DrawUPCA},
      {4, &FrameText::DrawBarcodeUpcE, "0123456", &GDI::DrawUPCE},
      {5, &FrameText::DrawBarcode25, "12345", &GDI::DrawInterleaved25},
      {6, &FrameText::DrawBarcodeCodabar, "40156", &GDI::DrawCodabar},
      {7, &FrameText::DrawBarcode128, "Ab 12", &GDI::DrawCode128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    FrameText frame;
    frame.SetRect(100, 50, 3100, 350);
    ASSERT_TRUE(frame.InsertText(c.text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    const std::int32_t last = frame.GetCount() - 1;
    CallLog direct, byMember, byType;
    // The expected call is made by hand: the box starts at 100 + 7 and 50 + 9 and measures 3000 by
    // 300, and the size comes from the first word, as the frame's default is not set here.
    ASSERT_TRUE(c.routine(direct, 107, 59, 3000, 300, c.text, frame.GetWord(0)->GetSize(), 0));
    EXPECT_TRUE((frame.*c.member)(byMember, 7, 9, 0, last));
    EXPECT_TRUE(frame.DrawBarcode(c.type, byType, 7, 9, 0, last));
    // Two empty logs would compare equal, so the reference must have drawn something before the
    // comparisons below mean anything.
    EXPECT_NE(direct.log, "");
    EXPECT_EQ(byMember.log, direct.log);
    EXPECT_EQ(byType.log, direct.log);
  }
}

TEST(FrameTextDrawTest, TheFrameOutlineDrawnTwiceIsGone) {
  platform::RasterDevice device(60, 40);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 60, 40);
  FrameText frame;
  frame.SetRect(10, 5, 50, 30);
  const auto pixels = [&device] {
    std::string p;
    // The picture is one string, row after row, so the pixel (x, y) is found at y * 60 + x. White
    // gives a dot, and other colours give a hash.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) p += device.GetPixel(x, y) == 0xFFFFFF ? '.' : '#';
    return p;
  };
  const std::string blank = pixels();
  frame.DrawFrameOutline(gdi);
  const std::string outlined = pixels();
  EXPECT_EQ(outlined[5 * 60 + 10], '#');   // a corner
  EXPECT_EQ(outlined[17 * 60 + 30], '.');  // inside
  // Takes the 41 pixels from x 10 to x 50 of row 5, the top edge with both corners. At least one
  // must still be white, which a solid line would not leave.
  const std::string top = outlined.substr(5 * 60 + 10, 41);
  EXPECT_NE(top.find('.'), std::string::npos) << "dotted, not solid: " << top;
  frame.DrawFrameOutline(gdi);
  // The second drawing must undo the first pixel by pixel, so the outline can be taken away
  // without repainting what lies under it. Painting a fixed colour twice would fail here.
  EXPECT_EQ(pixels(), blank);
}

}  // namespace frame_text_draw_test
