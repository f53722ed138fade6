// The name pairs of frmalias.tpl: label texts and the field names they stand for.
#pragma once

#include "base/DoubleLinkList.h"

class BaseFileIO;

class NameAliasList : public DoubleLinkList {
 public:
  static constexpr int kVersion = 256;
  static constexpr const char* kFileName = "frmalias.tpl";
  static constexpr const char* kTemporaryName = "frmalias.@@@";

  NameAliasList();

  /// Copies into `out` (80 bytes) the alias of the first pair of exactly that name, else
  /// the name itself (cut to 79 bytes).
  void Resolve(const char* name, char* out);

  /// Writes the version, the count and the pairs.
  [[nodiscard]] bool Save(const char* path);
  /// Empties the list and reads the file; false when it cannot be opened or is damaged.
  [[nodiscard]] bool Load(const char* path);
  /// The same on an open stream from its position (not closed); a count that the bytes
  /// left cannot hold is refused with ERR_BAD_DATA.
  [[nodiscard]] bool Read(BaseFileIO& stream);
  [[nodiscard]] bool Write(BaseFileIO& stream) const;

  /// As for the frame styles, with frmalias.tpl and frmalias.@@@.
  [[nodiscard]] static bool LoadForDocType(const char* base, NameAliasList& list, int n);
  [[nodiscard]] static bool SaveForDocType(const char* base, NameAliasList& list, int n);
};
