#include "exchange/PlainFileName.h"

#include <algorithm>
#include <string>

#include "base/PathName.h"

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A control byte is never the second byte of a Big5 character.
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
  if (std::any_of(name.begin(), name.end(), control)) return false;
  return IsValidFileName(std::string(name).c_str());
}
