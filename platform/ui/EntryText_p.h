// Internal to platform/ui: the edit boxes of a dialog whose text has no Big5 form, as its OK
// finds them.
#pragma once

#include <string>
#include <vector>

namespace platform {

class TDialog;
class TWindow;

/// The first edit box or editable combo box of the dialog, in tab order, that the user can
/// reach (enabled and shown) and whose text holds a character Big5 lacks; null when none.
/// With `only`, just the boxes of those ids count.
TWindow* FirstUnconvertibleEntry(const TDialog& dialog, const std::vector<int>* only = nullptr);

/// The entry's text to name in a refusal: Big5, '?' for each character that has no Big5 code;
/// in a password box every other character is a '*', so that the refusal shows no more of it
/// than the box does.
std::string ShownEntryText(const TWindow& entry);

}  // namespace platform
