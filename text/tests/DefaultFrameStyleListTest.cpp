// The named frame styles of frmdef.tpl: a file written byte by byte read with its fonts
// mapped, damaged files refused, the numbered directory and its fallback, storing a cell's
// style, and saves that replace the old file only when the new one is whole.
#include "text/DefaultFrameStyleList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/StringList.h"
#include "testsupport/PosixSupport.h"
#include "text/DefaultFrameStyle.h"
#include "text/tests/TemplateTestSupport.h"
#include "text/tests/TextTestSupport.h"

namespace {

using DefaultFrameStyleListTest = TemplateFileTest;

/// The frame part of a style: rectangle 10 20 300 400; direction 2, placement 1, line
/// alignment 3, English break 1, small alignment 0; spacings 4 30 -2 35; indents 1 -2 3;
/// flags 0x2D; multi-line limit 60.
const std::string kFramePart = Le16(10) + Le16(20) + Le16(300) + Le16(400) +
                               Bytes({2, 1, 3, 1, 0}) + Le16(4) + Le16(30) + Le16(-2) + Le16(35) +
                               Le16(1) + Le16(-2) + Le16(3) + Bytes({0x2D, 60});
// The stored numbers of kFramePart added up by group: 10 + 20 + 300 + 400 = 730, 2 + 1 + 3 + 1 + 0
// = 7, 4 + 30 - 2 + 35 = 67 and 1 - 2 + 3 = 2, then the flags and the limit, 911 in all. Negative
// values count with their sign. A change to kFramePart has to be made here too, or the files built
// from it carry a wrong checksum.
constexpr std::int32_t kFrameSum = 730 + 7 + 67 + 2 + 0x2D + 60;

/// A style record with the given stored fonts, size 41 and scale 100; its sum is added.
std::string StyleRecord(const std::string& name, int chinese, int english, std::int32_t& sum) {
  // The name takes no part in the sum, and the fields written as zero add nothing. With fonts 0
  // and 1 a record adds 911 + 0 + 1 + 41 + 100 = 1053.
  sum += kFrameSum + chinese + english + 41 + 100;
  return NameField(name) + kFramePart + Bytes({0, 0, 0, 0, 0, 0, 0}) + Le16(chinese) +
         Le16(english) + Le16(41) + Bytes({100}) + Le16(0) + Le16(0);
}

/// 姓名 with stored fonts 0 (中明) and 1 (Times New Roman); 地址 with 7 (outside the stored
/// table) and 0 (Arial).
std::string TwoStyles(std::int32_t sumChange = 0, std::int32_t count = 2) {
  std::int32_t sum = 0;
  // The records are built in a statement of their own because they fill in sum, which the file
  // expression below then reads. Which of the two calls runs first does not matter to a sum.
  const std::string records = StyleRecord("姓名", 0, 1, sum) + StyleRecord("地址", 7, 0, sum);
  // The two parameters damage one field at a time: count changes the stated number of styles but
  // not the two records, and sumChange shifts the checksum away from the true sum.
  return Le16(256) + StoredFontTablesBytes() + Le16(263) + Le16(257) + Le16(259) + Le16(257) +
         Le32(count) + records + Le32(sum + sumChange);
}

std::vector<std::string> StyleNames(DefaultFrameStyleList& list) {
  std::vector<std::string> names;
  // The cast is unchecked and relies on the list holding nothing but DefaultFrameStyle objects.
  for (Object* o = list.First(); o != nullptr; o = list.Next(o))
    names.push_back(static_cast<DefaultFrameStyle*>(o)->GetName());
  return names;
}

/// The stored Chinese font, English font and size of a style, as its record writes them.
std::vector<int> Fonts(const DefaultFrameStyle& style) {
  // The fonts are read out of the record that the style writes to a memory stream. WriteFormat
  // needs a running sum, which is of no interest here.
  Memory stream;
  std::int32_t sum = 0;
  EXPECT_TRUE(stream.Open("c") && style.WriteFormat(stream, sum));
  const std::string bytes = MemoryBytes(stream);
  const auto at = [&bytes](std::size_t offset) {
    // The bytes go through uint8_t so that one above 0x7F does not spread its sign over the other
    // half; the outer cast then makes the pair signed, FF FF being -1.
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                     static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
  };
  // The character format follows the name and the frame part. Its first seven bytes are the ones
  // StyleRecord writes as zero, so the fonts stand at 7 and 9 and the size at 11.
  const std::size_t format = DefaultFrameStyle::kNameSize + FrameText::kFormatRecord;
  return {at(format + 7), at(format + 9), at(format + 11)};
}

TEST_F(DefaultFrameStyleListTest, AStoredFileReadsWithItsFontsMapped) {
  ASSERT_TRUE(MakeDirectory(DataDir(3).c_str()));
  ASSERT_TRUE(WriteWholeFile(DataDir(3) + "/frmdef.tpl", TwoStyles()));
  DefaultFrameStyleList list;
  ASSERT_TRUE(DefaultFrameStyleList::LoadForDocType(Base().c_str(), list, 3)) << GetErrorText();
  EXPECT_EQ(StyleNames(list), (std::vector<std::string>{"姓名", "地址"}));
  DefaultFrameStyle* style = list.Find("姓名");
  ASSERT_NE(style, nullptr);
  // These are the values of kFramePart, each different from its neighbour, so that two swapped
  // fields would show.
  EXPECT_EQ((std::vector<int>{style->GetDirection(), style->GetPlacement(), style->GetLineAlign(),
                              style->GetEnglishBreak(), style->GetCharSpacing(),
                              style->GetLineSpacing(), style->GetStartIndent()}),
            (std::vector<int>{2, 1, 3, 1, 4, 30, -2}));
  // The stored numbers 0 and 1 index the file's own font tables; after loading, the style holds
  // the indices that the same font names have in the running system.
  EXPECT_EQ(Fonts(*style),
            (std::vector<int>{ChineseIndex("中明"), EnglishIndex("Times New Roman"), 41}));
  // Stored font 7 has no name in the file's table, so the style takes the default Chinese font,
  // while its English font 0 is still mapped by name.
  EXPECT_EQ(Fonts(*list.Find("地址")),
            (std::vector<int>{GetDefaultChineseFont(), EnglishIndex("Arial"), 41}));
  // A name must match as a whole: neither its first character nor the name with a space after it
  // finds the style.
  EXPECT_EQ(list.Find("姓"), nullptr);
  EXPECT_EQ(list.Find("姓名 "), nullptr);
}

TEST_F(DefaultFrameStyleListTest, DamagedFilesLeaveTheListEmptyWithErrorSeventeen) {
  const std::string good = TwoStyles();
  std::string hugeFontCount = good;
  // Bytes 2 and 3, right after the version word, hold the first font count. It now claims 30000
  // names that the file does not have.
  hugeFontCount.replace(2, 2, Le16(30000));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"wrong checksum", TwoStyles(1)},
      {"count beyond the bytes", TwoStyles(0, 1000000)},
      {"negative count", TwoStyles(0, -1)},
      {"font count beyond the bytes", hugeFontCount},
      {"no checksum", good.substr(0, good.size() - 4)},
  };
  const std::string expected = ErrorText(ERR_BAD_DATA, "欄位樣板資訊檔");
  for (const auto& c : cases) {
    // Without this, the error text of the case before could satisfy the check for this one.
    ClearError();
    ASSERT_TRUE(WriteWholeFile(dir / "frmdef.tpl", c.bytes));
    DefaultFrameStyleList list;
    // The list starts with a style in it, so a count of 0 shows that the failed load emptied it.
    ASSERT_TRUE(list.Append(new DefaultFrameStyle("old")));
    EXPECT_FALSE(DefaultFrameStyleList::LoadForDocType(Base().c_str(), list, 1)) << c.name;
    EXPECT_EQ(list.GetCount(), 0) << c.name;
    EXPECT_EQ(std::string(GetErrorText()), expected) << c.name;
  }
  ClearError();
  // The 50 bytes are the checksum (4), all that follows the frame part (18) and 28 of the 29 bytes
  // of the frame part, so the data end inside the second record. Here just some error is required,
  // not a certain text.
  ASSERT_TRUE(WriteWholeFile(dir / "frmdef.tpl", good.substr(0, good.size() - 50)));
  DefaultFrameStyleList list;
  EXPECT_FALSE(DefaultFrameStyleList::LoadForDocType(Base().c_str(), list, 1));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(HasError());
}

