// The application's commands and enablers in the frame's response table.
#include "shell/ui/QelApp.h"

void QelApp::SetupResponseTable() {
  FindControlBarCommands();
  FindFileManagerCommands();
}

void QelApp::RunClosingSteps() {}

void QelApp::CmExit() {}
void QelApp::CmSymbol(int /*n*/) {}
void QelApp::CmFloatingPick(unsigned /*command*/) {}
void QelApp::CmHelpContents() {}
void QelApp::CmHelpOnHelp() {}
void QelApp::CmInterpellationSample() {}
void QelApp::CmAbout() {}
void QelApp::CmOpenRecentFile(int /*index*/) {}
