// The desktop's file dialog run until the clerk's choice can be used: a name that Big5 cannot
// write is refused by name, and the dialog comes back for another.
#pragma once

namespace platform {
class FileDialog;
}

/// Executes the dialog until it answers with a choice that has a Big5 form, or without one:
/// a path that has none is refused in the warning box, named with '?' for each character
/// Big5 lacks, and the dialog comes back where it was. The answer of the last run: IDOK with
/// the choice in the dialog's data, IDCANCEL, or -1.
[[nodiscard]] int ExecuteFileDialog(platform::FileDialog& dialog);
