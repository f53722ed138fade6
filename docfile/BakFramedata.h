// The changes of one field in one editing run: the field's name and its change records.
#pragma once

#include <string>

#include "base/Object.h"
#include "docfile/BakWordList.h"

class BaseFileIO;

class BakFramedata : public Object {
 public:
  /// Bytes of the fixed part in the stream: the name and the record count.
  static constexpr std::int32_t kMinimumSize = 84;

  /// The name is cut to 79 bytes on a character boundary.
  explicit BakFramedata(const char* name);

  const char* GetName() const { return name.c_str(); }
  BakWordList& GetWords() { return words; }

  [[nodiscard]] bool Write(BaseFileIO& stream);
  /// The name, then the records (BakWordList::Read).
  [[nodiscard]] bool Read(BaseFileIO& stream);

 private:
  std::string name;
  BakWordList words;
};
