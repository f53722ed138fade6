// Reading old table-form data files and rebuilding their tables, ruling ends, text formats,
// cell names and body frames. The files come from tests/data/oldform_gen.py.
#include "exchange/OldTableForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "exchange/tests/OldFormFixtures.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

class OldTableFormTest : public OldFormFixtures {
 protected:
  /// The fixture read and rebuilt.
  static bool Load(OldTableForm& form, const std::string& name) {
    if (!form.ReadOldTableForm(Old(name).c_str())) return false;
    form.Reconstruct();
    return true;
  }
};

std::string Frames(const OldTableForm& form) {
  std::string out;
  for (const auto& frame : form.GetBodyFrames())
    out += std::to_string(frame.item) + ":" + std::to_string(frame.low) + "-" +
           std::to_string(frame.high) + " ";
  return out;
}

TEST_F(OldTableFormTest, VersionsAndTitles) {
  OldTableForm form;
  ASSERT_TRUE(Load(form, "v161"));
  EXPECT_EQ(form.GetTitle(), "舊表");
  EXPECT_EQ(form.GetRulings().size(), 6U);  // without the extra word the counts would slip
  EXPECT_EQ(form.GetItems().size(), 5U);
  OldTableForm later;
  ASSERT_TRUE(Load(later, "v191"));
  EXPECT_EQ(later.GetTitle(), "舊表");
  EXPECT_EQ(later.GetRulings().size(), 6U);
  OldTableForm blank;
  ASSERT_TRUE(Load(blank, "blank"));
  EXPECT_EQ(blank.GetTitle(), "");

  ClearError();
  OldTableForm old;
  EXPECT_FALSE(old.ReadOldTableForm((*dir / "v160.tbl").c_str()));
  EXPECT_STREQ(GetErrorText(), "表格版資料格式太舊，請先使用DOS版本的格式轉換為1.5A版後之格式");
}

// Every ruling and cell finds its table through the links, however high the indexes.
TEST_F(OldTableFormTest, TablesAreFoundThroughTheLinks) {
  OldTableForm form;
  ASSERT_TRUE(Load(form, "high"));
  ASSERT_EQ(form.GetRulings().size(), 306U);
  // Rulings 300 on: top and bottom border, left and right, the inner horizontal and vertical.
  EXPECT_EQ(form.GetRulings()[304].links[0], 302);
  EXPECT_EQ(form.FindTableBorder(304), 300);  // horizontal: along its left end
  EXPECT_EQ(form.FindTableBorder(305), 300);  // vertical: from its first end
  EXPECT_EQ(form.FindTableBorder(301), 300);  // the bottom border resolves to the top
  // Both records name the same borders: the later number holds, and everything shares it.
  for (int r = 300; r < 306; ++r) EXPECT_EQ(form.GetRulingTable(r), 2) << r;
  EXPECT_EQ(form.GetRulingTable(0), 0);
  EXPECT_EQ(form.GetCellTable(1), 2);
  EXPECT_EQ(form.GetCellTable(0), 0);  // a table record is no cell

  OldTableForm three;
  ASSERT_TRUE(Load(three, "three"));
  // The records come in the order of the third, first and second table's rulings.
  EXPECT_EQ(three.GetCellTable(1), 1);
  EXPECT_EQ(three.GetCellTable(3), 2);
  EXPECT_EQ(three.GetCellTable(5), 3);
  EXPECT_EQ(three.GetRulingTable(8), 1);
  EXPECT_EQ(three.GetRulingTable(0), 2);
}

TEST_F(OldTableFormTest, AWalkThatLoopsFails) {
  OldTableForm form;
  ASSERT_TRUE(Load(form, "loop"));
  EXPECT_EQ(form.FindTableBorder(0), -1);
  EXPECT_EQ(form.FindTableBorder(2), -1);
  EXPECT_EQ(form.GetRulingTable(0), 0);
  EXPECT_EQ(form.FindTableBorder(-1), -1);
  EXPECT_EQ(form.FindTableBorder(4), -1);
}

// From a border corner, a diagonal keeps its ends unless its table has rounded corners; then
// it runs between the table's borders.
TEST_F(OldTableFormTest, DiagonalsOfRoundedTablesTakeTheBorders) {
  OldTableForm form;
  ASSERT_TRUE(Load(form, "diagonals"));
  const int plain = 6;
  const int rounded = 13;
  ASSERT_TRUE(form.GetRulings()[plain].IsDiagonal());
  ASSERT_TRUE(form.GetRulings()[rounded].IsDiagonal());
  EXPECT_EQ(form.GetEnds(plain), (std::array<int, 4>{2, 0, 5, 4}));
  EXPECT_EQ(form.GetEnds(rounded), (std::array<int, 4>{9, 7, 10, 8}));
  EXPECT_EQ(form.GetRulingTable(plain), 1);
  EXPECT_EQ(form.GetRulingTable(rounded), 2);
}

