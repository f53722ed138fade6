// A drawn window on a real X server: every paint of an area reaches the screen, each time the
// same area is painted again, with the program idle in between (Qt hands the server the
// pixels in memory both share). The screen is read back from the X server. Run under
// xvfb-run; without a display the test skips itself.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/tests/DesktopToolSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

// Fills its client area with one colour, and a band across it with another.
class BandWindow : public test::RecordingWindow {
 public:
  BandWindow() : RecordingWindow({}) {}

  void Paint(DrawDevice& dc, bool, const Rect&) override {
    dc.FillRect(GetClientRect(), Brush{BrushStyle::Solid, kGround, kGround, {}});
    dc.FillRect(kBand, Brush{BrushStyle::Solid, band, band, {}});
    ++paints;
  }

  static constexpr Colour kGround = Rgb(0xF0, 0xE0, 0x10);
  static constexpr Rect kBand{10, 20, 90, 50};
  Colour band = Rgb(0, 0, 0);
  int paints = 0;
};

// The colour the X server shows at the client point `at` (as 0x00BBGGRR).
Colour ScreenPixel(const BandWindow& window, QPoint at) {
  QWidget* client = test::ClientWidget(window);
  const QPoint inWindow = client->mapTo(client->window(), at);
  const QImage shot = QGuiApplication::primaryScreen()
                          ->grabWindow(client->window()->winId(), inWindow.x(), inWindow.y(), 1, 1)
                          .toImage();
  const QRgb pixel = shot.pixel(0, 0);
  return Rgb(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
}

TEST(ScreenPaintTest, EachRepaintOfAnAreaReachesTheScreen) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display: run under xvfb-run";
  qputenv("QT_QPA_PLATFORM", "xcb");
  ASSERT_TRUE(EnsureWindowApplication());
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  BandWindow window;
  ASSERT_TRUE(window.Create());
  QWidget* client = test::ClientWidget(window);
  ASSERT_TRUE(test::PumpUntil([&] { return client->isVisible() && window.paints > 0; }, 3000));

  const Colour colours[] = {Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(255, 0, 0),
                            Rgb(20, 40, 60)};
  for (const Colour colour : colours) {
    const int paints = window.paints;
    window.band = colour;
    window.InvalidateRect(BandWindow::kBand, false);
    // Painted, then idle for a while: the program waits for events with nothing to do.
    ASSERT_TRUE(test::PumpUntil([&] { return window.paints > paints; }, 3000));
    QEventLoop idle;
    QTimer::singleShot(60, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(ScreenPixel(window, {11, 21}), colour) << std::hex << colour;
    EXPECT_EQ(ScreenPixel(window, {89, 49}), colour) << std::hex << colour;
    EXPECT_EQ(ScreenPixel(window, {5, 5}), BandWindow::kGround) << std::hex << colour;
  }
}

}  // namespace
}  // namespace platform
