// The application's side of the MDI children: the active one and the recent-file list.
#include "shell/ui/QelApp.h"

#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"

QelMDIChild* QelApp::GetActiveChild() const {
  if (client_ == nullptr) return nullptr;
  return dynamic_cast<QelMDIChild*>(client_->GetActiveMDIChild());
}

void QelApp::PreProcessMenu(platform::TMenu& /*menu*/) {}

void QelApp::RememberRecentFile(const char* caption) {
  if (caption != nullptr) recent_.Remember(caption);
}
