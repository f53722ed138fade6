// Character codes in the tests of text/: a Big5 literal as its code (short, for tables of
// cases), and a code as the Unicode code point glibc iconv reads it as.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "testsupport/UnicodeOracle.h"
#include "text/Big5Code.h"

/// The code of one Big5 character literal: lead << 8 | trail.
inline std::uint16_t Code(const char (&c)[3]) { return Big5Code(c); }

/// The code point of a character code; fails the test (and gives 0) when iconv refuses it.
inline char32_t CodePoint(std::uint16_t code) {
  const std::optional<char32_t> point = testsupport::Cp950CodePoint(code);
  EXPECT_TRUE(point.has_value()) << "iconv refuses code " << std::hex << code;
  return point.value_or(0);
}
