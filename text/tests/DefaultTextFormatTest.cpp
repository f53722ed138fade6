// The editor defaults of zavon.odv: records of both versions written byte by byte, stored
// values outside their ranges, damaged files, and saves that rename a whole new file over
// the old one.
#include "text/DefaultTextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "testsupport/PosixSupport.h"
#include "text/tests/TemplateTestSupport.h"

namespace {

using DefaultTextFormatTest = TemplateFileTest;

/// The stored values that the range checks look at; the rest are fixed below.
struct Stored {
  // The initial values describe a valid record of the newer version; a test changes one member and
  // leaves the rest valid.
  int version = 257;
  int chineseFont = 0;  // 中明 in the stored table
  int englishFont = 1;  // Times New Roman
  // Each of these differs from the default of a new DefaultTextFormat (0, 2, 4, 2 and 1 in this
  // order), so a value read from the file cannot be mistaken for a fallback.
  int direction = 2, placement = 1, lineAlignment = 5, englishBreak = 0, smallAlignment = 2;
  int pageNumberStyle = 5;
};

std::string Record(const Stored& s) {
  // The fields are written in the order in which Fields lists them, after the version and the font
  // tables: three groups of width, style and colour, then fonts, size and text colour.
  std::string bytes = Le16(s.version) + StoredFontTablesBytes() + Le16(5) + Le16(1) +
                      Le32(0x0000FF) + Le16(4) + Le16(2) + Le32(0x00FF00) + Le16(6) + Le16(3) +
                      Le32(0xFF0000) + Le16(s.chineseFont) + Le16(s.englishFont) + Le16(50) +
                      Le32(0x123456);
  // Fifteen 16-bit words: four margins, three spacings, three indents and the five layout choices.
  for (int v : {11, 12, 13, 14, 3, 30, 40, 1, 2, 3, s.direction, s.placement, s.lineAlignment,
                s.englishBreak, s.smallAlignment})
    bytes += Le16(v);
  // Four flags of one byte each, shrinkWhenFull first, then the page-number style, fileNameMark
  // and copyMark as words.
  bytes += Bytes({0, 1, 1, 1}) + Le16(s.pageNumberStyle) + Le16(2) + Le16(1);
  // The two print flags exist from version 257 on, so a record of version 256 ends two bytes
  // earlier.
  if (s.version >= 257) bytes += Bytes({1, 1});
  return bytes;
}

// Flattens a format, flags as 0 or 1, so that one comparison covers all the listed members.
// Expected and the list of defaults below go by position: a member added here needs its value at
// the same place in both.
std::vector<int> Fields(const DefaultTextFormat& f) {
  return {f.tableBorderWidth, f.tableBorderStyle, f.tableBorderColor,
          f.tableLineWidth,   f.tableLineStyle,   f.tableLineColor,
          f.graphLineWidth,   f.graphLineStyle,   f.graphLineColor,
          f.chineseFont,      f.englishFont,      f.size,
          f.textColor,        f.marginLeft,       f.marginTop,
          f.marginRight,      f.marginBottom,     f.charSpacing,
          f.lineSpacing,      f.paragraphSpacing, f.lineStartIndent,
          f.lineEndIndent,    f.paragraphIndent,  f.direction,
          f.placement,        f.lineAlignment,    f.englishBreak,
          f.smallAlignment,   f.shrinkWhenFull,   f.avoidLineStartPunctuation,
          f.avoidWidows,      f.alignDigits,      f.pageNumberStyle,
          f.fileNameMark,     f.copyMark,         f.printAttachments,
          f.printSeamSeal};
}

// Puts given bytes into zavon.odv in the test's directory and loads them, and holds the values
// that Record's unchanged settings must give. Record writes the numbers, Expected repeats them as
// loaded members, and Fields brings a format into the same order, so the three have to change
// together.
class DefaultTextFormatFileTest : public DefaultTextFormatTest {
 protected:
  bool LoadBytes(DefaultTextFormat& format, const std::string& bytes) {
    const std::string path = dir / "zavon.odv";
    // The file is written anew for each call, so a test can load several records one after the
    // other.
    return WriteWholeFile(path, bytes) && format.Load(path.c_str());
  }
  std::vector<int> Expected(bool printFlags) const {
    const int flag = printFlags ? 1 : 0;
    // The values written by Record, with the font numbers 0 and 1 replaced by the running system's
    // indices for the names they stand for.
    return {5,
            1,
            0x0000FF,
            4,
            2,
            0x00FF00,
            6,
            3,
            0xFF0000,
            ChineseIndex("中明"),
            EnglishIndex("Times New Roman"),
            50,
            0x123456,
            11,
            12,
            13,
            14,
            3,
            30,
            40,
            1,
            2,
            3,
            2,
            1,
            5,
            0,
            2,
            0,
            1,
            1,
            1,
            5,
            2,
            1,
            flag,
            flag};
  }
};

TEST_F(DefaultTextFormatFileTest, TheDefaultsAreThoseOfNewContent) {
  const DefaultTextFormat format;
  // In the order of Fields. The 41 is the size and the four tens after the text colour are the
  // margins; the tests below rely on these when they check for a return to the defaults.
  EXPECT_EQ(Fields(format), (std::vector<int>{3,
                                              0,
                                              0,
                                              3,
                                              0,
                                              0,
                                              3,
                                              0,
                                              0,
                                              GetDefaultChineseFont(),
                                              GetDefaultEnglishFont(),
                                              41,
                                              0,
                                              10,
                                              10,
                                              10,
                                              10,
                                              2,
                                              25,
                                              25,
                                              0,
                                              0,
                                              0,
                                              0,
                                              2,
                                              4,
                                              2,
                                              1,
                                              1,
                                              1,
                                              0,
                                              0,
                                              1,
                                              0,
                                              0,
                                              0,
                                              0}));
}

TEST_F(DefaultTextFormatFileTest, BothVersionsReadWithTheirFontsMapped) {
  DefaultTextFormat format;
  ASSERT_TRUE(LoadBytes(format, Record({}))) << GetErrorText();
  EXPECT_EQ(Fields(format), Expected(true));
  Stored older;
  older.version = 256;
  // The older record goes into the format that just took both print flags as 1. It does not store
  // them, so the load must clear them and not keep what was there.
  ASSERT_TRUE(LoadBytes(format, Record(older))) << GetErrorText();
  EXPECT_EQ(Fields(format), Expected(false));
}

TEST_F(DefaultTextFormatFileTest, StoredValuesOutsideTheirRangesTakeTheDefaults) {
  const DefaultTextFormat defaults;
  // Each row spoils one value and names the member it ends up in. Several stand just past the
  // limit: line alignment 5 and small alignment 2 are read as they are in the test above, 6 and 3
  // are not.
  const struct {
    const char* name;
    Stored stored;
    int DefaultTextFormat::*field;
  } cases[] = {
      {"Chinese font past the table", {.chineseFont = 1}, &DefaultTextFormat::chineseFont},
      {"negative English font", {.englishFont = -1}, &DefaultTextFormat::englishFont},
      {"direction", {.direction = 6}, &DefaultTextFormat::direction},
      {"placement", {.placement = 4}, &DefaultTextFormat::placement},
      {"negative placement", {.placement = -1}, &DefaultTextFormat::placement},
      {"line alignment", {.lineAlignment = 6}, &DefaultTextFormat::lineAlignment},
      {"English break", {.englishBreak = 3}, &DefaultTextFormat::englishBreak},
      {"small alignment", {.smallAlignment = 3}, &DefaultTextFormat::smallAlignment},
      {"page-number style", {.pageNumberStyle = 21}, &DefaultTextFormat::pageNumberStyle},
  };
  for (const auto& c : cases) {
    DefaultTextFormat format;
    // A value outside its range is no damage: the load still succeeds.
    ASSERT_TRUE(LoadBytes(format, Record(c.stored))) << c.name;
    EXPECT_EQ(format.*c.field, defaults.*c.field) << c.name;
    // The stored top margin is 12 and the default 10, so the other values still come from the file
    // and just the bad one is replaced.
    EXPECT_EQ(format.marginTop, 12) << c.name;
  }
}

TEST_F(DefaultTextFormatFileTest, ADamagedFileLoadsAsTheDefaults) {
  const std::string good = Record({});
  std::string hugeFontCount = good;
  // The first font count stands right after the two version bytes; it now claims far more names
  // than the file holds.
  hugeFontCount.replace(2, 2, Le16(30000));
  const DefaultTextFormat defaults;
  // The first case loses both print flags and half of copyMark, so nearly everything has been read
  // when the data end. The last is shorter than the version word itself.
  for (const std::string& bytes :
       {good.substr(0, good.size() - 3), hugeFontCount, std::string("\x01")}) {
    DefaultTextFormat format;
    // A size that is neither stored (50) nor the default (41): a failed load must reset the
    // format, not leave it as it was or half filled.
    format.size = 99;
    EXPECT_FALSE(LoadBytes(format, bytes));
    EXPECT_EQ(Fields(format), Fields(defaults));
  }
  DefaultTextFormat format;
  format.size = 99;
  // A missing file also makes the load return false, with the defaults in place of what the format
  // held.
  EXPECT_FALSE(format.Load((dir / "missing.odv").c_str()));
  EXPECT_EQ(format.size, 41);
}

TEST_F(DefaultTextFormatFileTest, ASaveRenamesAWholeNewFileOverTheOld) {
  const std::string path = dir / "zavon.odv";
  const std::string old = Record({});
  ASSERT_TRUE(WriteWholeFile(path, old));
  // The second name has to exist before the save. Writing into the old file would change what both
  // names show; a rename moves just one of them.
  ASSERT_TRUE(platform::test::MakeHardLink(path, dir / "old.odv"));

  DefaultTextFormat format;
  format.chineseFont = ChineseIndex("標楷體");
  format.englishFont = EnglishIndex("Times New Roman");
  format.placement = 3;
  // A negative margin has to survive the trip through its 16-bit field with its sign.
  format.marginBottom = -7;
  format.avoidWidows = true;
  format.printSeamSeal = true;
  format.copyMark = 4;
  ASSERT_TRUE(format.Save(path.c_str())) << GetErrorText();
  // The old file was not rewritten in place: its second name still holds it.
  EXPECT_EQ(ReadWholeFile(dir / "old.odv"), old);
  // No file under a temporary name is left beside the two.
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"old.odv", "zavon.odv"}));

  DefaultTextFormat again;
  ASSERT_TRUE(again.Load(path.c_str())) << GetErrorText();
  // Saving and loading are inverses for these values, fonts included, which pass through the name
  // tables of the file on the way.
  EXPECT_EQ(Fields(again), Fields(format));

  // A save that cannot be made keeps the file as it was.
  ASSERT_TRUE(platform::SetReadOnly(path, true));
  format.size = 60;
  EXPECT_FALSE(format.Save(path.c_str()));
  ASSERT_TRUE(again.Load(path.c_str()));
  // 41 is the size of the first save; the 60 never reached the file.
  EXPECT_EQ(again.size, 41);
}

}  // namespace
