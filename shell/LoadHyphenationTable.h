// The hyphenation table and the exchange-refused codes, read from the system directory or,
// when it lacks the table, from the program's own directory.
#pragma once

/// The table's file name.
inline constexpr char kHyphenationTableName[] = "zvhyphen.tab";

/// Loads the table from the system path when it holds the table, else from the program
/// directory stored as [ZVQEL] LOCAL_PATH when that does, else from the system path. When the
/// load fails with an error, says that hyphenation is off (the error itself is dropped).
/// Then reads the refused codes of the same directory.
void LoadHyphenationTable(const char* systemPath);
