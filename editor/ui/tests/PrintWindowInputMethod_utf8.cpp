// The input method's caret rectangle follows the page view's cursor box: where the box is
// drawn on the screen, through moves, size changes and scrolling.
#include <vector>

#include "editor/ui/tests/PageViewFixture.h"

namespace editor_test {
namespace {

class PrintWindowInputMethodTest : public PageViewTest {
 protected:
  /// The client pixels the shown cursor box inverts, as a rectangle.
  QRect BoxOnScreen() {
    view->HideCursorBox();
    const std::vector<platform::Colour> page = Pixels(*view);
    view->ShowCursorBox();
    const std::vector<platform::Colour> boxed = Pixels(*view);
    const int width = view->GetBackingStore()->Caps().width;
    QRect box;
    for (std::size_t i = 0; i < page.size(); ++i) {
      if (page[i] == boxed[i]) continue;
      const int x = static_cast<int>(i) % width;
      const int y = static_cast<int>(i) / width;
      box |= QRect(x, y, 1, 1);
    }
    return box;
  }

  QRect Answered() const {
    return platform::test::ClientWidget(*view)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  }
};

TEST_F(PrintWindowInputMethodTest, TheCaretRectangleIsWhereTheCursorBoxIsDrawn) {
  view->SetZoomMode(PageViewport::kActualSize);
  Settle();
  view->SetCursorBoxShape(1);
  struct Step {
    const char* name;
    int x, y, width, height;
    int scrollX, scrollY;
  };
  const Step steps[] = {
      {"placed", 300, 300, 20, 50, 0, 0},
      {"moved", 420, 180, 20, 50, 0, 0},
      {"widened", 420, 180, 60, 40, 0, 0},
      {"scrolled", 420, 180, 60, 40, 100, 60},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    view->MoveCursorBox(s.x, s.y);
    view->SizeCursorBox(s.width, s.height);
    view->ScrollTo(s.scrollX, s.scrollY);
    Settle();
    const QRect drawn = BoxOnScreen();
    ASSERT_FALSE(drawn.isEmpty());
    // The box is drawn with both edges inclusive; the answer may end one pixel further.
    EXPECT_EQ(Answered().topLeft(), drawn.topLeft());
    EXPECT_LE(std::abs(Answered().right() - drawn.right()), 1);
    EXPECT_LE(std::abs(Answered().bottom() - drawn.bottom()), 1);
  }
}

}  // namespace
}  // namespace editor_test
