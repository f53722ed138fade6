// The widget application: made through the drawing layer's application hook, so that
// drawing first and windows later share one application that can carry windows.
#include "platform/ui/WindowApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/ui/WindowMessageBox.h"

namespace platform {
namespace {

// Qt's own texts (the standard buttons of boxes, its dialogs) in Traditional Chinese, as
// every other text of the programs; without the translation installed they stay English.
void LoadQtTranslation() {
  static QTranslator* translator = nullptr;  // lives as long as the application
  if (translator != nullptr) return;
  translator = new QTranslator;
  if (translator->load(QStringLiteral("qt_zh_TW"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

// Qt's views and numbers in the forms of Taiwan, whatever the desktop's locale: the
// programs speak Traditional Chinese only.
void UseTaiwanLocale() {
  QLocale::setDefault(
      QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
}

[[maybe_unused]] const bool kLocaleResetRegistered =
    RegisterStateReset("default locale", [] { QLocale::setDefault(QLocale::system()); });

void MakeWidgetApplication(int& argc, char** argv) {
  // Lives until the process ends, like the Gui application it stands for.
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// A program that links the windows makes a widget application even when something draws
// before the first window is made. (A plain pointer is set: no order among static objects.)
[[maybe_unused]] const bool kMakerInstalled =
    (SetGuiApplicationMaker(&MakeWidgetApplication), true);

}  // namespace

bool EnsureWindowApplication() {
  SetGuiApplicationMaker(&MakeWidgetApplication);
  return EnsureGuiApplication() && qobject_cast<QApplication*>(QCoreApplication::instance());
}

bool StartWindowApplication() {
  if (!EnsureWindowApplication()) return false;
  LoadQtTranslation();
  UseTaiwanLocale();
  SetMessageBoxHook(&ShowWindowMessageBox);
  return true;
}

bool HasDesktop() { return EnsureWindowApplication() && GuiOnDesktop(); }

Size ScreenSize() {
  if (!EnsureWindowApplication()) return {};
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {};
  return {screen->geometry().width(), screen->geometry().height()};
}

}  // namespace platform
