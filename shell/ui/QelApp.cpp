// The application's start-up, its frame and status bar, idle work and closing.
#include "shell/ui/QelApp.h"

#include "platform/ui/TStatusBar.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/QelMainFrame.h"

namespace {
QelApp* current = nullptr;
}  // namespace

QelApp::QelApp() { current = this; }

QelApp::~QelApp() {
  if (current == this) current = nullptr;
}

QelApp* QelApp::Current() { return current; }

bool QelApp::InitMainWindow(int /*showState*/) { return false; }

platform::TStatusBar* QelApp::GetStatusBar() const {
  return frame_ != nullptr ? frame_->GetStatusBar() : nullptr;
}

int QelApp::SetFrameMenu(int /*kind*/) { return 0; }

void QelApp::SetFrameMenu(int kind, int /*menuId*/) { SetFrameMenu(kind); }

void QelApp::SetStatusText(int /*field*/, const char* /*text*/) {}

bool QelApp::UpdatePrintQueueStatus() { return false; }

bool QelApp::IdleAction(long /*idleCount*/) { return false; }

bool QelApp::CanClose() { return true; }

void QelApp::ForceExit() {}

void QelApp::SelectSymbolSet(int index, int step) { symbols_.Select(index, step); }

bool QelApp::GetMenuText(int /*commandId*/, std::string& /*text*/) const { return false; }

void QelApp::NoteUserInput() {
  if (client_ != nullptr) client_->NoteUserInput();
}

const SignatureSettings* QelApp::GetSignature() const { return nullptr; }

void QelApp::SetChildCaption(platform::TWindow& /*view*/, const char* /*caption*/) {}

void QelApp::CloseView(platform::TWindow& /*view*/) {}
