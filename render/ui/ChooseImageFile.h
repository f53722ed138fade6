// The image file chooser: a file of one of the listed image formats, with its format.
#pragma once

#include <string>

namespace platform {
class TWindow;
}

/// Asks for an image file among the formats of output class `minimumClass` and above, the
/// format `formatIndex` chosen first (an index outside the list is taken as 0). The dialog
/// is the desktop's (its save dialog when `save` is set) when the settings ask for it, else
/// the system's own file selector. On OK: `directory` and `name` (PathSize each) hold the
/// choice, the name with the chosen format's extension when it had none, and `formatIndex`
/// the chosen format's index in the whole list; `askedPath`, when given, the path the dialog
/// asked about before handing it back (the desktop's save dialog, when that file exists;
/// empty after the system's own, which asks nothing). False on Cancel, and when no format is
/// of that class.
[[nodiscard]] bool ChooseImageFile(platform::TWindow* parent, char* directory, char* name,
                                   int& formatIndex, int minimumClass, bool save,
                                   std::string* askedPath = nullptr);
