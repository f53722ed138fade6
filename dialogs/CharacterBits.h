// The bits of a character format that the format dialogs turn on and off: the clockwise
// rotation (bits 0-8 of the rotation word) and bold (0x800) beside it, and italic in bits
// 8-15 of the style. Every change keeps the bits it is not about.
#pragma once

inline constexpr int kRotationBits = 0x1FF;
inline constexpr int kBoldBit = 0x800;
inline constexpr int kItalicBits = 0xF00;

/// `degrees` brought into 0..359 by whole turns, in place of the rotation of `word`.
int RotateWord(int word, long degrees);
/// The rotation of the word in degrees.
inline int RotationOf(int word) { return word & kRotationBits; }

inline bool IsBold(int word) { return (word & kBoldBit) != 0; }
inline int SetBold(int word, bool on) { return on ? word | kBoldBit : word & ~kBoldBit; }

/// Any of style bits 8-15 counts as italic.
inline bool IsItalic(int style) { return (style & 0xFF00) != 0; }
/// Ticked: the low byte plus 0xF00; unticked: the low byte alone.
inline int SetItalic(int style, bool on) {
  return on ? (style & 0xFF) | kItalicBits : style & 0xFF;
}
