// The save dialog the document view and the form view ask for a file name with.
#pragma once

#include <string>

class StringList;

namespace platform {
class TWindow;
}

/// The save dialog of the setting's kind over `parent`: the desktop's over `filter`, else the
/// system's own over `types`. Name, title and directory in and out, the chosen row in `row`.
/// `askedPath`: the path the dialog asked about before handing it back (the desktop's asks
/// when the file exists), empty when it asked about none (the system's own never asks).
bool SelectSaveFile(platform::TWindow* parent, char* name, char* title, char* directory,
                    const char* filter, StringList& types, int& row, bool internalAllowed,
                    std::string& askedPath);
