// The refusal, where a dialog takes the texts of its boxes, of an entry that one of its lists
// showed for a file whose name has no Big5 form: picked into a box it names no file, with '?'
// where Big5 lacks a character, so nothing is taken from the boxes.
#pragma once

#include <initializer_list>

namespace platform {
class TWindow;
}
class StringList;

/// When the text of one of the boxes `ids` of the dialog is one of the `unconvertible` texts
/// its lists showed: the refusal naming the first such text in the warning box, and true.
[[nodiscard]] bool RefuseUnconvertibleBoxText(const platform::TWindow& dialog,
                                              const StringList& unconvertible,
                                              std::initializer_list<int> ids);
