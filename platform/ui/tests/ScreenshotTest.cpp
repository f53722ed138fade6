// Renders a dialog of the system's resources and a drawn window with a menu and scroll bars
// offscreen; on request (the screenshots target) into PNG files for a person to look at.
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/Screenshots.h"

namespace platform {
namespace {

// Saves the picture when pictures are asked for.
void Save(const QPixmap& shot, const char* name) {
  const std::string path = testsupport::ScreenshotPath(name);
  if (!path.empty()) {
    EXPECT_TRUE(shot.save(QString::fromStdString(path)));
  }
}

std::string ReadSource(const char* path) {
  QFile file(QStringLiteral(ZV_SOURCE_DIR "/") + QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// A drawn client: a page-like white sheet with a frame, a grey band and a blue ellipse.
class SheetWindow : public TWindow {
 public:
  SheetWindow() : TWindow(nullptr, "Sheet") {
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
    Attr.W = 320;
    Attr.H = 200;
  }
  void Paint(DrawDevice& dc, bool, const Rect&) override {
    const Rect client = GetClientRect();
    dc.FillRect(client, Brush{BrushStyle::Solid, Rgb(128, 128, 128), 0, {}});
    dc.FillRect(Rect{20, 10, client.right - 20, client.bottom}, Brush{});
    dc.SetPen(Pen{PenStyle::Solid, 1, 0});
    dc.SetBrush(Brush{BrushStyle::Null, 0, 0, {}});
    dc.Rectangle(Rect{40, 30, client.right - 40, client.bottom - 20});
    dc.SetBrush(Brush{BrushStyle::Solid, Rgb(0, 0, 255), 0, {}});
    dc.Ellipse(Rect{60, 50, 140, 110});
    dc.TextOut(Point{160, 60}, "Zavon 12345");
  }
};

class ScreenshotTest : public test::UiTest {};

TEST_F(ScreenshotTest, APromptDialogAndAFrameWithADrawnClient) {
  std::string error;
  ASSERT_TRUE(DialogResourceTable::Register(ReadSource("resources/dialogs/111.dlg"), error))
      << error;
  QPixmap dialogShot;
  TDialog::SetExecuteHook([&](TDialog& dialog) {
    // "Save the changes of this document?" in Big5.
    dialog.SetDlgItemText(
        502, "\xAC\x4F\xA7\x5F\xC0\x78\xA6\x73\xA4\xE5\xA5\xF3\xAA\xBA\xC5\xDC\xA7\xF3\xA1\x48");
    test::OuterWidget(dialog)->adjustSize();
    dialogShot = test::OuterWidget(dialog)->grab();
    dialog.EndDialog(IDCANCEL);
  });
  TDialog prompt(nullptr, 111);
  EXPECT_EQ(prompt.Execute(), IDCANCEL);
  TDialog::SetExecuteHook({});
  ASSERT_FALSE(dialogShot.isNull());
  Save(dialogShot, "dialog-111.png");

  auto* sheet = new SheetWindow;
  TFrameWindow frame(nullptr, "Zavon", sheet, true);
  auto file = std::make_unique<TMenu>();
  file->AppendItem(1, "&Open\tCtrl+O");
  auto bar = std::make_unique<TMenu>();
  bar->AppendPopup("&File", std::move(file));
  bar->AppendPopup("&Edit", std::make_unique<TMenu>());
  frame.AssignMenu(std::move(bar));
  ASSERT_TRUE(frame.Create());
  sheet->SetScrollRange(SB_VERT, 0, 10);
  sheet->SetScrollPos(SB_VERT, 3);
  sheet->UpdateWindow();
  const QPixmap windowShot = test::OuterWidget(frame)->grab();
  Save(windowShot, "window.png");
  EXPECT_GT(windowShot.height(), 200);
}

}  // namespace
}  // namespace platform
