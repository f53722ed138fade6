// What the conversion of a DOS-version document could not carry over: codes that are no
// character (no Big5 code, nor a blank or an ASCII character), in a field's name or its
// text. A name keeps its characters, so the field and its text are read; a name without any
// leaves no sound field to read the text into. The clerk is told of each.
#pragma once

#include <string>
#include <vector>

class DosLosses {
 public:
  /// A code of the text of the field (as its name was kept) left out.
  void NoteTextCode(const std::string& field);
  /// Codes of the field's name left out; `kept` is the name the field is read under.
  void NoteNameCodes(const std::string& kept, int codes);
  /// A field whose name held no character at all: neither it nor its text is read.
  void NoteUnnamedField();

  bool IsEmpty() const { return textCodes.empty() && nameCodes.empty() && unnamed == 0; }
  /// The notice naming each loss; empty when there is none.
  std::string Notice() const;

 private:
  std::vector<std::pair<std::string, int>> textCodes;
  std::vector<std::pair<std::string, int>> nameCodes;
  int unnamed = 0;
};
