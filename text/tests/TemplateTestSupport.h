// Helpers of the template and editor-default file tests: a temporary base directory, a few
// local fonts, and stored fields written byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "render/FontTables.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/render/ImageTestUtil.h"

class TemplateFileTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("中明"), ChineseFace("標楷體"),
                                  WesternFace("Arial"), WesternFace("Times New Roman", 0x12)}));
    ASSERT_NE(ChineseIndex("中明"), GetDefaultChineseFont());
    ASSERT_NE(EnglishIndex("Times New Roman"), GetDefaultEnglishFont());
  }

  static int ChineseIndex(const char* name) {
    for (int i = 0; i < GetChineseFontCount(); ++i)
      if (std::string(GetChineseFontName(i)) == name) return i;
    return -1;
  }
  static int EnglishIndex(const char* name) {
    for (int i = 0; i < GetFontCount(); ++i)
      if (std::string(GetFontName(i)) == name) return i;
    return -1;
  }

  /// The base directory of the template files.
  std::string Base() const { return dir.path(); }
  std::string DataDir(int n) const { return dir / ("data/" + std::to_string(n)); }
};

/// A stored font entry: character set, family, pitch, the face padded to 24 bytes, 5 zeros.
inline std::string FontEntryBytes(int charSet, int family, int pitch, const std::string& face) {
  return Bytes({charSet, family, pitch}) + face + std::string(24 - face.size(), '\0') +
         std::string(5, '\0');
}

/// Stored font tables of another machine: Chinese {中明}, all fonts {Arial, Times New Roman}.
inline std::string StoredFontTablesBytes() {
  return Le16(1) + Le16(2) + FontEntryBytes(136, 3, 1, "中明") + FontEntryBytes(0, 2, 2, "Arial") +
         FontEntryBytes(0, 1, 2, "Times New Roman");
}

/// An 80-byte name field.
inline std::string NameField(const std::string& name) {
  return name + std::string(80 - name.size(), '\0');
}
