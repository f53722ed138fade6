// A real input method under a virtual X server: IBus with its Cangjie 5 table turns the
// keys of a Cangjie code into a Chinese character, which reaches a window of the layer as
// the Big5 bytes glibc's code page 950 gives that character. Run under xvfb-run; without a
// display, IBus, its Cangjie table or xdotool the test skips itself and says why.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

// The Cangjie code of U+5009, the only character the table gives for it.
const QStringList kCangjieKeys = {QStringLiteral("o"), QStringLiteral("i"), QStringLiteral("a"),
                                  QStringLiteral("r"), QStringLiteral("space")};
constexpr char16_t kTypedCharacter = 0x5009;

/// Runs a program to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> RunTool(const QString& program, const QStringList& args,
                                  const QByteArray& input = {}) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForStarted(3000)) return std::nullopt;
  process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput();
}

/// Lets the application run until `done` holds or `ms` pass; whether it held.
bool PumpUntil(const std::function<bool()>& done, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return true;
}

class RealInputMethodTest : public ::testing::Test {
 protected:
  void TearDown() override {
    window_.reset();
    if (daemon_ == nullptr) return;
    // The daemon leaves on its own, and its session bus with it.
    (void)RunTool(QStringLiteral("ibus"), {QStringLiteral("exit")});
    if (!daemon_->waitForFinished(3000)) {
      daemon_->kill();
      daemon_->waitForFinished(1000);
    }
  }

  /// Empty when the tools are there; else what is missing.
  static std::string MissingTool() {
    for (const char* tool : {"dbus-run-session", "ibus-daemon", "ibus", "xdotool", "iconv"}) {
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        return std::string(tool) + " is not installed";
    }
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("ibus-table/tables/cangjie5.db"))
            .isEmpty())
      return "the Cangjie 5 table of IBus is not installed";
    return {};
  }

  /// Starts IBus in a session bus of its own, with the Cangjie 5 engine; empty when it runs,
  /// else why not.
  std::string StartInputMethod() {
    // Its address file and caches in a directory of the test's; no settings service.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_ / "config"));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home_ / "cache"));
    qputenv("GSETTINGS_BACKEND", "memory");
    qputenv("NO_AT_BRIDGE", "1");
    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    daemon_->start(
        QStringLiteral("dbus-run-session"),
        {QStringLiteral("--"), QStringLiteral("ibus-daemon"), QStringLiteral("--panel=disable"),
         QStringLiteral("--emoji-extension=disable"), QStringLiteral("--config=disable")});
    if (!daemon_->waitForStarted(3000)) return "dbus-run-session does not start";
    const QDeadlineTimer deadline(10000);
    while (!RunTool(QStringLiteral("ibus"),
                    {QStringLiteral("engine"), QStringLiteral("table:cangjie5")})) {
      if (daemon_->state() == QProcess::NotRunning)
        return "ibus-daemon stopped: " + daemon_->readAll().right(400).toStdString();
      if (deadline.hasExpired()) return "the Cangjie 5 engine did not start within 10 s";
      QThread::msleep(100);
    }
    return {};
  }

  test::TempDir home_;
  std::unique_ptr<QProcess> daemon_;
  std::unique_ptr<test::RecordingWindow> window_;
};

TEST_F(RealInputMethodTest, ACangjieCodeTypedThroughIBusArrivesAsTheCharactersBig5) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display: run under xvfb-run";
  if (const std::string missing = MissingTool(); !missing.empty()) GTEST_SKIP() << missing;
  if (const std::string why = StartInputMethod(); !why.empty()) GTEST_SKIP() << why;

  const QString typed(QChar{kTypedCharacter});
  const std::optional<QByteArray> big5 = RunTool(QStringLiteral("iconv"),
                                                 {QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                                  QStringLiteral("-t"), QStringLiteral("CP950")},
                                                 typed.toUtf8());
  ASSERT_TRUE(big5.has_value() && big5->size() == 2) << "iconv has no code page 950";

  // The input method is chosen when the application starts, on the X server.
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QT_IM_MODULE", "ibus");
  ASSERT_TRUE(EnsureWindowApplication());
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  window_ = std::make_unique<test::RecordingWindow>(std::vector<unsigned>{WM_CHAR});
  ASSERT_TRUE(window_->Create());
  QWidget* client = test::ClientWidget(*window_);
  client->window()->activateWindow();
  client->setFocus();
  if (!PumpUntil([client] { return client->hasFocus(); }, 3000))
    GTEST_SKIP() << "the window does not get the keyboard focus on this X server";
  PumpUntil([] { return false; }, 200);  // the input context takes the focus too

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
  PumpUntil(received, 8000);
  PumpUntil([] { return false; }, 100);  // nothing more may follow
  received();
  const std::vector<unsigned> expected = {std::uint8_t(big5->at(0)), std::uint8_t(big5->at(1))};
  EXPECT_EQ(bytes, expected) << "keys that arrive as their letters missed the input method";
}

}  // namespace
}  // namespace platform
