// The refusal of a name typed into one of the system's own file and directory dialogs that
// holds a character Big5 lacks: read as Big5 it would name another file, or none.
#pragma once

namespace platform {
class TWindow;
}

/// When the text of the dialog's control `id` holds a character Big5 lacks: the refusal in
/// the warning box, naming the text with '?' for each such character, and true; the dialog's
/// OK then keeps it open for another text. False, showing nothing, for a text Big5 writes.
[[nodiscard]] bool RefuseUnconvertibleEntry(const platform::TWindow& dialog, int id);
