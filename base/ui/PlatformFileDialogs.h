// The desktop's open and save dialogs for the commands that the setting sends to them
// instead of the system's own file selector.
#pragma once

namespace platform {
class TWindow;
}

/// Runs the open dialog. `name` (PathSize): the name offered, then the chosen file's name;
/// `title` (DocumentTitleSize): the caption, then the chosen name without its extension;
/// `directory` (PathSize): the directory shown first, then the chosen file's, as the
/// file system spells it;
/// `filter`: descriptions and patterns in turn, separated by '|'; `filterIndex` zero-based,
/// the chosen one into `chosenIndex` when given. True on OK when the chosen file can be
/// opened for reading; the buffers are written only then.
[[nodiscard]] bool SelectFileToOpen(platform::TWindow* parent, char* name, char* title,
                                    char* directory, const char* filter, int filterIndex,
                                    int* chosenIndex);

/// The same with the save dialog, which asks before it names an existing file; true on OK.
[[nodiscard]] bool SelectFileToSave(platform::TWindow* parent, char* name, char* title,
                                    char* directory, const char* filter, int filterIndex,
                                    int* chosenIndex);
