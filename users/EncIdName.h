// One entry of a personnel code table: a code and its name.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/StringList.h"

class EncIdName : public Object {
 public:
  /// The widest code with its terminator.
  static constexpr int kCodeSize = 20;

  /// Takes the code, cut to 19 bytes on a character boundary.
  explicit EncIdName(const char* code);

  const char* GetCode() const { return code.c_str(); }
  /// The first text of the names; empty when there is none.
  const char* GetName();
  StringList& GetNames() { return names; }

 private:
  std::string code;
  StringList names;
};
