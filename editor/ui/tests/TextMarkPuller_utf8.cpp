// Marking text by dragging over a row of letters on a page view: a plain click marks nothing,
// a drag selects from the anchor to the word under the pointer, leaving the last word for the
// space beyond it starts marking too, and a pointer below the page area scrolls the view down
// by a quarter of what it shows on each move.
#include <cstdint>

#include "editor/ui/TextMarkPuller.h"
#include "editor/ui/tests/PageViewFixture.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

constexpr int kPitch = 50;  // a letter of size 100 advances 50 units
constexpr int kLeft = 100;
constexpr int kTop = 300;

class TextMarkPullerTest : public PageViewTest {
 protected:
  void SetUp() override {
    PageViewTest::SetUp();
    view->SetZoomMode(PageViewport::kActualSize);
    Settle();
    stream.SetDefaultSize(100);
    ASSERT_TRUE(stream.InsertText("abcdefghij", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    for (std::int32_t i = 0; i < stream.GetCount(); ++i)
      stream.GetWord(i)->SetPosition(kLeft + i * kPitch, kTop);
  }

  /// The page-area pixel over the middle of letter i.
  int WordX(int i) const { return view->ToDeviceX(kLeft + i * kPitch + kPitch / 2); }
  int WordY() const { return view->ToDeviceY(kTop + 50); }

  TextMarkPuller* Start(int word) {
    return new TextMarkPuller(view, &stream, nullptr, WordX(word), WordY(), 0,
                              stream.GetCount() - 1, 0, stream.GetCount() - 1, nullptr);
  }

  BaseTextStream stream;
};

TEST_F(TextMarkPullerTest, AClickMarksNothingAndADragMarksFromTheAnchor) {
  TextMarkPuller* click = Start(2);
  EXPECT_TRUE(click->AddPoint(WordX(2), WordY()));
  EXPECT_FALSE(click->IsMarking());
  int count = 0;
  const int* xs = nullptr;
  const int* ys = nullptr;
  click->GetPoints(count, xs, ys);
  EXPECT_EQ(count, 1);
  delete click;
  EXPECT_FALSE(stream.HasSelection());

  const std::vector<platform::Colour> page = Pixels(*view);
  TextMarkPuller* drag = Start(1);
  drag->Move(WordX(5), WordY());
  EXPECT_TRUE(drag->AddPoint(WordX(5), WordY()));
  EXPECT_TRUE(drag->IsMarking());
  delete drag;
  ASSERT_TRUE(stream.HasSelection());
  std::int32_t start = 0, end = 0;
  stream.GetSelection(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 5);
  EXPECT_NE(Pixels(*view), page) << "the marked words are shown inverted";
}

TEST_F(TextMarkPullerTest, LeavingTheLastWordForTheSpaceBeyondStartsMarking) {
  TextMarkPuller* drag = Start(9);
  drag->Move(WordX(9) + 40, WordY());  // past the last letter: still word 9, off it
  EXPECT_TRUE(drag->IsMarking());
  EXPECT_EQ(drag->GetEnd(), 9);
  delete drag;
}

TEST_F(TextMarkPullerTest, APointerBelowTheAreaScrollsDownAQuarterPerMove) {
  TextMarkPuller* drag = Start(0);
  int x0, y0, x1, y1;
  view->GetVisibleArea(x0, y0, x1, y1);
  const int quarter = (y1 - y0) / 4;
  int ax, ay, w, h;
  view->GetClientArea(ax, ay, w, h);
  drag->Move(WordX(3), h + 20);
  int nx0, ny0, nx1, ny1;
  view->GetVisibleArea(nx0, ny0, nx1, ny1);
  EXPECT_EQ(ny0, y0 + quarter);
  EXPECT_EQ(nx0, x0);
  drag->Move(WordX(3), h + 20);
  view->GetVisibleArea(nx0, ny0, nx1, ny1);
  EXPECT_EQ(ny0, y0 + 2 * quarter);
  delete drag;
}

}  // namespace
}  // namespace editor_test
