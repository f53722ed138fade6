// The application's start-up, its frame and status bar, idle work and closing.
#include "shell/ui/QelApp.h"

#include "base/Settings.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/CommandIds.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunContext.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/QelMainFrame.h"
#include "shell/ui/StartLoaders.h"
#include "users/OnlinePresence.h"

namespace {

// Carries the application from construction to close. InitMainWindow makes the client first, then
// the frame around it, and fills the menu hook and response table before the frame's window is
// created; the menu, the showing and the floating windows' owner follow. Idle calls step the print
// queue and end the run for an outside caller, while the frame's own close question goes through
// CanClose. Both ways meet in RunClosingSteps, which a flag keeps to a single run.
QelApp* current = nullptr;

constexpr int kFrameIcon = 20501;
constexpr int kShowMinimisedInactive = 7;
// The four text fields of the status bar, in characters; they are fields 0, 1, 3 and 4.
constexpr int kFieldWidths[] = {6, 4, 6, 4};

}  // namespace

QelApp::QelApp() {
  current = this;
  std::int16_t index = 0;
  if (!GetSettingInt("ZVQEL", "SymbolIndex", index)) index = 0;
  SelectSymbolSet(index, +1);
}

QelApp::~QelApp() {
  // The frame is closed while this object is still whole and still the current one, because its
  // menu hook and response table hold lambdas that capture this.
  CloseFrame();
  // A QelApp constructed later has taken over the pointer, and the end of an older one must not
  // clear it.
  if (current == this) current = nullptr;
}

QelApp* QelApp::Current() { return current; }

bool QelApp::InitMainWindow(int showState, bool show, int menuKind) {
  RunContext& run = CurrentRun();
  client_ = new QelMDIClient(*this);
  client_->SetDocumentDirectory(run.UserDocumentDirectory.c_str());
  client_->SetTableDirectory(run.UserTableDirectory.c_str());
  auto* frame = new QelMainFrame(*this, ProductCaption, 0, *client_);
  frame_ = frame;
  frame->SetIcon(kFrameIcon);
  auto bar = std::make_unique<platform::TStatusBar>();
  for (int width : kFieldWidths) bar->InsertTextGadget(width);
  frame->InsertStatusBar(std::move(bar));
  frame->SetMenuHook([this](platform::TMenu& menu) { PreProcessMenu(menu); });
  SetupResponseTable();
  // Every start shows the frame maximised but the minimised one that stays inactive.
  if (showState != 0 && showState != kShowMinimisedInactive) {
    frame->Attr.Style |= platform::WS_MAXIMIZE;
  }
  // The style bits count at creation, so they are settled before Create. ShowMainWindow(0) later
  // reads the cleared visible bit to know that the frame still has to be shown.
  if (!show) frame->Attr.Style &= ~platform::WS_VISIBLE;
  if (!frame->Create()) return false;
  SetFrameMenu(menuKind);
  // menuKind_ is still -1 when the first call assigned nothing. Asked for kind 1 with menu 20110
  // not registered, the first call only builds the bars and this one assigns 20100.
  if (menuKind_ < 0) SetFrameMenu(0);
  if (show) ShowMainWindow(showState);
  // These three registrations need the created frame, and RunClosingSteps takes them back with
  // null owners.
  BakDataWindow::Register(frame, cmd::kFieldHistoryRestore, cmd::kFieldHistorySecond);
  SetSpecialCodeWindowOwner(frame, cmd::kSymbolPick);
  SetDictionInputWindowOwner(frame, cmd::kPhrasePick, cmd::kSwitchDictionary);
  return true;
}

void QelApp::ShowMainWindow(int showState) {
  if (frame_ == nullptr) return;
  if (showState == kShowMinimisedInactive) {
    frame_->Show(platform::SW_MINIMIZE);
  } else if (showState != 0) {
    frame_->Show(platform::SW_SHOWMAXIMIZED);
  } else if ((frame_->Attr.Style & platform::WS_VISIBLE) == 0) {
    frame_->Show(platform::SW_SHOW);
  }
}

platform::TStatusBar* QelApp::GetStatusBar() const {
  return frame_ != nullptr ? frame_->GetStatusBar() : nullptr;
}

void QelApp::ActivateActiveView() {
  if (client_ == nullptr) return;
  if (auto* child = dynamic_cast<QelMDIChild*>(client_->GetActiveMDIChild())) child->ActivateView();
}

