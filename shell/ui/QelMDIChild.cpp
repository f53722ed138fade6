#include "shell/ui/QelMDIChild.h"

#include "base/ui/BaseWindow.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/ui/PrintWindow.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontCatalog.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CaptionText.h"
#include "shell/RunContext.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/QelMDIClient.h"

namespace {

// The screen area a child is sized by: the screen less a margin each way.
constexpr int kScreenMargin = 24;
constexpr int kLeastLines = 12;

}  // namespace

QelMDIChild::QelMDIChild(QelMDIClient& client, platform::TWindow& view)
    : TMDIChild(client, nullptr, &view), view_(view) {
  const platform::Size screen = platform::ScreenSize();
  Attr.W = (screen.width - kScreenMargin) * 2 / 3;
  Attr.H = (screen.height - kScreenMargin) * 2 / 3;
  Responses.AddMessage(platform::WM_MDIACTIVATE,
                       [this](const platform::TMessage& msg) { EvMDIActivate(msg); });
}

void QelMDIChild::SetupWindow() {
  TMDIChild::SetupWindow();
  // No smaller than twelve lines of the system's fixed font each way.
  const int least = kLeastLines * platform::GetDesktopMetrics().systemFontLineHeight;
  SetMinimumTrackingSize(least, least);
}

bool QelMDIChild::CanClose() {
  if (!TMDIChild::CanClose()) return false;
  if (QelApp* app = QelApp::Current()) app->RememberRecentFile(GetWindowText().c_str());
  return true;
}

void QelMDIChild::ActivateView() {
  if (auto* view = dynamic_cast<PrintWindow*>(&view_)) view->Activated();
}

void QelMDIChild::NotifyView(unsigned code, const char* text) {
  if (auto* view = dynamic_cast<BaseWindow*>(&view_)) view->Notify(static_cast<int>(code), text);
}

void QelMDIChild::EvMDIActivate(const platform::TMessage& msg) {
  QelApp* app = QelApp::Current();
  const auto* activated = reinterpret_cast<const platform::TWindow*>(msg.LParam);
  if (activated == this) {
    ActivateView();
    if (app != nullptr) app->EnableIdleWork(false);
  } else if (activated == nullptr) {
    if (app != nullptr) {
      app->EnableIdleWork(true);
      app->SetFrameMenu(0);
      for (int field : {0, 1, 2}) app->SetStatusText(field, "");
    }
    BakDataWindow::Close();
    if (CurrentRun().OutsideCaller) CurrentRun().CloseRequested = true;
  }
}

QelMDIChild* FindMDIChildByTitle(QelMDIClient* client, const char* caption) {
  if (client == nullptr || caption == nullptr) return nullptr;
  for (platform::TMDIChild* child : client->GetMDIChildren()) {
    auto* ours = dynamic_cast<QelMDIChild*>(child);
    if (ours != nullptr && IsSameCaption(ours->GetWindowText(), caption)) return ours;
  }
  return nullptr;
}
