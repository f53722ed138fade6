// Test helper: wraps Big5 texts so that GoogleTest prints them as readable UTF-8.
//   EXPECT_EQ(Big5(GetErrorText()), Big5("文字資料不正確"));
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/Big5.h"

struct Big5 {
  Big5(std::string_view text) : bytes(text) {}                    // NOLINT: implicit on purpose
  Big5(const char* text) : bytes(text != nullptr ? text : "") {}  // NOLINT
  Big5(const std::string& text) : bytes(text) {}                  // NOLINT

  bool operator==(const Big5& other) const { return bytes == other.bytes; }

  std::string bytes;
};

/// Prints the text as UTF-8 and, for byte-exact comparisons, its bytes in hexadecimal.
inline void PrintTo(const Big5& text, std::ostream* os) {
  *os << '"' << platform::Big5ToUtf8(text.bytes) << "\" [";
  for (std::size_t i = 0; i < text.bytes.size(); ++i) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(text.bytes[i]));
    *os << (i == 0 ? "" : " ") << hex;
  }
  *os << ']';
}
