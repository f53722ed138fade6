// The arithmetic of the character and layout commands of the document view: the tool bar's
// size box, rotation angles, the slant toggle, the layout dialog's packed flags and the items
// it offers by the caret's kind, and the lookup of a font box's face name.
#pragma once

struct FontEntry;
struct InsertionAttributes;

/// The number typed into the size box: its leading decimal digits, limited to 6..999.
int SizeBoxNumber(const char* text);
/// The size (text units) of a size-box number: n x 2.54, rounded to the nearest.
int SizeOfBoxNumber(int number);
/// What the size box shows for a size: size / 2.54, rounded half up.
int BoxNumberOfSize(int size);

/// Any angle brought into 0..359 by whole turns.
int NormalizedRotation(int angle);
/// The slant angle the slant toggle gives a style (its high byte): upright becomes 15
/// degrees, any slant upright.
int ToggledSlant(int style);
/// The style with its slant angle replaced, the low byte kept.
int StyleWithSlant(int style, int angle);

/// The layout flags as the layout dialog takes them: 1 turned English, 2 shrink to fit, 4 one
/// line, 8 avoid edge punctuation, 0x10 widow control, 0x20 graded size, 0x40 graded scale,
/// 0x80 not printed, 0x100 digit alignment.
int PackLayoutFlags(const InsertionAttributes& attributes);
void UnpackLayoutFlags(int flags, InsertionAttributes& attributes);
/// The items of the layout dialog the caret's kind cannot use (2400 field, 2401 cell, any
/// other a text along a figure).
int LayoutItemMask(int caretKind);

/// The multi-line compression limit an answer stands for: 10..100 percent.
int MultiLineLimitOf(int answer);

/// The index of the face named exactly `name` in a font table; -1 when no entry has it.
int FaceIndexOf(const FontEntry* table, int count, const char* name);
