// The window openers: document and form windows in the main frame's client.
#include "shell/ui/QelApp.h"

void QelApp::OpenDocumentWindow(int /*type*/, const char* /*path*/, const char* /*title*/,
                                int /*outFormat*/, const char* /*outFile*/) {}

void QelApp::OpenTableWindow(int /*type*/, const char* /*path*/, const char* /*title*/,
                             int /*outFormat*/, const char* /*outFile*/) {}
