/*
 * Shows a message window while a document is converted: Open creates it with the caller's cancel
 * flag, Pump keeps messages moving, and Close deletes it and clears the pointer, so a second Close
 * does nothing.
 */
#include "shell/ui/WordConversionProgress.h"

#include "base/ui/MessageWindow.h"
#include "base/ui/PumpMessages.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/ui/QelApp.h"

void WordConversionProgress::Open(bool* cancel) {
  QelApp* app = QelApp::Current();
  window =
      OpenMessageWindow(kCaption, app != nullptr ? app->GetMainWindow() : nullptr, kText, cancel);
}

void WordConversionProgress::Pump() { PumpMessages(); }

void WordConversionProgress::Close(bool cancelled) {
  // A Cancel took the window away already; the object is still ours.
  if (window != nullptr && !cancelled) window->Destroy();
  delete window;
  window = nullptr;
}

void InstallWordConversionProgress() {
  static WordConversionProgress progress;
  SetWordConversionWindow(&progress);
}
