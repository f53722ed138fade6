// The application's file-manager commands.
#include "shell/ui/QelApp.h"

void QelApp::FindFileManagerCommands() {}
