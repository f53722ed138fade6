// Where an English word may be broken at a line end: letter patterns with values for the gaps
// between their letters (the highest value of the matching patterns wins at each gap, an odd
// one allows a break), read from the packed table ZVHYPHEN.TAB.
//
// The file, little-endian, no header: 730 int16 pair offsets (pair index 27 * c1 + c2 - 28 of
// the first two letter codes; the patterns of pair i are offset[i] .. offset[i + 1] - 1), then
// 4447 triples of int16 holding letters 3 to 8 (5 bits each, 0 past the pattern's end) and up
// to three values (6 bits each, position * 6 + level, position 0 = before the first letter),
// sorted by their letters within each pair. Letter codes: 1 the word boundary, 2..27 a..z.
#pragma once

/// On the first call only: reads ZVHYPHEN.TAB from the directory (the current one when
/// empty). Later calls return true at once, whatever the first one did. Posts ERR_NO_MEMORY
/// when the tables cannot be allocated; a file that is missing, short or inconsistent (an
/// offset outside 0..4447 or going backward, a value beyond its pattern) returns false without
/// an error, and leaves hyphenation off for the rest of the run.
bool LoadHyphenTable(const char* directory);

/// For a word of 5 to 40 ASCII letters, a copy with byte 1 before every letter where it may
/// be broken (never before the second or the last letter), in a buffer that the next call
/// overwrites. Returns the word itself when it is shorter or longer, holds anything but
/// letters, or when no table is loaded.
const char* HyphenateWord(const char* word);
