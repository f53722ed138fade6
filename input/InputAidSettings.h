// Preferences of the input aids kept in the settings file: which file dialog the file
// commands use, and which fonts draw footnote symbols.
#pragma once

#include "input/FootnoteFontTable.h"

/// [ZVOpenSave] OpenSaveFlag: true when file choosers use the common open and save dialogs
/// instead of the program's own file dialog; false when absent, empty or no number.
bool GetOpenSaveFlag();

/// [SpecialCode] FootnoteFixFont: footnote symbols are drawn in the Chinese footnote font.
bool GetFootnoteFixFont();

/// [SpecialCode] FootnoteFixFonteng: the all-fonts footnote font replaces the default
/// English font.
bool GetFootnoteFixFontEng();

/// Index of the footnote font in the Chinese font table: the face named by [SpecialCode]
/// FootnoteFont, else the first face whose name holds "外字", else the table's default.
/// Resolved once and kept for the run; 0, and not kept, while the table is empty.
int GetFootnoteFontIndex();

/// As GetFootnoteFontIndex, for the all-fonts table and [SpecialCode] FootnoteFonteng.
int GetFootnoteFontEngIndex();

/// The setters store through the settings cache; the file gets them when the cache is
/// written back. The flags are stored as "1" or "0".
void SetOpenSaveFlag(bool flag);
void SetFootnoteFixFont(bool flag);
void SetFootnoteFixFontEng(bool flag);

/// Stores the face name of that entry of the Chinese font table (cut to 79 bytes) as
/// [SpecialCode] FootnoteFont and makes `index` the resolved index, without reading the file.
/// An index outside the table stores nothing and changes nothing.
void SetFootnoteFontIndex(int index);

/// As SetFootnoteFontIndex, for the all-fonts table and [SpecialCode] FootnoteFonteng.
void SetFootnoteFontEngIndex(int index);

/// Names the drawing layer's Chinese and all-fonts tables for the two look-ups and forgets
/// what they resolved. Until called, both tables read as empty.
void SetFootnoteFontTables(FootnoteFontTable chinese, FootnoteFontTable allFonts);

/// Forgets the font tables and the resolved indices. For tests.
void ResetInputAidSettings();
