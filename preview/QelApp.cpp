// The application's start-up, frame, tool bar and status bar, its commands and its end.
#include "preview/QelApp.h"

#include <cstdio>
#include <memory>

#include "base/Error.h"
#include "content/ShellFileTypes.h"
#include "editor/CommandIds.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/PostedMessage.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/THarbor.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowMessages.h"
#include "preview/QelMDIChild.h"
#include "preview/QelMDIClient.h"
#include "preview/QelMainFrame.h"
#include "shell/RunContext.h"

namespace qelview {
namespace {

// The constructor sets this, and the destructor clears it only while it still points to the object
// that is going, so a newer application's entry is not wiped by an older one's end.
QelApp* currentViewerApp = nullptr;

constexpr int kViewerFrameIcon = 20501;
constexpr int kViewerShowMinimisedInactive = 7;
// Three widths make three text gadgets, numbered 0 to 2 in this order; SetStatusText maps its
// fields onto those numbers.
constexpr int kViewerStatusWidths[] = {6, 4, 6};
// Indexed by the kind given to SetFrameMenu, whose range test must follow this array's length.
constexpr int kViewerMenus[] = {20100, 20101, 20102};
constexpr int kViewerBarId = 32041;
constexpr int kViewerBarFontPoints = 10;
constexpr int kViewerBarSeparator = 6;
// In the system directory; shown as the page of its name beside it (qelview.html).
constexpr char kViewerHelpFile[] = "qelview.hlp";

}  // namespace

QelApp::QelApp() { currentViewerApp = this; }

QelApp::~QelApp() {
  // Called here rather than left to the base destructor, because harbor_ and this class's
  // overrides still exist while this body runs.
  CloseFrame();
  if (currentViewerApp == this) currentViewerApp = nullptr;
}

QelApp* QelApp::Current() { return currentViewerApp; }

bool QelApp::InitMainWindow(int showState) {
  // The client comes first because the frame's constructor takes it.
  client_ = new QelMDIClient(*this);
  client_->SetTableDirectory(CurrentRun().UserTableDirectory.c_str());
  auto* frame = new QelMainFrame(*this, kTitle, *client_);
  frame_ = frame;
  frame->SetIcon(kViewerFrameIcon);
  auto bar = std::make_unique<platform::TStatusBar>();
  for (int width : kViewerStatusWidths) bar->InsertTextGadget(width);
  frame->InsertStatusBar(std::move(bar));
  frame->SetMenuHook([this](platform::TMenu& menu) { PreProcessMenu(menu); });
  SetupResponseTable();
  // State 0 leaves the frame unmaximised and unshown, 7 shows it minimised, and another value such
  // as 1 sets the maximise style and shows it maximised. The style is set before Create, which
  // makes the window from Attr.
  if (showState != 0 && showState != kViewerShowMinimisedInactive) {
    frame->Attr.Style |= platform::WS_MAXIMIZE;
  }
  if (!frame->Create()) return false;
  // Needs the created frame. As the first call of SetFrameMenu it also builds the tool bar, before
  // the frame is shown.
  SetFrameMenu(0);
  if (showState == kViewerShowMinimisedInactive) {
    frame->Show(platform::SW_MINIMIZE);
  } else if (showState != 0) {
    frame->Show(platform::SW_SHOWMAXIMIZED);
  }
  RegisterFileTypes();
  return true;
}

void QelApp::RegisterFileTypes() {
  // Shown here, never edited or printed from the desktop: the types have open commands only.
  RegisterProgramFileTypes("qelview",
                           {{"qel", "Zavon公文文案卷", nullptr}, {"qrn", "Zavon表格檔", nullptr}});
}

void QelApp::SetupResponseTable() {
  platform::TResponseTable& table = frame_->Responses;
  // Posted, not sent: the command handler returns first, and the close is handled in a later turn
  // of the message loop.
  table.AddCommand(cmd::kExit, [this] { platform::PostMessage(*frame_, platform::WM_CLOSE); });
  AddRecentFileCommands(table);
  // Help on help shows the same page: there is no viewer of its own to explain.
  for (int help : {cmd::kHelpContents, cmd::kHelpOnHelp})
    table.AddCommand(help, [this] { CmHelp(); });
  table.AddCommand(cmd::kAbout, [this] { CmAbout(); });
}

void QelApp::CmHelp() { ShowSystemHelp(kViewerHelpFile); }

void QelApp::CmAbout() {
  char text[120];
  std::snprintf(text, sizeof text, "%s5.0版", kTitle);
  WarningBox(text);
}

void QelApp::BuildToolBar() {
  harbor_ = std::make_unique<platform::THarbor>(*frame_);
  // A raw pointer because the harbour takes the bar over once Insert succeeds; when it fails, the
  // bar is still ours and is deleted below.
  auto* bar = new platform::TDockableControlBar(frame_, kTitle);
  bar->Attr.Id = kViewerBarId;
  bar->SetGadgetFontSize(kViewerBarFontPoints);
  // The harbour makes the bar's window; gadgets put in before that would be dropped.
  if (!harbor_->Insert(*bar, platform::DockLocation::Top, {0, 0})) {
    delete bar;
    return;
  }
  for (int command : {cmd::kFileOpen, cmd::kPrint}) bar->InsertButtonGadget(command);
  bar->InsertSeparatorGadget(kViewerBarSeparator);
  for (int command : {cmd::kPreviousPage, cmd::kNextPage, cmd::kGoToPage})
    bar->InsertButtonGadget(command);
  bar->InsertSeparatorGadget(kViewerBarSeparator);
  for (int command : {cmd::kWholePage, cmd::kZoomBox}) bar->InsertButtonGadget(command);
}

void QelApp::SetFrameMenu(int kind) {
  // Does nothing before the frame exists or for a kind outside 0 to 2, so the array is never read
  // out of range; kind 1, for example, gives menu 20101.
  if (frame_ == nullptr || kind < 0 || kind > 2) return;
  (void)frame_->AssignMenu(kViewerMenus[kind]);
  if (!toolBarBuilt_) {
    // Set before the build, so the bar is tried once only, even when the harbour refuses it.
    toolBarBuilt_ = true;
    BuildToolBar();
  }
}

// The view's call through EditorHost: the kind alone picks the menu, and the id is ignored.
void QelApp::SetFrameMenu(int kind, int /*menuId*/) { SetFrameMenu(kind); }

void QelApp::SetStatusText(int field, const char* text) {
  platform::TStatusBar* bar = frame_ != nullptr ? frame_->GetStatusBar() : nullptr;
  if (bar == nullptr) return;
  const char* shown = text != nullptr ? text : "";
  // Field 2 is the bar's own message and has no gadget, so it is dealt with before the table is
  // used.
  if (field == 2) {
    bar->SetText(shown);
    return;
  }
  // Fields 0 and 1 go to the gadgets of the same number and field 3 goes to gadget 2. The range
  // tests stand first in the condition below, so a field such as -1 or 4 never indexes the table.
  static constexpr int kGadgetOfField[] = {0, 1, -1, 2};
  if (field < 0 || field > 3 || kGadgetOfField[field] < 0) return;
  if (kGadgetOfField[field] < bar->GetGadgetCount()) {
    bar->SetGadgetText(kGadgetOfField[field], shown);
  }
}

void QelApp::NoteUserInput() {
  if (client_ != nullptr) client_->NoteUserInput();
}

QelMDIChild* QelApp::GetActiveChild() const {
  if (client_ == nullptr) return nullptr;
  // Null both when no child is active and when the active child is of another class.
  return dynamic_cast<QelMDIChild*>(client_->GetActiveMDIChild());
}

platform::TMDIClient* QelApp::ChildClient() const { return client_; }

ViewMDIChild* QelApp::MakeChild(platform::TWindow& view) { return new QelMDIChild(*client_, view); }

bool QelApp::CanClose() {
  // A refusal here keeps the frame open, with the help flag and the recent files untouched. Once
  // the queue is dropped, a failed save of the recent files does not hold up the close.
  if (!DropPrintQueue()) return false;
  helpUsed_ = false;
  (void)recent_.Save();
  return true;
}

bool QelApp::IdleAction(bool windowsWantMore) {
  // The queue gets a step only while idle work is on. A step that returns true asks for another
  // turn whatever the windows want; otherwise their answer stands.
  if (idleWork_ && UpdatePrintQueueStatus()) return true;
  return windowsWantMore;
}

void QelApp::ChildWindowGone() {
  // An activated child switches idle work off (QelMDIChild::BecameActive); with no active view
  // left, the queue may use the frame's idle turns again.
  idleWork_ = true;
  SetFrameMenu(0);
  for (int field : {0, 1, 2}) SetStatusText(field, "");
  // A request's run ends with its window, at once: nothing of the run is kept.
  if (CurrentRun().OutsideCaller) platform::QuitMessageLoop(requestSucceeded_ ? 0 : 1);
}

}  // namespace qelview
