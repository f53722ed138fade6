// Renders an MDI frame with two document windows and a status bar offscreen; on request
// (the screenshots target) into a PNG file for a person to look at.
#include <QPixmap>
#include <QString>

#include "platform/ui/IconResourceTable.h"
#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/Screenshots.h"

namespace platform {
namespace {

// A drawn page: grey around a white sheet with a few lines of "text".
class PageView : public TWindow {
 public:
  PageView() : TWindow(nullptr, "Page") { Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL; }
  // Painted back to front: the grey covers the whole client area first, and the sheet and its bars
  // go over it.
  void Paint(DrawDevice& dc, bool, const Rect&) override {
    const Rect client = GetClientRect();
    dc.FillRect(client, Brush{BrushStyle::Solid, Rgb(128, 128, 128), 0, {}});
    dc.FillRect(Rect{16, 8, client.right - 16, client.bottom}, Brush{});
    // Bars are 6 pixels high and start 18 apart. With a client bottom of 100 they start at 30, 48,
    // 66 and 84; the last ends at 90, clear of the edge.
    for (int y = 30; y < client.bottom - 10; y += 18) {
      dc.FillRect(Rect{32, y, client.right - 48, y + 6},
                  Brush{BrushStyle::Solid, Rgb(60, 60, 60), 0, {}});
    }
  }
};

class MdiScreenshotTest : public test::UiTest {};

TEST_F(MdiScreenshotTest, AFrameWithTwoDocumentWindowsAndItsStatusBar) {
  std::string error;
  // The frame and the children below name menu 1 and icon 2 by number, so both are registered
  // first.
  ASSERT_TRUE(MenuResourceTable::Register(
      "menu 1\npopup \"&File\"\nitem 1 \"&Open\"\nend\npopup \"&Window\"\nitem 24361 \"&Cascade\"\n"
      "end\nkey Shift+F5 24361\n",
      error));
  ASSERT_TRUE(IconResourceTable::Register(
      2,
      "/* XPM */\nstatic const char *icon[] = {\"4 4 2 1\", \". c #FFFFFF\", \"# c #2050A0\", "
      "\"####\", \"#..#\", \"#..#\", \"####\"};\n",
      error));
  auto* client = new TMDIClient;
  TDecoratedMDIFrame frame("Zavon", 1, *client);
  frame.Attr.W = 640;
  frame.Attr.H = 420;
  auto bar = std::make_unique<TStatusBar>();
  // Makes fields 0 to 3; field 2 is given no text and shows as an empty field.
  for (const int chars : {6, 4, 6, 4}) bar->InsertTextGadget(chars);
  bar->SetText("Ready");
  bar->SetGadgetText(0, "Page 1");
  bar->SetGadgetText(1, "1/3");
  bar->SetGadgetText(3, "INS");
  // The bar is moved into the frame, so its fields are filled before this line; `bar` is null
  // after it.
  frame.InsertStatusBar(std::move(bar));
  ASSERT_TRUE(frame.Create());
  for (const char* title : {"[doc] first", "[doc] second"}) {
    auto* child = new TMDIChild(*client, title, new PageView);
    child->SetIcon(2);
    ASSERT_TRUE(child->Create());
  }
  // Tiled once both children exist, so that neither hides the other in the picture.
  client->TileChildren();
  const QPixmap shot = test::OuterWidget(frame)->grab();
  EXPECT_GT(shot.height(), 400);
  const std::string path = testsupport::ScreenshotPath("mdi-frame.png");
  // An empty path means no picture is wanted; the test has still built and rendered the frame.
  if (!path.empty()) {
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
  }
}

}  // namespace
}  // namespace platform