TEST_F(DefaultFrameStyleListTest, TheNumberedDirectoryComesFirstThenTheBase) {
  std::int32_t sum = 0;
  const std::string record = StyleRecord("base", 0, 0, sum);
  // One style and two empty font tables; its name tells which of the two files was read.
  const std::string baseFile = Le16(256) + Le16(0) + Le16(0) + Le16(263) + Le16(257) + Le16(259) +
                               Le16(257) + Le32(1) + record + Le32(sum);
  const struct {
    bool numbered, base;
    std::vector<std::string> names;
  } cases[] = {
      {true, true, {"姓名", "地址"}},
      {false, true, {"base"}},
      {false, false, {}},
  };
  for (const auto& c : cases) {
    // A new directory for each case, so that no file of the case before is found.
    platform::test::TempDir other;
    const std::string base = other.path();
    if (c.numbered) {
      ASSERT_TRUE(MakeDirectory((base + "/data/2").c_str()));
      ASSERT_TRUE(WriteWholeFile(base + "/data/2/frmdef.tpl", TwoStyles()));
    }
    if (c.base) {
      ASSERT_TRUE(WriteWholeFile(base + "/frmdef.tpl", baseFile));
    }
    DefaultFrameStyleList list;
    ASSERT_TRUE(list.Append(new DefaultFrameStyle("old")));
    // Having neither file is no failure: the load succeeds and leaves an empty list, without the
    // old style.
    EXPECT_TRUE(DefaultFrameStyleList::LoadForDocType(base.c_str(), list, 2));
    EXPECT_EQ(StyleNames(list), c.names);
    StringList names;
    // The name look-up has to follow the same path from the numbered directory to the base as the
    // load.
    EXPECT_TRUE(DefaultFrameStyleList::GetStyleNames(base.c_str(), names, 2));
    EXPECT_EQ(names.GetCount(), static_cast<std::int32_t>(c.names.size()));
  }
}

