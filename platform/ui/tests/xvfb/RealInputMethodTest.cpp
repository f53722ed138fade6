// A real input method under a virtual X server: IBus with its Cangjie 5 table turns the
// keys of a Cangjie code into a Chinese character, which reaches a window of the layer as
// the Big5 bytes glibc's code page 950 gives that character. Run under xvfb-run; without a
// display, IBus, its Cangjie table or xdotool the test skips itself and says why.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tests/DesktopToolSupport.h"
#include "platform/ui/tests/IBusSession.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

// The Cangjie code of U+5009, the only character the table gives for it.
const QStringList kCangjieKeys = {QStringLiteral("o"), QStringLiteral("i"), QStringLiteral("a"),
                                  QStringLiteral("r"), QStringLiteral("space")};
constexpr char16_t kTypedCharacter = 0x5009;

// Members go in reverse order: the window before the input method, the input method before its
// directory.
class RealInputMethodTest : public ::testing::Test {
 protected:
  test::TempDir home_;
  test::IBusSession session_;
  std::unique_ptr<test::RecordingWindow> window_;
};

TEST_F(RealInputMethodTest, ACangjieCodeTypedThroughIBusArrivesAsTheCharactersBig5) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display: run under xvfb-run";
  if (const std::string missing = test::IBusSession::Missing(); !missing.empty())
    GTEST_SKIP() << missing;
  if (!test::HasDesktopTool("iconv")) GTEST_SKIP() << "iconv is not installed";
  if (const std::string why = session_.Start(home_.path()); !why.empty()) GTEST_SKIP() << why;

  const QString typed(QChar{kTypedCharacter});
  const std::optional<std::string> big5 =
      test::RunDesktopTool("iconv", {"-f", "UTF-8", "-t", "CP950"}, typed.toUtf8().toStdString());
  ASSERT_TRUE(big5.has_value() && big5->size() == 2) << "iconv has no code page 950";

  // The input method is chosen when the application starts, on the X server.
  qputenv("QT_QPA_PLATFORM", "xcb");
  ASSERT_TRUE(EnsureWindowApplication());
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  window_ = std::make_unique<test::RecordingWindow>(std::vector<unsigned>{WM_CHAR});
  ASSERT_TRUE(window_->Create());
  QWidget* client = test::ClientWidget(*window_);
  client->window()->activateWindow();
  client->setFocus();
  if (!test::PumpUntil([client] { return client->hasFocus(); }, 3000))
    GTEST_SKIP() << "the window does not get the keyboard focus on this X server";
  test::PumpUntil([] { return false; }, 200);  // the input context takes the focus too

  QStringList args = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")};
  args += kCangjieKeys;
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(xdotool.waitForStarted(3000));
  std::vector<unsigned> bytes;
  const auto received = [&] {
    bytes.clear();
    for (const TMessage& msg : window_->messages) bytes.push_back(unsigned(msg.WParam));
    return xdotool.state() == QProcess::NotRunning && bytes.size() >= 2;
  };
  test::PumpUntil(received, 8000);
  test::PumpUntil([] { return false; }, 100);  // nothing more may follow
  received();
  const std::vector<unsigned> expected = {std::uint8_t(big5->at(0)), std::uint8_t(big5->at(1))};
  EXPECT_EQ(bytes, expected) << "keys that arrive as their letters missed the input method";
}

}  // namespace
}  // namespace platform
