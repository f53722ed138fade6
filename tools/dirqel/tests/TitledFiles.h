// The header forms that carry a title, as the files hold them, for dirqel's tests.
#pragma once

#include <string>

inline std::string TitleField(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  return field;
}

inline std::string ZavonHeader(const std::string& title) {
  return std::string("ZAVON\0", 6) + std::string(6, '\0') + TitleField(title, 80);
}

inline std::string QelHeader(const std::string& title) {
  return "QEL" + std::string(22, '\0') + TitleField(title, 12);
}

inline std::string Form4Header(const std::string& title) {
  return std::string("\x01\x01\x21\x10\xA1\x00X", 7) + std::string(4, '\0') + TitleField(title, 34);
}
