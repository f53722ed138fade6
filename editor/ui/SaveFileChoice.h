// The save dialog the document view and the form view ask for a file name with.
#pragma once

class StringList;

namespace platform {
class TWindow;
}

/// The save dialog of the setting's kind over `parent`: the desktop's over `filter`, else the
/// system's own over `types`. Name, title and directory in and out, the chosen row in `row`.
bool SelectSaveFile(platform::TWindow* parent, char* name, char* title, char* directory,
                    const char* filter, StringList& types, int& row, bool internalAllowed);
