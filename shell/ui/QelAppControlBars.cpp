// The application's control bars: the docking harbour, the twelve bars and their layout.
#include "shell/ui/QelApp.h"

void QelApp::BuildControlBars(int /*how*/) {}

void QelApp::SaveControlBarLayout() {}

void QelApp::FindControlBarCommands() {}
