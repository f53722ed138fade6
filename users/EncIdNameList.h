// The entries of one personnel code file in file order, codes unique; the list owns them.
// Beside it the loader of a code file and the look-ups.
#pragma once

#include "base/LinkList.h"

class EncIdName;

class EncIdNameList : public LinkList {
 public:
  EncIdNameList();
  ~EncIdNameList() override;
};

/// Empties the list and loads the code file: per line a code and a name (the first two
/// tokens, blank- or tab-delimited); empty lines and lines beginning with ';' are skipped,
/// the first entry of a code wins, a byte 26 ends the file. Of a line longer than 255 bytes
/// only the first 255 count. False without an error when the file cannot be opened; false
/// with ERR_NO_MEMORY when memory runs out.
[[nodiscard]] bool LoadEncIdNameList(EncIdNameList& list, const char* path);

/// The entry whose code is byte-equal to the text; null when none.
EncIdName* FindEncIdNameByCode(EncIdNameList& list, const char* code);
/// The entry whose name is byte-equal to the text; null when none.
EncIdName* FindEncIdNameByName(EncIdNameList& list, const char* name);
