// The application's control bars: the docking harbour, the twelve bars and their layout, and
// the commands of the bar settings, the symbol sets and the two managers.
#include <string>

#include "base/StringUtil.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/RunContext.h"
#include "shell/ui/MIcon.h"
#include "shell/ui/ManageBackupFile.h"
#include "shell/ui/ManagePaperBox.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/QelControlBars.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/TComboBoxAsGadget.h"

namespace {

// Creates the control bars on the main frame when they are first built, keeps them in
// controlBars_, and runs the commands that change them. FindControlBarCommands ties those commands
// to the frame, so it needs the frame to exist. Commands that alter the bars save the current
// layout first and then come back to BuildControlBars.
constexpr unsigned kIconBars = 2001;
constexpr unsigned kManagePapers = 1160;
constexpr unsigned kManageBackups = 1139;

}  // namespace

void QelApp::ControlBarsDeleter::operator()(QelControlBars* bars) const { delete bars; }

// The bars object and its two callbacks are set up once; later calls only run Build again, also
// after FreeAll, which leaves the object in place. Build gets true only for 1, as CmSymbolSet
// passes; CmIconBars passes 0.
void QelApp::BuildControlBars(int how) {
  if (frame_ == nullptr) return;
  if (controlBars_ == nullptr) {
    controlBars_.reset(new QelControlBars(*frame_));
    controlBars_->SetHintSource([this](int command) {
      std::string text;
      return GetMenuText(command, text) ? text : std::string();
    });
    controlBars_->SetFocusReturn([this] {
      if (QelMDIChild* child = GetActiveChild()) child->SetFocus();
    });
  }
  static_cast<void>(controlBars_->Build(how == 1, symbols_));
}

void QelApp::SaveControlBarLayout() {
  if (controlBars_ != nullptr) controlBars_->SaveLayout(symbols_.Index());
}

// Returns false and leaves text untouched when there are no bars yet or the box is not found.
bool QelApp::GetToolBoxText(int box, std::string& text) const {
  const TComboBoxAsGadget* gadget = controlBars_ != nullptr ? controlBars_->Box(box) : nullptr;
  if (gadget == nullptr) return false;
  text = gadget->GetWindowText();
  return true;
}

void QelApp::SetToolBoxText(int box, const char* text) {
  if (TComboBoxAsGadget* gadget = controlBars_ != nullptr ? controlBars_->Box(box) : nullptr)
    gadget->ShowText(text);
}

void QelApp::FindControlBarCommands() {
  if (frame_ == nullptr) return;
  platform::TResponseTable& responses = frame_->Responses;
  responses.AddCommand(kIconBars, [this] { CmIconBars(); });
  responses.AddCommand(QelControlBars::kSymbolUp, [this] { CmSymbolSet(-1); });
  responses.AddCommand(QelControlBars::kSymbolDown, [this] { CmSymbolSet(1); });
  responses.AddCommand(kManagePapers, [this] { CmManagePapers(); });
  responses.AddCommand(kManageBackups, [this] { CmManageBackups(); });
}

// After "內定" the bars are made anew from the defaults rather than moved back.
void QelApp::CmIconBars() {
  SaveControlBarLayout();
  bool reset = false;
  if (!RunMIcon(frame_, reset)) return;
  if (reset && controlBars_ != nullptr) controlBars_->FreeAll();
  BuildControlBars(0);
}

void QelApp::CmSymbolSet(int step) {
  // The layout is saved under the current symbol index, so this must come before SelectSymbolSet
  // can change that index.
  SaveControlBarLayout();
  // The step also goes along as the direction: from index 3, kSymbolUp asks for 2 with -1.
  SelectSymbolSet(symbols_.Index() + step, step);
  BuildControlBars(1);
}

void QelApp::CmManagePapers() {
  const RunContext& run = CurrentRun();
  RunManagePaperBox(frame_, GetSystemPath(), run.UserTableDirectory.c_str(), run.info.UserIndex);
}

void QelApp::CmManageBackups() {
  const RunContext& run = CurrentRun();
  RunManageBackupFile(frame_, run.UserDocumentDirectory.c_str(), run.UserTableDirectory.c_str());
}
