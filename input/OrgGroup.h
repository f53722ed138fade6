// One row of a group or member table of the group import: a code (the group code or the
// member key) and a name.
#pragma once

#include <string>

#include "base/Object.h"

class OrgGroup : public Object {
 public:
  /// The longest code and name in bytes.
  static constexpr int kMaxCode = 39;
  static constexpr int kMaxName = 99;

  /// Both cut to their limits on a character boundary; null reads as "".
  OrgGroup(const char* code, const char* name);

  const char* GetCode() const { return code.c_str(); }
  const char* GetName() const { return name.c_str(); }

 private:
  std::string code;
  std::string name;
};
