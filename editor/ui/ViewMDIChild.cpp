#include "editor/ui/ViewMDIChild.h"

#include "base/ui/BaseWindow.h"
#include "editor/ui/PrintWindow.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/FontCatalog.h"
#include "platform/ui/PostedMessage.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/WindowApplication.h"
#include "shell/CaptionText.h"

namespace {

// The screen area a child is sized by: the screen less a margin each way.
constexpr int kViewChildScreenMargin = 24;
constexpr int kViewChildLeastLines = 12;

}  // namespace

ViewMDIChild::ViewMDIChild(platform::TMDIClient& client, platform::TWindow& view)
    : TMDIChild(client, nullptr, &view), client_(client), view_(view) {
  const platform::Size screen = platform::ScreenSize();
  Attr.W = (screen.width - kViewChildScreenMargin) * 2 / 3;
  Attr.H = (screen.height - kViewChildScreenMargin) * 2 / 3;
  Responses.AddMessage(platform::WM_MDIACTIVATE,
                       [this](const platform::TMessage& msg) { EvMDIActivate(msg); });
  // A WM_CLOSE sent to the child would find no close box event to take its default way.
  Responses.AddMessage(kCloseMessage, [this](const platform::TMessage&) {
    CloseWindow();
    return platform::TResult{0};
  });
}

bool ViewMDIChild::Open(int icon) {
  const platform::TMDIChild* active = client_.GetActiveMDIChild();
  if (active == nullptr || active->IsZoomed()) Attr.Style |= platform::WS_MAXIMIZE;
  SetIcon(icon);
  if (!Create()) return false;
  SetCaption(view_.GetWindowText().c_str());
  return true;
}

void ViewMDIChild::SetupWindow() {
  TMDIChild::SetupWindow();
  // No smaller than twelve lines of the system's fixed font each way.
  const int least = kViewChildLeastLines * platform::GetDesktopMetrics().systemFontLineHeight;
  SetMinimumTrackingSize(least, least);
}

void ViewMDIChild::ActivateView() {
  if (auto* view = dynamic_cast<PrintWindow*>(&view_)) view->Activated();
}

void ViewMDIChild::NotifyView(unsigned code, const char* text) {
  if (auto* view = dynamic_cast<BaseWindow*>(&view_)) view->Notify(static_cast<int>(code), text);
}

void ViewMDIChild::CloseLater() { platform::PostMessage(*this, kCloseMessage); }

void ViewMDIChild::EvMDIActivate(const platform::TMessage& msg) {
  const auto* activated = reinterpret_cast<const platform::TWindow*>(msg.LParam);
  if (activated == this) {
    ActivateView();
    BecameActive();
  } else if (activated == nullptr) {
    BecameInactive();
  }
}

ViewMDIChild* FindMDIChildByTitle(platform::TMDIClient* client, const char* caption) {
  if (client == nullptr || caption == nullptr) return nullptr;
  for (platform::TMDIChild* child : client->GetMDIChildren()) {
    auto* ours = dynamic_cast<ViewMDIChild*>(child);
    if (ours != nullptr && IsSameCaption(ours->GetWindowText(), caption)) return ours;
  }
  return nullptr;
}

ViewMDIChild* FindMDIChildOfView(platform::TMDIClient* client, const platform::TWindow& view) {
  if (client == nullptr) return nullptr;
  for (platform::TMDIChild* child : client->GetMDIChildren()) {
    auto* ours = dynamic_cast<ViewMDIChild*>(child);
    if (ours != nullptr && &ours->GetView() == &view) return ours;
  }
  return nullptr;
}
