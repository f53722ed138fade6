// The file chooser the file commands use: the program's own file dialog, or the platform's
// open or save dialog when the input-aid setting asks for the common dialogs.
#pragma once

namespace platform {
class TWindow;
}

/// Whether the file is to be read or written: the platform's save dialog asks before it
/// names an existing file.
enum class FileChoice { kOpen, kSave };

/// `name` (base name, PathSize) and `directory` (PathSize) in and out. `type` names the one
/// type of the program's dialog ("文字檔 (*.txt)"), `filter` the platform dialog's
/// description and patterns ("文字檔(*.txt)|*.txt"). True on a confirmed choice, and only
/// then are the buffers written.
[[nodiscard]] bool ChooseFileByFlag(platform::TWindow* parent, char* name, char* directory,
                                    const char* type, const char* filter,
                                    FileChoice choice = FileChoice::kOpen);