int QelApp::SetFrameMenu(int kind) {
  static constexpr int kMenus[] = {20100, 20110, 20120};
  if (frame_ == nullptr || kind < 0 || kind > 2) return 0;
  // The menu shown already stays: each window's activation asks for its kind again, and a
  // new bar would be built and laid out for nothing. A menu not registered (the form
  // editor's, until it comes) changes nothing.
  if (kind != menuKind_ && frame_->AssignMenu(kMenus[kind])) menuKind_ = kind;
  if (!barsBuilt_) {
    // Set before the build, so that a call coming back here during it does not start a second one.
    // The bars are built even when no menu could be assigned.
    barsBuilt_ = true;
    BuildControlBars(0);
  }
  return 0;
}

void QelApp::SetFrameMenu(int kind, int /*menuId*/) { SetFrameMenu(kind); }

void QelApp::SetStatusText(int field, const char* text) {
  platform::TStatusBar* bar = GetStatusBar();
  if (bar == nullptr) return;
  const char* shown = text != nullptr ? text : "";
  if (field == 2) {
    bar->SetText(shown);
    return;
  }
  // Field 2 is the message text and has no gadget, so the later fields move down by one: field 3
  // is gadget 2 and field 4 is gadget 3.
  static constexpr int kGadgetOfField[] = {0, 1, -1, 2, 3};
  if (field < 0 || field > 4 || kGadgetOfField[field] < 0) return;
  if (kGadgetOfField[field] < bar->GetGadgetCount()) {
    bar->SetGadgetText(kGadgetOfField[field], shown);
  }
}

bool QelApp::IdleAction(long idleCount) {
  auto* frame = static_cast<QelMainFrame*>(frame_);
  const bool more = frame != nullptr && frame->IdleWindows(idleCount);
  if (!idleWork_) return more;
  // While this returns true the method leaves here, so a requested close waits for a later idle
  // call.
  if (UpdatePrintQueueStatus()) return true;
  if (CurrentRun().CloseRequested && !closed_) {
    // The outside caller's last window has gone: the run ends with 1, but only after the
    // steps every close takes (the online mark, the recent files, the bars).
    RunClosingSteps();
    platform::QuitMessageLoop(1);
  }
  return more;
}

bool QelApp::CanClose() {
  auto* frame = static_cast<QelMainFrame*>(frame_);
  // The questions that can refuse come first: the closing steps set closed_ and are not undone.
  if (frame != nullptr && !frame->CanCloseWindows()) return false;
  if (!DropPrintQueue()) return false;
  RunClosingSteps();
  return true;
}

void QelApp::RunClosingSteps() {
  if (closed_) return;
  closed_ = true;
  helpUsed_ = false;
  BakDataWindow::Register(nullptr, -1, -1);
  SetSpecialCodeWindowOwner(nullptr, -1);
  SetDictionInputWindowOwner(nullptr, -1, -1);
  ReleaseDefaultDictionary();
  // Without a signed-in user or a system directory there is no online mark to clear. The results
  // here are dropped, so a failed step does not keep the later ones from running.
  const RunContext& run = CurrentRun();
  if (run.info.UserIndex >= 0 && !run.info.SystemPath.empty()) {
    (void)ClearUserOnline(run.info.SystemPath.c_str(), run.info.UserIndex);
  }
  (void)recent_.Save();
  SaveControlBarLayout();
}

void QelApp::ForceExit() { CmExit(); }

void QelApp::SelectSymbolSet(int index, int step) { symbols_.Select(index, step); }

void QelApp::NoteUserInput() {
  if (client_ != nullptr) client_->NoteUserInput();
}

const SignatureSettings* QelApp::GetSignature() const { return SignedInSignature(); }

platform::TMDIClient* QelApp::ChildClient() const { return client_; }

ViewMDIChild* QelApp::MakeChild(platform::TWindow& view) { return new QelMDIChild(*client_, view); }

void QelApp::RememberSaveDirectory(int type, const char* directory) {
  if (client_ == nullptr) return;
  if (type == 0) client_->SetDocumentDirectory(directory);
  // The same directory that InitMainWindow takes from UserTableDirectory and GetTableDirectory
  // reads back.
  if (type == kTemplateType) client_->SetTableDirectory(directory);
}

std::string QelApp::GetTableDirectory() const {
  return client_ != nullptr ? client_->GetTableDirectory() : std::string();
}
