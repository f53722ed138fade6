// The text window on a real window: scroll bars that come and go with the lines, scrolling by
// bar message and by key, and the lines drawn from the top line at the indent.
#include <gtest/gtest.h>

#include <string>

#include "base/StringList.h"
#include "base/ui/TextWindow.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "render/FontTables.h"

namespace {

using namespace platform;

constexpr int kVisibleLines = 5;
constexpr int kWidth = 200;

class TextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureWindowApplication());
    ASSERT_TRUE(InitGraphics());
    lineHeight_ = TextWindow::LineHeight();
    ASSERT_GT(lineHeight_, 4);
    window_.Attr.X = 20;
    window_.Attr.Y = 20;
    window_.Attr.W = kWidth;
    window_.Attr.H = kVisibleLines * lineHeight_;
    ASSERT_TRUE(window_.Create());
    platform::PumpMessages();
  }

  void AddNumberedLines(int count) {
    StringList texts;
    for (int i = 0; i < count; ++i) ASSERT_TRUE(texts.Add(("line " + std::to_string(i)).c_str()));
    window_.AddLines(texts);
  }

  int Top() const {
    int offset = 0, top = 0;
    window_.GetScrollPosition(offset, top);
    return top;
  }
  int Offset() const {
    int offset = 0, top = 0;
    window_.GetScrollPosition(offset, top);
    return offset;
  }
  int VisibleLines() const {
    const Rect client = window_.GetClientRect();
    return (client.bottom - client.top) / lineHeight_;
  }
  int RangeMax(int bar) const {
    int min = 0, max = 0;
    window_.GetScrollRange(bar, min, max);
    return max;
  }
  void Key(KeyCode code) { window_.FeedKey(0, 1, code); }

  // Whether anything dark was drawn in the rectangle of the backing store.
  bool HasInk(int left, int top, int right, int bottom) const {
    const BackingStore* store = window_.GetBackingStore();
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if ((store->GetPixel(x, y) & 0xFF) < 0x80) return true;
      }
    }
    return false;
  }
  bool LineHasInk(int row) const {
    const Rect client = window_.GetClientRect();
    return HasInk(0, row * lineHeight_, client.right, (row + 1) * lineHeight_);
  }

  int lineHeight_ = 0;
  TextWindow window_{nullptr, "Lines"};
};

TEST_F(TextWindowTest, BarsAppearAtTheRefreshAfterAddingAndGoWithTheLines) {
  EXPECT_EQ(window_.GetBarFlags(), 0);
  for (int i = 0; i < 8; ++i) window_.AddLine("text");
  EXPECT_EQ(window_.GetBarFlags(), 0);  // adding does not refresh
  window_.AddLine("\nonly refreshes");
  EXPECT_EQ(window_.GetLineCount(), 8);
  EXPECT_EQ(window_.GetBarFlags(), TextWindow::kVerticalBar);
  EXPECT_NE(window_.GetStyle() & WS_VSCROLL, 0u);
  EXPECT_EQ(window_.GetStyle() & WS_HSCROLL, 0u);
  EXPECT_EQ(RangeMax(SB_VERT), 8 - VisibleLines() + 1);

  window_.AddLine(std::string(100, 'x').c_str());  // wider than the window
  window_.UpdateScrollBars();
  EXPECT_EQ(window_.GetBarFlags(), TextWindow::kVerticalBar | TextWindow::kHorizontalBar);
  Key(kVirtualKey + VK_DOWN);
  Key(kVirtualKey + VK_RIGHT);

  window_.ClearLines();
  EXPECT_EQ(window_.GetBarFlags(), 0);
  EXPECT_EQ(window_.GetStyle() & (WS_VSCROLL | WS_HSCROLL), 0u);
  EXPECT_EQ(Top(), 0);
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(window_.GetLineCount(), 0);
}

TEST_F(TextWindowTest, RangesCountTheClientAreaThatTheBarsLeave) {
  AddNumberedLines(3);
  window_.AddLine(std::string(100, 'x').c_str());
  window_.AddLine("y");
  window_.AddLine("z");
  window_.UpdateScrollBars();
  // The bars change the client area at once, so the ranges fit it without waiting for the
  // platform's layout.
  const int visible = VisibleLines();
  const int width = window_.GetClientRect().right;
  platform::PumpMessages();
  EXPECT_EQ(VisibleLines(), visible);
  EXPECT_EQ(window_.GetClientRect().right, width);
  EXPECT_EQ(RangeMax(SB_VERT), 6 - visible + 1);
  EXPECT_EQ(RangeMax(SB_HORZ), 100 * lineHeight_ / 2 - width);
}

struct ScrollStep {
  const char* name;
  unsigned message;  // 0: a key
  unsigned code;     // the key code, or the scroll code with the thumb in the high word
  int top;
};

