// The status bar's texts: a pane's text and a command's menu text; the mode's text forwards to
// ContentStatus, which keeps the text mode's cache.
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentStatus.h"
#include "editor/ui/EditorHost.h"

ContentStatus& ContentEditView::Status() {
  if (!statusGroup) statusGroup = std::make_unique<ContentStatus>(*this);
  return *statusGroup;
}

void ContentEditView::ShowStatus(int pane, const char* text) {
  EditorHost::Current().SetStatusText(pane, text);
}

void ContentEditView::GetMenuText(int commandId, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  out[0] = '\0';
  const EditorHost& host = EditorHost::Current();
  std::string text;
  if (!host.HasApplication() || !host.GetMenuText(commandId, text)) return;
  const std::string cut = Big5Cut(text.c_str(), static_cast<std::size_t>(size - 1));
  std::memcpy(out, cut.c_str(), cut.size() + 1);
}

std::string ContentEditView::ModeStatusText(int mode) { return Status().ModeStatusText(mode); }

bool ContentEditView::ModeStatus(int mode, std::string& text) {
  return Status().ModeStatus(mode, text);
}

void ContentEditView::ForgetTextStatus() { Status().ForgetTextStatus(); }
