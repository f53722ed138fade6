// The compression value of a character (長平): bits 0-6 a percentage, bit 7 set for flat type
// (the height reduced), clear for tall type (the width reduced); 100 is uncompressed. The
// lists offer eleven presets, and the character format list a twelfth entry that gives back
// the value the dialog opened with.
#pragma once

inline constexpr int kFlatBit = 0x80;
inline constexpr int kPercentMask = 0x7F;
inline constexpr int kUncompressed = 100;

inline constexpr int kCompressionPresetCount = 11;
/// The entry after the presets in the character format list: "自定長平".
inline constexpr int kCustomCompressionEntry = 11;

/// The text of entry 0-11 ("不長平", "長一" .. "長五", "平一" .. "平五", "自定長平"); "" outside.
const char* CompressionEntryText(int entry);
/// The value of preset entry 0-10; `openedWith` for the custom entry and for any other.
int CompressionOfEntry(int entry, int openedWith);

/// The preset row of a percentage: (105 - p) / 10 truncated toward zero, at most 5, so that
/// 96 to 114 give row 0 (uncompressed); negative above 114.
int CompressionRow(int percent);
/// The list entry of a percentage in the compression dialog: its row, moved on by 5 for flat
/// type unless the row is 0; -1 when the percentage is not exactly a preset's (96 counts as
/// uncompressed, yet selects nothing).
int CompressionPresetEntry(int percent, bool flat);
/// The entry the character format list opens on: a preset only for the percentages 50, 60,
/// .. 100 (flat moving rows 1-5 on by 5), else the custom entry.
int CompressionFormatEntry(int value);