TEST_F(DefaultFrameStyleListTest, StoredStylesReadBackAndReplaceTheirNamesakes) {
  FrameText cell;
  cell.SetDirection(FrameText::kVertical);
  cell.SetPlacement(FrameText::kPlaceBottom);
  cell.SetCharSpacing(7);
  cell.SetDefaultFormat(ChineseIndex("標楷體"), EnglishIndex("Times New Roman"), 50, 100, 0, 0,
                        0x0000FF);
  // Keeps the string alive that base points into for the rest of the test.
  const std::string baseDir = Base();
  const char* base = baseDir.c_str();
  ASSERT_TRUE(DefaultFrameStyleList::StoreFrameStyle(base, "姓名", &cell, 4)) << GetErrorText();
  ASSERT_TRUE(DefaultFrameStyleList::StoreFrameStyle(base, "地址", &cell, 4));
  // The same cell is changed and stored again under 姓名. The new style must take the place of the
  // old one, so the list read back still has two names in their first order.
  cell.SetPlacement(FrameText::kPlaceSpread);
  ASSERT_TRUE(DefaultFrameStyleList::StoreFrameStyle(base, "姓名", &cell, 4));
  // An empty name and a null cell are refused, and the names read back below show that 電話 was not
  // added.
  EXPECT_FALSE(DefaultFrameStyleList::StoreFrameStyle(base, "", &cell, 4));
  EXPECT_FALSE(DefaultFrameStyleList::StoreFrameStyle(base, "電話", nullptr, 4));

  DefaultFrameStyleList list;
  ASSERT_TRUE(DefaultFrameStyleList::LoadForDocType(base, list, 4)) << GetErrorText();
  EXPECT_EQ(StyleNames(list), (std::vector<std::string>{"姓名", "地址"}));
  const DefaultFrameStyle& style = *list.Find("姓名");
  EXPECT_EQ((std::vector<int>{style.GetDirection(), style.GetPlacement(), style.GetCharSpacing()}),
            (std::vector<int>{FrameText::kVertical, FrameText::kPlaceSpread, 7}));
  // The copied format is the one a stream reports: its English font is the system's.
  EXPECT_EQ(Fonts(style), (std::vector<int>{ChineseIndex("標楷體"), GetDefaultEnglishFont(), 50}));
  // 地址 was stored before the cell changed and keeps the placement of that moment, even though the
  // file was written again since.
  EXPECT_EQ(list.Find("地址")->GetPlacement(), FrameText::kPlaceBottom);
}

TEST_F(DefaultFrameStyleListTest, ASaveReplacesTheOldFileOnlyWhenTheNewOneIsWhole) {
  ASSERT_TRUE(MakeDirectory(DataDir(5).c_str()));
  const std::string target = DataDir(5) + "/frmdef.tpl";
  const std::string old = TwoStyles();
  ASSERT_TRUE(WriteWholeFile(target, old));
  DefaultFrameStyleList list;
  ASSERT_TRUE(list.Append(new DefaultFrameStyle("新")));

  // The new content cannot be written: the old file stays as it was.
  ASSERT_TRUE(MakeDirectory((DataDir(5) + "/frmdef.@@@").c_str()));
  EXPECT_FALSE(DefaultFrameStyleList::SaveForDocType(Base().c_str(), list, 5));
  EXPECT_EQ(ReadWholeFile(target), old);
  // The directory has to go before the next save, which needs the name for its new file.
  ASSERT_TRUE(platform::RemoveDirectory(DataDir(5) + "/frmdef.@@@"));

  // A whole new file takes the old one's name; a second name of the old file keeps the old
  // content, so the old file was never rewritten in place.
  ASSERT_TRUE(platform::test::MakeHardLink(target, dir / "old.tpl"));
  ClearError();
  EXPECT_TRUE(DefaultFrameStyleList::SaveForDocType(Base().c_str(), list, 5)) << GetErrorText();
  EXPECT_EQ(ReadWholeFile(dir / "old.tpl"), old);
  std::vector<std::string> files;
  std::vector<platform::FileInfo> entries;
  ASSERT_TRUE(platform::ListDirectory(DataDir(5), "*", entries));
  for (const auto& entry : entries) files.push_back(entry.name);
  // The target alone is left, so the new file was renamed and not copied. The second name of the
  // old content lies in another directory and is not listed.
  EXPECT_EQ(files, (std::vector<std::string>{"frmdef.tpl"}));
  DefaultFrameStyleList again;
  ASSERT_TRUE(again.Load(target.c_str()));
  EXPECT_EQ(StyleNames(again), (std::vector<std::string>{"新"}));
}

}  // namespace
