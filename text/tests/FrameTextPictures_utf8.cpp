// Frame texts drawn on the raster device and compared with golden pictures (text/tests/data,
// written afresh when ZV_UPDATE_GOLDEN is set: look at them before committing), and drawn
// into a PDF file whose text poppler's pdftotext reads back line by line. The file compiles
// without the Big5 execution charset, so the frames' texts are written as Big5 bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/tests/FrameTextLines.h"

namespace {

using frametext_test::LayOut;

/// The face names of the test fonts in Big5: a Ming face and Arial.
const char* const kMing = "\xB2\xD3\xA9\xFA\xC5\xE9";

class FrameTextPictures : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace(kMing), WesternFace("Arial")}));
  }
};

void ExpectGolden(const platform::RasterDevice& device, const std::string& name) {
  platform::test::ExpectGoldenPicture(device, ZV_TEST_DATA, name);
}

/// Four lines of eight characters, each line a group of decorations (one dot a unit).
///   line 1: underline | double underline, the two words in the middle shaded
///   line 2: overline | strike-through with a smaller character
///   line 3: double strike-through | book-title mark
///   line 4: inverse text | box
void DecoratedFrame(FrameText& frame, int direction) {
  frame.SetDirection(direction);
  if (frame.IsHorizontal()) {
    frame.SetRect(20, 20, 350, 300);
  } else {
    frame.SetRect(20, 20, 300, 350);
  }
  frame.SetDefaultSize(36);
  frame.SetLineAlign(FrameTextWord::kRagged);
  frame.SetLineSpacing(30);
  // 32 characters: the numerals one to ten, then the year characters repeated.
  const char* text =
      "\xA4\x40\xA4\x47\xA4\x54\xA5\x7C\xA4\xAD\xA4\xBB\xA4\x43\xA4\x4B"
      "\xA4\x45\xA4\x51\xA4\xA4\xA4\xE5\xA6\x72\xA6\x7E\xA4\xEB\xA4\xE9"
      "\xA4\x40\xA4\x47\xA4\x54\xA5\x7C\xA4\xAD\xA4\xBB\xA4\x43\xA4\x4B"
      "\xA4\x45\xA4\x51\xA4\xA4\xA4\xE5\xA6\x72\xA6\x7E\xA4\xEB\xA4\xE9";
  ASSERT_TRUE(frame.InsertText(text, 0, true, direction, 0, 0, BaseWord::kNoShadeColor));
  LayOut(frame);
  ASSERT_EQ(frame.GetCount(), 32);
  const int attrs[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
  for (std::int32_t i = 0; i < 32; ++i) frame.GetWord(i)->SetBlockAttr(attrs[i / 4]);
  frame.GetWord(3)->SetShade(0, 0xC0C0C0);
  frame.GetWord(4)->SetShade(0, 0xC0C0C0);
  frame.GetWord(13)->SetCurrentSize(28);
}

TEST_F(FrameTextPictures, DecorationsAndInverseTextInEachKindOfDirection) {
  const std::pair<int, const char*> cases[] = {{FrameText::kLeftToRight, "decorations_0.png"},
                                               {FrameText::kVertical, "decorations_2.png"},
                                               {FrameText::kBottomToTop, "decorations_4.png"}};
  for (const auto& [direction, name] : cases) {
    SCOPED_TRACE(name);
    FrameText frame;
    DecoratedFrame(frame, direction);
    platform::RasterDevice device(380, 380);
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 380, 380);
    frame.Draw(gdi, 0, 0, 0, frame.GetCount() - 1, false);
    ExpectGolden(device, name);
  }
}

TEST_F(FrameTextPictures, ABarcodeFrameDrawsItsTextAsBars) {
  FrameText frame;
  frame.SetRect(20, 20, 380, 160);
  frame.SetDefaultSize(30);
  ASSERT_TRUE(frame.InsertText("ZAVON-2026", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  frame.SetLineAlignAt(0, 4);  // centred: the characters centred under the bars
  platform::RasterDevice device(400, 180);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 400, 180);
  ASSERT_TRUE(frame.DrawBarcode39(gdi, 0, 0, 0, frame.GetCount() - 1));
  ExpectGolden(device, "barcode_frame.png");
}

/// The lines of a text without blanks, empty lines left out.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text + "\n") {
    if (c == '\n' || c == '\f') {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else if (c != ' ' && c != '\r' && c != '\t') {
      line += c;
    }
  }
  return lines;
}

TEST_F(FrameTextPictures, PdftotextReadsTheLinesInOrder) {
  if (!platform::test::OnPath("pdftotext"))
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // Each character in Big5 and in UTF-8: a line that wraps, a paragraph end, a short line.
  struct Piece {
    const char* big5;
    const char* utf8;
  };
  const Piece pieces[] = {
      {"\xA4\xA4", "中"}, {"\xA4\xE5", "文"}, {"\xA6\x72", "字"}, {"\xA4\x40", "一"},
      {"\xA4\x47", "二"}, {"\xA4\x54", "三"}, {"\xA5\x7C", "四"}, {"\xA4\xAD", "五"},
      {"\xA4\xBB", "六"}, {"\xA4\x43", "七"}, {"\xA4\x4B", "八"}, {"\xA4\x45", "九"},
      {"\xA4\x51", "十"}, {"Z", "Z"},         {"a", "a"},         {"v", "v"},
      {"o", "o"},         {"n", "n"},         {" ", ""},          {"2", "2"},
      {"0", "0"},         {"2", "2"},         {"6", "6"},         {"\r", ""},
      {"\xA6\x7E", "年"}, {"\xA4\xEB", "月"}, {"\xA4\xE9", "日"},
  };
  std::string text;
  for (const Piece& piece : pieces) text += piece.big5;
  FrameText frame;
  frame.SetRect(100, 100, 900, 1500);
  frame.SetDefaultSize(50);
  frame.SetLineAlign(FrameTextWord::kRagged);
  ASSERT_TRUE(frame.InsertText(text.c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  ASSERT_EQ(frame.GetCount(), static_cast<std::int32_t>(std::size(pieces)));
  LayOut(frame);
  // The laid-out lines, as the marks of their first words say.
  std::vector<std::string> expected;
  for (std::int32_t i = 0; i < frame.GetCount(); ++i) {
    if (i == 0 || frame.LineStart(i) == i) expected.emplace_back();
    expected.back() += pieces[i].utf8;
  }
  ASSERT_GE(expected.size(), 3u) << "the first line wraps";

  platform::test::TempDir dir;
  platform::PdfDevice pdf(600);
  ASSERT_TRUE(pdf.StartDocument(dir / "frame.pdf", "frame"));
  ASSERT_TRUE(pdf.StartPage({2400, 3600}));
  const float scale = 600.0f / 254.0f;
  GDI gdi(&pdf, 0, 0, scale, scale, 0, 0, 1000, 1600);
  gdi.SetScreen(false);
  frame.Draw(gdi, 0, 0, 0, frame.GetCount() - 1, false);
  ASSERT_TRUE(pdf.EndDocument());
  ASSERT_EQ(platform::test::RunTool({"pdftotext", dir / "frame.pdf", dir / "frame.txt"}), 0);
  EXPECT_EQ(Lines(platform::test::ReadWholeFile(dir / "frame.txt")), expected);
}

}  // namespace
