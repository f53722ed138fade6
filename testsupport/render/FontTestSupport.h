// Helpers of the font tests: fake installed faces, and a fixture that gives each test an
// empty settings file of its own (the state reset gives it fresh font tables).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/FontTypes.h"
#include "render/FontTables.h"
#include "testsupport/TempDir.h"

/// A face with an em of 256: a Chinese one (half-width glyphs half an em) or a Western one.
inline platform::FontFaceInfo ChineseFace(const char* name) {
  return {name, platform::kChineseBig5CharSet, 0x31, 128, 256, 256};
}
inline platform::FontFaceInfo WesternFace(const char* name, std::uint8_t pitchAndFamily = 0x22) {
  return {name, platform::kAnsiCharSet, pitchAndFamily, 148, 256, 286};
}

class FontTablesFixture : public ::testing::Test {
 protected:
  // The state reset before each test has emptied the font tables and the settings cache.
  void SetUp() override { setenv("ZAVON_WINDIR", dir.path().c_str(), 1); }

  /// The names of a table, joined by '|'.
  static std::string Names(const FontTable& table) {
    std::string names;
    for (int i = 0; i < table.Count(); ++i) {
      if (i > 0) names += '|';
      names += table.Name(i);
    }
    return names;
  }

  /// Loads 細明體 and Arial with fixed widths: every single-byte character half a cell wide,
  /// so layouts do not depend on the installed fonts.
  static void UseHalfCellWidths() {
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    FontTable::Widths widths;
    for (int code = 32; code < 127; ++code) widths.width[code] = 64;
    widths.widestDigit = 64;
    FontTable& all = GetFontTables().allFonts;
    for (int i = 0; i < all.Count(); ++i) all.SetWidths(i, widths);
  }

  platform::test::TempDir dir;
};
