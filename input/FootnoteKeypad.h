// The rules of the footnote code keypad without its windows: the number kept from the digit
// keys and the edit, the ten glyph buttons' texts and places, and the code a button returns.
#pragma once

#include <cstdint>
#include <string>

/// Number of glyph buttons: variant 0 and 1, styles 0 to 4.
constexpr int kKeypadGlyphCount = 10;

/// Appends a digit key to the number; a number of three or more digits other than 100 keeps
/// its last two. So 1 0 0 gives 100, 1 2 3 gives 23 and 7 5 3 1 gives 31.
void KeypadAddDigit(std::string& number, char digit);

/// The edit's text after the user changed it: more than three characters, or three that are
/// not 100, keep their last two. False when the text stays as it is.
bool TrimKeypadText(const std::string& text, std::string& trimmed);

/// The number the glyph buttons show: the first three characters' value; an empty,
/// non-numeric or non-positive text gives 1.
int KeypadNumber(const std::string& text);

/// Glyph button `index` (0 to 9: variant index / 5, style index % 5) for number `n`: the two
/// bytes of the symbol as the display code set draws it, or a full-width blank when the
/// convention, or the display set's convention, cannot place it.
std::string KeypadGlyph(int convention, int displayType, int index, int n);

/// Where glyph button `index` sits in a dialog whose system line height is `h`.
struct KeypadButtonBox {
  int left;
  int top;
  int width;
  int height;
};
KeypadButtonBox KeypadButtonPlace(int index, int h);

/// The code glyph button `index` returns for number `n` in the convention; false when the
/// convention has no place for it.
bool KeypadResultCode(int convention, int index, int n, std::uint32_t& code);
