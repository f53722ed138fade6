// One Big5 text held as an object, so that it can live in the lists.
#pragma once

#include <string>

#include "base/Object.h"

class ListString : public Object {
 public:
  /// Holds a copy of the text; null holds the empty text.
  explicit ListString(const char* text = nullptr);

  /// Replaces the text with a copy (null clears it). Posts ERR_NO_MEMORY and returns false
  /// when memory runs out; the string then reads as empty.
  [[nodiscard]] bool SetText(const char* text);
  const char* GetText() const { return text.c_str(); }

 private:
  std::string text;
};
