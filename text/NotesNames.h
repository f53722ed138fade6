// The Notes field map (notes.nam in the system directory): which document fields are made of
// which fields of a groupware system's Notes text, with the data processing type of each
// Notes field, loaded once per run; and the separator byte written after each exported value.
//
// The map's grammar, line by line (at most 256 bytes a line):
//   ; comment
//   主旨 [SUBJECT]                a document field and its composition string: literal text
//                                 with Notes field names in square brackets
//    continued text               a line starting with a space (or empty) continues the last
//                                 composition string after a line feed
//   [SUBJECT] 0                   the data processing type of a Notes field named before
#pragma once

#include <string>

/// Data processing types: digits as numerals one by one, or whole numbers as Chinese
/// numbers with units; any other value is plain text.
constexpr int kNotesDigits = 0;
constexpr int kNotesNumbers = 1;
/// The separator byte until SetNotesSeparator sets another.
constexpr char kDefaultNotesSeparator = 0x12;

/// Empty map lists at program start.
void InitNotesNames();
/// Drops the map at program end; a later LoadNotesNames reads the file again.
void DoneNotesNames();
/// Loads <directory>/notes.nam unless the map is loaded already; true when it is loaded. A
/// missing file fails with the file's error; a fault of the map posts its message followed
/// by the common line "Notes文字檔轉換格式有問題", and the map stays empty.
[[nodiscard]] bool LoadNotesNames(const char* directory);
bool NotesNamesLoaded();

/// The document field that the Notes field composes, or null when the map does not name
/// it. type: the data processing type (-1 when the map sets none); position: the place of
/// the reference in the field's composition (0 for the first); prefix: the literal right
/// before the reference; suffix: the literal after it when it is the last reference, else
/// empty.
const char* LookupNotesName(const char* notesName, int& type, std::string& prefix,
                            std::string& suffix, int& position);
/// The composition string of a document field, or null when the map does not compose it.
const std::string* FindNotesComposition(const char* fieldName);

/// The byte written after each exported value; 0, LF, CR and space are ignored.
void SetNotesSeparator(int byte);
char GetNotesSeparator();
