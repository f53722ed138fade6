// Creates the Qt Gui application on first need, on the offscreen platform without a display.
#include "platform/draw/GuiApplication_p.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace platform {
namespace {

GuiApplicationMaker gMaker = nullptr;

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void MakeGuiApplication(int& argc, char** argv) {
  // Lives until the process ends: destroying it among the static destructors would run
  // after parts of Qt are already gone.
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace

void SetGuiApplicationMaker(GuiApplicationMaker maker) { gMaker = maker; }

bool EnsureGuiApplication() {
  if (QCoreApplication::instance() == nullptr) {
    if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps references to argc and argv for the application's whole life.
    static int argc = 1;
    static char name[] = "zavon";
    static char* argv[] = {name, nullptr};
    (gMaker != nullptr ? gMaker : MakeGuiApplication)(argc, argv);
  }
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool GuiOnDesktop() {
  if (!EnsureGuiApplication()) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
}

}  // namespace platform