TEST_F(TextWindowTest, KeysAndBarMessagesScrollTheLinesWithinTheRange) {
  AddNumberedLines(20);
  const int visible = VisibleLines();
  const int last = 20 - visible + 1;
  const int page = visible - 1;
  const ScrollStep steps[] = {
      {"down", 0, kVirtualKey + VK_DOWN, 1},
      {"page down", 0, kVirtualKey + VK_NEXT, 1 + page},
      {"ctrl end", 0, kCtrlKey + kVirtualKey + VK_END, last},
      {"down at the end", 0, kVirtualKey + VK_DOWN, last},
      {"page down at the end", WM_VSCROLL, SB_PAGEDOWN, last},
      {"up", 0, kVirtualKey + VK_UP, last - 1},
      {"page up", 0, kVirtualKey + VK_PRIOR, last - 1 - page},
      {"thumb", WM_VSCROLL, SB_THUMBPOSITION | 7u << 16, 7},
      {"thumb beyond", WM_VSCROLL, SB_THUMBTRACK | 100u << 16, last},
      {"line up", WM_VSCROLL, SB_LINEUP, last - 1},
      {"ctrl home", 0, kCtrlKey + kVirtualKey + VK_HOME, 0},
      {"up at the top", 0, kVirtualKey + VK_UP, 0},
      {"other key", 0, 'A', 0},
  };
  for (const ScrollStep& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.message == 0) {
      Key(static_cast<KeyCode>(step.code));
    } else {
      window_.SendMessage(step.message, step.code);
    }
    EXPECT_EQ(Top(), step.top);
    EXPECT_EQ(window_.GetScrollPos(SB_VERT), step.top);
  }
}

TEST_F(TextWindowTest, HorizontalKeysMoveByHalfALineAndHalfTheWidth) {
  window_.AddLine(std::string(100, 'x').c_str());
  window_.UpdateScrollBars();
  ASSERT_EQ(window_.GetBarFlags(), TextWindow::kHorizontalBar);
  const int line = lineHeight_ / 2;
  const int page = window_.GetClientRect().right / 2;
  const int end = RangeMax(SB_HORZ);
  Key(kVirtualKey + VK_RIGHT);
  EXPECT_EQ(Offset(), line);
  Key(kCtrlKey + kVirtualKey + VK_RIGHT);
  EXPECT_EQ(Offset(), line + page);
  Key(kVirtualKey + VK_END);
  EXPECT_EQ(Offset(), end);
  Key(kCtrlKey + kVirtualKey + VK_LEFT);
  EXPECT_EQ(Offset(), end - page);
  Key(kVirtualKey + VK_HOME);
  EXPECT_EQ(Offset(), 0);
  Key(kVirtualKey + VK_LEFT);
  EXPECT_EQ(Offset(), 0);
  Key(kVirtualKey + VK_DOWN);  // no vertical bar: nothing
  EXPECT_EQ(Top(), 0);
}

TEST_F(TextWindowTest, LinesAreDrawnFromTheTopLineAtTheIndent) {
  window_.AddLine("MMMM");
  window_.AddLine("");
  for (int i = 0; i < 8; ++i) window_.AddLine("MMMM");
  window_.UpdateScrollBars();
  window_.UpdateWindow();
  EXPECT_TRUE(LineHasInk(0));
  EXPECT_FALSE(LineHasInk(1));
  EXPECT_TRUE(LineHasInk(2));

  Key(kVirtualKey + VK_DOWN);
  window_.UpdateWindow();
  EXPECT_FALSE(LineHasInk(0));
  EXPECT_TRUE(LineHasInk(1));

  window_.SetIndent(60);
  window_.UpdateWindow();
  EXPECT_FALSE(HasInk(0, 0, 60, lineHeight_ * 3));
  EXPECT_TRUE(HasInk(60, lineHeight_, 100, lineHeight_ * 2));
}

TEST_F(TextWindowTest, AMinimisedWindowKeepsItsBarsUntilRestored) {
  for (int i = 0; i < 20; ++i) window_.AddLine("text");
  window_.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(window_.GetBarFlags(), 0);
  const Rect client = window_.GetClientRect();
  window_.SendMessage(WM_SIZE, SIZE_RESTORED, MakeLParam(client.right, client.bottom));
  EXPECT_EQ(window_.GetBarFlags(), TextWindow::kVerticalBar);
}

TEST_F(TextWindowTest, AResizedWindowKeepsItsScrollPositionOnTheThumb) {
  AddNumberedLines(20);
  window_.SendMessage(WM_VSCROLL, SB_THUMBPOSITION | 3u << 16);
  const Rect place = window_.GetWindowRect();
  window_.MoveWindow(place.left, place.top, place.right - place.left,
                     place.bottom - place.top + 2 * lineHeight_);
  platform::PumpMessages();
  EXPECT_EQ(RangeMax(SB_VERT), 20 - VisibleLines() + 1);
  EXPECT_EQ(window_.GetScrollPos(SB_VERT), 3);
  EXPECT_EQ(Top(), 3);
}

TEST_F(TextWindowTest, LinesReadBackByIndex) {
  window_.AddLine("first");
  window_.AddLine(nullptr);
  window_.AddLine("second");
  EXPECT_EQ(window_.GetLineCount(), 2);
  EXPECT_STREQ(window_.GetLine(1), "second");
  EXPECT_STREQ(window_.GetLine(2), "");
  EXPECT_STREQ(window_.GetLine(-1), "");
  EXPECT_STREQ(window_.GetLines().GetAt(0), "first");
}

}  // namespace
