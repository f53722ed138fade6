// Renders a text window with Chinese and Latin lines in its floating frame offscreen (on
// request into a PNG file for a person to look at); checks the frame's caption and style.
#include <string>

#include "base/ui/FloatingFrame.h"
#include "base/ui/TextWindow.h"
#include "platform/Big5.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowSnapshot.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "render/FontTables.h"
#include "testsupport/Screenshots.h"

namespace {

using namespace platform;

class TextWindowScreenshotTest : public test::UiTest {};

TEST_F(TextWindowScreenshotTest, ATextWindowInItsFloatingFrame) {
  ASSERT_TRUE(InitGraphics());
  const std::string title =
      Utf8ToBig5("\xE7\x89\xB9\xE6\xAE\x8A\xE7\xAC\xA6\xE8\x99\x9F");  // 特殊符號
  auto* window = new TextWindow(nullptr, title.c_str());
  window->Attr.W = 260;
  window->Attr.H = 6 * TextWindow::LineHeight();
  const char* const lines[] = {
      "\xE4\xB8\xAD\xE6\x96\x87\xE5\x85\xAC\xE6\x96\x87 Zavon",  // 中文公文
      "0123456789 ABCDEFG abcdefg",
      // （一）「標題」
      "\xEF\xBC\x88\xE4\xB8\x80\xEF\xBC\x89\xE3\x80\x8C\xE6\xA8\x99\xE9\xA1\x8C\xE3\x80\x8D",
      "",
      "The quick brown fox jumps over the lazy dog, and keeps on running past the edge",
      "\xE7\xAC\xAC\xE5\x85\xAD\xE8\xA1\x8C",  // 第六行
      "line 7",
      "line 8",
  };
  for (const char* line : lines) window->AddLine(Utf8ToBig5(line).c_str());
  window->SetIndent(4);

  FloatingFrame frame(nullptr, window, 40, 40);
  EXPECT_EQ(frame.GetWindowText(), title);
  EXPECT_EQ(frame.Attr.Style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
  EXPECT_EQ(frame.Attr.Style & (WS_THICKFRAME | WS_BORDER | WS_VISIBLE),
            unsigned{WS_THICKFRAME | WS_BORDER | WS_VISIBLE});
  ASSERT_TRUE(frame.Create());
  PumpMessages();
  window->UpdateWindow();
  EXPECT_EQ(window->GetBarFlags(), TextWindow::kHorizontalBar | TextWindow::kVerticalBar);

  EXPECT_GE(test::OuterWidget(frame)->width(), 260);
  const std::string path = testsupport::ScreenshotPath("text-window.png");
  if (!path.empty()) {
    EXPECT_TRUE(SaveWindowSnapshot(frame, path.c_str()));
  }
}

}  // namespace
