// IBus on a session bus of its own with its Cangjie 5 table, for the tests that type through a
// real input method under a virtual X server (the system's windows tests never include Qt
// themselves). The application's input context joins IBus only when the application starts,
// so a test starts the session first and the application after it, with QT_IM_MODULE=ibus.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <memory>
#include <string>

#include "platform/ui/tests/DesktopToolSupport.h"

namespace platform::test {

class IBusSession {
 public:
  IBusSession() = default;
  IBusSession(const IBusSession&) = delete;
  IBusSession& operator=(const IBusSession&) = delete;
  /// The daemon leaves on its own, and its session bus with it.
  ~IBusSession() {
    if (daemon_ == nullptr) return;
    (void)RunDesktopTool("ibus", {"exit"});
    if (!daemon_->waitForFinished(3000)) {
      daemon_->kill();
      daemon_->waitForFinished(1000);
    }
  }

  /// Empty when IBus, its Cangjie 5 table and xdotool (which types the keys) are there; else
  /// what is missing.
  static std::string Missing() {
    for (const char* tool : {"dbus-run-session", "ibus-daemon", "ibus", "xdotool"}) {
      if (!HasDesktopTool(tool)) return std::string(tool) + " is not installed";
    }
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                               QStringLiteral("ibus-table/tables/cangjie5.db"))
            .isEmpty())
      return "the Cangjie 5 table of IBus is not installed";
    return {};
  }

  /// Starts the daemon with the Cangjie 5 engine, its address file and caches under `home`
  /// and no settings service, and makes it the application's input method; empty when it
  /// runs, else why not.
  std::string Start(const std::string& home) {
    if (QCoreApplication::instance() != nullptr)
      return "the application started before IBus: run this test alone (--gtest_filter)";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home + "/config"));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home + "/cache"));
    qputenv("GSETTINGS_BACKEND", "memory");
    qputenv("NO_AT_BRIDGE", "1");
    qputenv("QT_IM_MODULE", "ibus");
    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    daemon_->start(
        QStringLiteral("dbus-run-session"),
        {QStringLiteral("--"), QStringLiteral("ibus-daemon"), QStringLiteral("--panel=disable"),
         QStringLiteral("--emoji-extension=disable"), QStringLiteral("--config=disable")});
    if (!daemon_->waitForStarted(3000)) return "dbus-run-session does not start";
    // A loaded machine takes its time to start the daemon and load the table.
    const QDeadlineTimer deadline(20000);
    while (!SetEngine("table:cangjie5")) {
      if (daemon_->state() == QProcess::NotRunning)
        return "ibus-daemon stopped: " + daemon_->readAll().right(400).toStdString();
      if (deadline.hasExpired()) return "the Cangjie 5 engine did not start within 20 s";
      QThread::msleep(100);
    }
    return {};
  }

  /// Switches the engine ("table:cangjie5", or "xkb:us::eng" for Latin keys as they are).
  bool SetEngine(const std::string& engine) {
    return RunDesktopTool("ibus", {"engine", engine}).has_value();
  }

 private:
  std::unique_ptr<QProcess> daemon_;
};

}  // namespace platform::test
