// The system's questions, all captioned "注意": OK/Cancel, Yes/No/Cancel (beside a
// rectangle of the screen when one is given), and whether to create a missing directory.
#pragma once

namespace platform {
class TWindow;
}

/// A task-modal question box with OK and Cancel; Cancel is the default button unless OK is
/// asked to be. True when OK was chosen.
[[nodiscard]] bool AskOkCancel(platform::TWindow* owner, const char* text, bool okIsDefault);

/// False when cancelled (the answer untouched); else true with `answer` true for Yes and
/// false for No. With an empty rectangle (right < left or bottom < top) a task-modal box
/// with Yes, No and Cancel asks, No the default unless Yes is asked to be; otherwise the
/// question dialog asks beside the rectangle (screen pixels).
[[nodiscard]] bool AskYesNoCancel(platform::TWindow* owner, const char* text, bool yesIsDefault,
                                  bool* answer, int left, int top, int right, int bottom);

/// True at once when the path holds '@' or every directory of its ';'-separated list
/// exists. Otherwise asks whether to create it (OK the default) and creates every missing
/// directory of the list, level by level; a directory that cannot be made is shown in the
/// warning box (error 13) and gives false, as Cancel does.
[[nodiscard]] bool ConfirmCreateDirectory(platform::TWindow* owner, const char* path);
