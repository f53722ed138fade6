// A text along an arc and along a slanted line drawn on the raster device, compared with a
// golden picture (content/tests/data, written afresh when ZV_UPDATE_GOLDEN is set: look at it
// before committing). The file compiles without the Big5 execution charset, so the texts are
// written as Big5 bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/ConnectGraph.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"

namespace {

/// The face name of the Ming test font in Big5.
const char* const kMing = "\xB2\xD3\xA9\xFA\xC5\xE9";

class LineTextPicture : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace(kMing), WesternFace("Arial")}));
  }
};

void ExpectGolden(const platform::RasterDevice& device, const std::string& name) {
  platform::test::ExpectGoldenPicture(device, ZV_TEST_DATA, name);
}

/// A figure of one piece with a text of size 32 along it.
LineText& FigureWithText(GroupGraph& figure, BaseGraph* piece, const char* chars) {
  auto* chain = new ConnectGraph(&figure);
  static_cast<void>(chain->AppendPiece(piece, nullptr));
  static_cast<void>(figure.AddChain(chain, nullptr));
  auto* text = new LineText(&figure);
  figure.SetLineText(text);
  text->SetDefaultSize(32);
  EXPECT_TRUE(text->InsertText(chars, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  return *text;
}

// An upper arc with seven characters centred along it, a slanted line with characters and
// letters running from its end backward, the letters' cells shifted so that each letter's
// advance sits on the line.
TEST_F(LineTextPicture, TextsAlongAnArcAndBackwardAlongASlantedLine) {
  GroupGraph arc;
  LineText& seal =
      FigureWithText(arc, new GraphCircleCurve(200, 220, 150, 180, 360, nullptr, 1, 0, 0),
                     "\xA4\xA4\xB5\xD8\xA5\xC1\xB0\xEA\xAC\x46\xA9\xB2");  // 中華民國政府
  seal.SetLineAlign(LineText::kAlignCentre);
  seal.SetCharSpacing(8);
  seal.SetLeadCount(1);
  seal.SetTailCount(1);
  static_cast<void>(seal.LayoutAlongPath(nullptr));

  GroupGraph line;
  auto* piece = new GraphLine(40, 380, 360, 260, nullptr, 1, 0, 0);
  LineText& slanted = FigureWithText(line, piece, "\xA4\xBD\xA4\xE5 Big5");  // 公文 Big5
  slanted.SetDirection(1);
  slanted.SetRotationMode(LineText::kAlongPath);
  static_cast<void>(slanted.LayoutAlongPath(nullptr));

  platform::RasterDevice device(400, 400);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 400, 400);
  arc.Draw(gdi, 0, 0);
  line.Draw(gdi, 0, 0);
  ExpectGolden(device, "line_text.png");
}

}  // namespace
