// The number fields of the format dialogs: an edit with an up-down whose every step reads the
// edit, moves the number one unit and writes it back clamped to the field's range (the rule
// of base/SpinStep.h), whole numbers or centimetres with two decimals.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/SpinStep.h"

namespace platform {
class TWindow;
}

/// Bytes of a whole-number field read: its first nine characters.
inline constexpr int kIntegerFieldChars = 9;
/// Bytes of a centimetre field read.
inline constexpr int kHundredthsFieldChars = 19;

/// Steps of the up-down `upDownId` move the whole number of `editId` within the range.
void AttachIntegerSpin(platform::TWindow& dialog, int upDownId, int editId, std::int64_t minimum,
                       std::int64_t maximum = kNoSpinBound);
/// Steps move the centimetres of `editId` by 0.01 within the range (in hundredths).
void AttachHundredthsSpin(platform::TWindow& dialog, int upDownId, int editId, std::int64_t minimum,
                          std::int64_t maximum = kNoSpinBound);
/// Puts the up-downs at their resting position; for set-up, once they exist.
void ResetUpDowns(platform::TWindow& dialog, std::initializer_list<int> upDownIds);

/// A whole number as the fields show it.
std::string DecimalText(std::int64_t value);
/// The leading decimal number of a field's first nine characters (0 without one).
long ReadLeadingNumber(const platform::TWindow& dialog, int editId);
