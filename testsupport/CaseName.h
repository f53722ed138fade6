// Names for the cases of parameterised tests. GoogleTest allows only letters, digits and '_'
// in a name, and without a name of its own a case is listed by the bytes of its parameter,
// pointers included, which change from build to build and say nothing.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

/// The ASCII letters and digits of `label`, every run of other bytes (Big5 text included)
/// made one '_', none at the ends; "case" when nothing is left. Keep labels distinct in their
/// ASCII part: GoogleTest refuses two cases of one name.
inline std::string CaseName(std::string_view label) {
  std::string name;
  bool gap = false;
  for (const char c : label) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "case" : name;
}
