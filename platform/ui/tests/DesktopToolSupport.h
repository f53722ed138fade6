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
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/tests/DesktopClipboardSupport.h"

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

/// Runs a program with `input` on its standard input to its end, the events running; its
/// standard output, or nothing when it could not start, failed or took over five seconds.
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
  if (!PumpUntil([&] { return process.state() == QProcess::NotRunning; }, 5000)) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
  return process.readAllStandardOutput().toStdString();
}

/// Whether the program is found on the path.
inline bool HasDesktopTool(const std::string& program) {
  return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

/// The name of the platform the windows are shown on ("xcb", "offscreen", ...).
inline std::string WindowPlatformName() { return QGuiApplication::platformName().toStdString(); }

}  // namespace platform::test
