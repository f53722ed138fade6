// Other programs of the desktop run beside the tests' windows (xclip, iconv, ...), with the
// events running meanwhile so that the windows answer what those programs ask of them, for
// the tests of the system's windows (which never include Qt themselves).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/tests/DesktopClipboardSupport.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

/// Lets the application run until `done` holds or `ms` pass; whether it held.
inline bool PumpUntil(const std::function<bool()>& done, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

/// Runs a program with `input` on its standard input to its end, the events running (when the
/// application exists); its standard output, or nothing when it could not start, failed or
/// took over five seconds.
inline std::optional<std::string> RunDesktopTool(const std::string& program,
                                                 const std::vector<std::string>& args,
                                                 const std::string& input = {}) {
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForStarted(3000)) return std::nullopt;
  process.write(QByteArray::fromStdString(input));
  process.closeWriteChannel();
  // Waiting on the process itself sees it end before the application exists too, when no
  // events tell of it.
  const auto ended = [&] {
    return process.state() == QProcess::NotRunning || process.waitForFinished(5);
  };
  if (!PumpUntil(ended, 5000)) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput().toStdString();
}

/// A program started beside the test (its standard error kept), running while the test
/// drives the desktop, as a clerk would answer its windows.
class DesktopProgram {
 public:
  DesktopProgram(const std::string& program, const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    process_.start(QString::fromStdString(program), arguments);
    started_ = process_.waitForStarted(5000);
  }
  ~DesktopProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(2000);
  }
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  bool Started() const { return started_; }
  /// Waits at most `ms` for its end, the events running; its exit code, -1 when it did not
  /// end by itself (it is killed then) or died by a signal.
  int Finish(int ms) {
    const auto ended = [&] {
      return process_.state() == QProcess::NotRunning || process_.waitForFinished(5);
    };
    if (!started_ || !PumpUntil(ended, ms)) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  /// What it wrote to its standard error so far.
  std::string Errors() { return process_.readAllStandardError().toStdString(); }

 private:
  QProcess process_;
  bool started_ = false;
};

/// Whether the program is found on the path.
inline bool HasDesktopTool(const std::string& program) {
  return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

/// The name of the platform the windows are shown on ("xcb", "offscreen", ...).
inline std::string WindowPlatformName() { return QGuiApplication::platformName().toStdString(); }

// --- the input focus on X (xdotool reads it as the server has it) ---
/// The X window of a window's top level.
inline unsigned long XWindowOf(const TWindow& window) {
  return static_cast<unsigned long>(OuterWidget(window)->window()->winId());
}

/// The X window that has the input focus; 0 when xdotool cannot say.
inline unsigned long XInputFocus() {
  const std::optional<std::string> id = RunDesktopTool("xdotool", {"getwindowfocus"});
  return id ? std::strtoul(id->c_str(), nullptr, 10) : 0;
}

/// The mapped X windows whose name matches `pattern` (an extended regular expression).
inline std::vector<unsigned long> VisibleXWindows(const std::string& pattern) {
  std::vector<unsigned long> ids;
  const std::optional<std::string> found =
      RunDesktopTool("xdotool", {"search", "--onlyvisible", "--name", pattern});
  if (!found) return ids;  // xdotool fails when it finds none
  std::istringstream lines(*found);
  for (unsigned long id = 0; lines >> id;) ids.push_back(id);
  return ids;
}

/// Whether the window's client has the keyboard focus in the application.
inline bool HasKeyboardFocus(const TWindow& window) { return ClientWidget(window)->hasFocus(); }

/// Activates the window's top level and focuses its client, as a click would, and waits until
/// the X server gives that top level the input focus: keys typed before then are lost. Whether
/// both hold within `ms`.
inline bool TakeKeyboardFocus(const TWindow& window, int ms) {
  QWidget* client = ClientWidget(window);
  client->window()->activateWindow();
  client->setFocus();
  const bool focused =
      PumpUntil([&] { return client->hasFocus() && XInputFocus() == XWindowOf(window); }, ms);
  PumpUntil([] { return false; }, 300);  // the input method's context takes the focus too
  return focused;
}

}  // namespace platform::test