TEST_F(OldTableFormTest, BodyFramesInRowsAndColumns) {
  OldTableForm rows;
  ASSERT_TRUE(Load(rows, "rows"));
  // Body 300-500; 500-719 is 19 units taller and joins, 719-939 (20) and the row above do not.
  EXPECT_EQ(Frames(rows), "2:300-500 3:500-719 ");
  EXPECT_EQ(rows.GetBodyFrameNumber(3), 2);
  EXPECT_EQ(rows.GetBodyFrameNumber(4), 0);

  OldTableForm columns;
  ASSERT_TRUE(Load(columns, "columns"));
  // Body 500-700; leftwards 319-500 (19 narrower) and the other table's record and cell
  // (-200 to -15) join; 139-319 (20 narrower) and the column to the right do not.
  EXPECT_EQ(Frames(columns), "4:500-700 3:319-500 6:-200--15 7:-200--15 ");

  OldTableForm two;
  ASSERT_TRUE(Load(two, "twobodies"));
  EXPECT_EQ(Frames(two), "");
  EXPECT_EQ(two.GetOldCellName(1), "本文");
  EXPECT_EQ(two.GetOldCellName(2), "本文");
  EXPECT_EQ(two.GetOldCellName(0), "");
}

TEST_F(OldTableFormTest, OnlyItemsUpTo1500HaveATextFormat) {
  OldTableForm form;
  ASSERT_TRUE(Load(form, "many"));
  EXPECT_EQ(form.GetTextFormat(1500).fieldNumber, 7);
  EXPECT_EQ(form.GetTextFormat(1500).direction, 2);
  EXPECT_EQ(form.GetTextFormat(1500).count, 2);
  EXPECT_NE(form.GetTextBlock(1501), nullptr);
  EXPECT_EQ(form.GetTextFormat(1501).fieldNumber, 0);
  EXPECT_EQ(form.GetTextFormat(1501).count, 0);
  EXPECT_EQ(form.GetTextFormat(1501).layoutFlags, 0);
}

// A file that names what it does not hold is refused as bad table data, named.
TEST_F(OldTableFormTest, BrokenFilesAreRefused) {
  for (const char* name : {"bad-link", "bad-item-link", "bad-text-item", "repeated-text",
                           "long-text", "short-text", "long-name", "paper-9", "truncated"}) {
    SCOPED_TRACE(name);
    ClearError();
    OldTableForm form;
    const std::string path = *dir / (std::string(name) + ".tbl");
    EXPECT_FALSE(form.ReadOldTableForm(path.c_str()));
    EXPECT_EQ(GetErrorText(), path + "：\n" + ErrorMessage(ERR_BAD_DATA, "表格") + "，不予讀入");
  }
  OldTableForm longest;
  ASSERT_TRUE(Load(longest, "name-79"));
  EXPECT_EQ(longest.GetOldCellName(1).size(), 79U);
  OldTableForm missing;
  EXPECT_FALSE(missing.ReadOldTableForm((*dir / "none.tbl").c_str()));
}

// The old codes in the frame text's terms; a code outside a table takes its first row.
TEST(OldTextFormatTest, CodesMapByTheTables) {
  struct Case {
    int word, direction, lineAlign, placement, englishBreak, flags;
  } cases[] = {
      {0x0000, 0, 4, 2, 1, 0x0C}, {0x1111, 2, 0, 0, 0, 0x0C}, {0x2222, 1, 3, 3, 2, 0x0C},
      {0x0333, 5, 5, 2, 1, 0x0C}, {0x0440, 0, 2, 2, 1, 0x4C}, {0x0550, 3, 1, 2, 1, 0x0C},
      {0x0600, 4, 4, 2, 1, 0x0C}, {0x3FFF, 0, 4, 2, 1, 0x0C}, {0x0760, 0, 4, 2, 1, 0x0C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::vector<std::uint8_t> rest(OldTextBlock::kPerChar + OldTextBlock::kHead - 2);
    rest[0] = static_cast<std::uint8_t>(c.word);
    rest[1] = static_cast<std::uint8_t>(c.word >> 8);
    rest[16] = 0x05;  // offset 18: margin 2 low, margin 1 high
    rest[17] = 0xFE;
    rest[20 + 3] = 0x29;  // the first size word, 0x8029
    rest[20 + 4] = 0x80;
    const OldTextFormat format = OldTextFormat::Of(OldTextBlock(1, rest));
    EXPECT_EQ(format.direction, c.direction);
    EXPECT_EQ(format.lineAlign, c.lineAlign);
    EXPECT_EQ(format.placement, c.placement);
    EXPECT_EQ(format.englishBreak, c.englishBreak);
    EXPECT_EQ(format.layoutFlags, c.flags);
    EXPECT_EQ(format.margins[0], -2);
    EXPECT_EQ(format.margins[1], 5);
    EXPECT_EQ(format.defaultSize, static_cast<std::int16_t>(0x8029));
  }
}

}  // namespace
