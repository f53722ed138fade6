// The message window of long operations.
#include "base/ui/MessageWindow.h"

#include <new>

#include "base/StringUtil.h"
#include "base/ui/CenterWindow.h"
#include "platform/ui/TStatic.h"

namespace {

constexpr int kTextSize = 256;

}  // namespace

MessageWindow::MessageWindow(platform::TWindow* parent, const char* text, bool* cancel)
    : MessageWindow(parent, IDD_MESSAGE_WINDOW, IDC_MESSAGE_TEXT, text, cancel) {}

MessageWindow::MessageWindow(platform::TWindow* parent, int resourceId, int textId,
                             const char* text, bool* cancel)
    : platform::TDialog(parent, resourceId), textId(textId), cancel(cancel) {
  new platform::TStatic(this, textId);
  SetText(text);
}

void MessageWindow::SetText(const char* newText) {
  char buffer[kTextSize];
  StrCopyBounded(newText != nullptr ? newText : "", buffer, kTextSize);
  text = buffer;
  if (IsWindow()) SetDlgItemText(textId, text.c_str());
}

void MessageWindow::SetupWindow() {
  platform::TDialog::SetupWindow();
  SetDlgItemText(textId, text.c_str());
  CenterWindow(this);
}

bool MessageWindow::CanClose() { return true; }

void MessageWindow::CmOk() { Cancel(); }

void MessageWindow::CmCancel() { Cancel(); }

void MessageWindow::Cancel() {
  if (cancel != nullptr) *cancel = true;
  CloseWindow(platform::IDCANCEL);
}

MessageWindow* OpenMessageWindow(const char* caption, platform::TWindow* owner, const char* text,
                                 bool* cancel) {
  if (cancel != nullptr) *cancel = false;
  auto* window = new (std::nothrow) MessageWindow(owner, text, cancel);
  if (window == nullptr) return nullptr;
  if (caption != nullptr) window->SetCaption(caption);
  if (!window->Create()) {
    delete window;
    return nullptr;
  }
  return window;
}
