// Reading, writing and stepping the numbers that the value dialogs keep in their edits: an
// up-down beside an edit never holds the value itself, it only steps the edit's text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class TWindow;
}

/// The text of a length in 0.1 mm shown as centimetres with two decimals ("21.00").
std::string HundredthsText(std::int32_t value);
/// At most `maxChars` bytes of the edit `id`, read as centimetres into 0.1 mm.
std::int32_t ReadHundredths(const platform::TWindow& dialog, int id, int maxChars);
/// At most `maxChars` bytes of the edit `id`, read as a decimal integer (a number too large
/// either way reads as the long's limit, which every range check refuses).
long ReadInteger(const platform::TWindow& dialog, int id, int maxChars);

/// Sets the up-down `upDownId` of the dialog to its resting position 50 and answers its every
/// step: `step` gets the step's delta (-1 for the up arrow), the position goes back to 50,
/// and the control's own change is refused, so it never runs out of range.
void AttachUpDown(platform::TWindow& dialog, int upDownId, std::function<void(int delta)> step);
/// Puts the up-down back to its resting position; for set-up, once the control exists.
void ResetUpDown(platform::TWindow& dialog, int upDownId);
