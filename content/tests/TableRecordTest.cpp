// The table record: hand-written records read and written again byte for byte, the older
// versions, and copies of a good record with one thing spoilt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"

namespace {

// A table 100 x 60 at (10, 20) with one cell whose field number keeps it: every byte as the
// record's tables give it, the sums worked out by hand.
const std::string kOneCellRecord =
    Bytes({0, 0}) + Le16(100) + Bytes({0}) + Le32(2) + Le32(2) + Le32(0) + Le32(1) + Le32(105) +
    Le32(0) +                                                     // header: 100 + 2 + 2 + 1
    Le16(20) + Bytes({0}) + Le16(3) + Bytes({0}) + Le32(0xFF) +   // top: 20 + 3 + 255
    Le16(80) + Bytes({0}) + Le16(3) + Bytes({0}) + Le32(0xFF) +   // bottom: 80 + 3 + 255
    Le16(10) + Bytes({0}) + Le16(3) + Bytes({0}) + Le32(0xFF) +   // left: 10 + 3 + 255
    Le16(110) + Bytes({0}) + Le16(3) + Bytes({0}) + Le32(0xFF) +  // right: 110 + 3 + 255
    Le32(0) + Le32(1) + Le32(0) + Le32(1) + Le32(0) + Le32(1) + Le32(0) + Le32(1) +  // ends: 4
    Le32(0) + Le32(0) + Le32(1) + Le32(1) +                                   // cell rulings: 2
    Le16(0) + Le16(0) + Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le16(1) +  // 0xFFFFFF + 1
    Le16(10) + Le16(10) + Le16(10) + Le16(10) + Bytes({0}) +                  // margins: 40
    Le32(16778619);

// 200 x 100 split by a hidden vertical ruling at 100 (spare flag bit 0x04 kept), a diagonal
// across the left box with a blue side 1, and two filled cells.
std::string DiagonalRecord() {
  TableRecordBuilder r(0, 0, 100, 0, 2, 3, 1, 2);
  r.Ruling(0, 0, 2, 0, 0);
  r.Ruling(100, 0, 2, 0, 0);
  r.Ruling(0, 0, 2, 0, 0);
  r.Ruling(200, 0, 2, 0, 0);
  r.Ruling(100, 0x05, 1, 1, 0xFF0000);
  for (int i = 0; i < 5; ++i) r.Indices({0, 1});
  r.Indices({0, 0, 2, 1});
  r.Fill(3, 2, 0x0000FF);
  r.Fill(0, 0, 0xFFFFFF);
  r.Attributes(0, 1, 0, 0);
  r.Indices({0, 0, 2, 1});
  r.Cell(260, "", "", 5, 2, 0x00FF00, 0, 10, nullptr);
  r.Indices({2, 0, 1, 1});
  r.Cell(260, "", "", 0, 1, 0, 0, 10, nullptr);
  return r.Finish();
}

std::unique_ptr<FrameText> TextOf(const char* words) {
  auto text = std::make_unique<FrameText>();
  EXPECT_TRUE(text->InsertText(words, 0, false, 0, 0, 0, 0xFFFFFF));
  return text;
}

// Two named cells with text: a name and a note, and a barcode cell with a field number.
std::string NamedCellsRecord() {
  TableRecordBuilder r(1, 3, 80, 1, 2, 3, 0, 2);
  r.Ruling(0, 0, 6, 0, 0);
  r.Ruling(100, 0, 6, 0, 0);
  r.Ruling(0, 0, 6, 0, 0);
  r.Ruling(300, 0, 6, 0, 0);
  r.Ruling(150, 0, 2, 0, 0);
  for (int i = 0; i < 5; ++i) r.Indices({0, 1});
  r.Indices({0, 0, 2, 1});
  r.Cell(260, "姓名", "備註", 0, 0, 0xFFFFFF, 0, 10, TextOf("王小明").get());
  r.Indices({2, 0, 1, 1});
  r.Cell(260, "39碼1", "", 0, 0, 0xFFFFFF, 2, 5, TextOf("12345").get());
  return r.Finish();
}

TEST(TableRecordTest, HandWrittenRecordsReadAndWriteBackByteForByte) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {{"one cell", kOneCellRecord},
                        {"diagonal and fills", DiagonalRecord()},
                        {"named cells with text", NamedCellsRecord()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    std::unique_ptr<Table> table = ReadTable(c.bytes);
    ASSERT_NE(table, nullptr) << platform::Big5ToUtf8(GetErrorText());
    EXPECT_EQ(WriteTable(*table), c.bytes);
  }
}

TEST(TableRecordTest, ReadTablesKeepTheirStructure) {
  std::unique_ptr<Table> diagonal = ReadTable(DiagonalRecord());
  ASSERT_NE(diagonal, nullptr);
  EXPECT_EQ(
      DumpTable(*diagonal),
      TableDump{"H0 @0 V0-V1 w2 s0 c000000 f0\n"
                "H1 @100 V0-V1 w2 s0 c000000 f0\n"
                "V0 @0 H0-H1 w2 s0 c000000 f0\n"
                "V1 @200 H0-H1 w2 s0 c000000 f0\n"
                "V2 @100 H0-H1 w1 s1 cFF0000 f5\n"
                "D0 V0H0-V2H1 w1 s0 c000000 f0 side1=3/2/0000FF side2=0/0/FFFFFF\n"
                "C0 V0 H0 V2 H1 fill=5/2/00FF00 field=0 order=0 name=\"\" note=\"\" text=none\n"
                "C1 V2 H0 V1 H1 fill=0/1/000000 field=0 order=0 name=\"\" note=\"\" text=none\n"});
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  diagonal->GetBorderLines(left, top, right, bottom);
  EXPECT_EQ(diagonal->GetHLines().At(0), top);
  EXPECT_EQ(diagonal->GetVLines().At(1), right);
  EXPECT_TRUE(static_cast<BaseTableLine*>(diagonal->GetVLines().At(2))->IsVertical());

  std::unique_ptr<Table> named = ReadTable(NamedCellsRecord());
  ASSERT_NE(named, nullptr);
  const std::string dump = DumpTable(*named).text;
  EXPECT_NE(dump.find("name=\"姓名\" note=\"備註\" text=\"王小明\""), std::string::npos)
      << platform::Big5ToUtf8(dump);
  EXPECT_NE(dump.find("field=2 order=0 name=\"39碼1\" note=\"\" text=\"12345\""), std::string::npos)
      << platform::Big5ToUtf8(dump);
  EXPECT_EQ(named->GetBorderStyle(), 1);
  EXPECT_EQ(named->GetCornerRadius(), 80);
  EXPECT_TRUE(named->IsOpaque());
}

TEST(TableRecordTest, BuiltTableWritesTheHandWrittenRecord) {
  std::unique_ptr<Table> table(Table::Create(110, 80, 10, 20, 3, 0, 0xFF));
  ASSERT_NE(table, nullptr);
  auto* cell = AddBorderCell(*table);
  cell->SetFieldNumber(1);
  EXPECT_EQ(WriteTable(*table), kOneCellRecord);
}

// Older versions: no margins up to 257, an int16 has-text flag up to 258, drawing modes up
// to 259; each is written again as the current record.
TEST(TableRecordTest, OlderVersionsReadAndWriteAsCurrent) {
  struct Case {
    int version;
    int storedMode;
    std::int32_t colour;
    int storedMargin;
    int mode;
    int margin;
  };
  const Case cases[] = {
      {256, 3, 0x000000, 0, 1, 10},  // black not-xor is the inverted fill; margins stay 10
      {257, 0, 0xFFFFFF, 0, 0, 10},  // white masking is no fill
      {258, 3, 0x00FF00, 4, 2, 4},   // any other drawing mode is a pattern fill
      {259, 1, 0xFFFFFF, 7, 2, 7},
      {260, 1, 0x000000, 7, 1, 7},  // the current version takes modes as they are
  };
  const auto record = [](int version, int mode, std::int32_t colour, int margin) {
    TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 1);
    r.Ruling(0, 0, 1, 0, 0);
    r.Ruling(60, 0, 1, 0, 0);
    r.Ruling(0, 0, 1, 0, 0);
    r.Ruling(90, 0, 1, 0, 0);
    for (int i = 0; i < 4; ++i) r.Indices({0, 1});
    r.Indices({0, 0, 1, 1});
    r.Cell(version, "甲", "", 1, mode, colour, 0, margin, TextOf("乙").get());
    return r.Finish();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    ClearError();
    std::unique_ptr<Table> table =
        ReadTable(record(c.version, c.storedMode, c.colour, c.storedMargin), c.version);
    ASSERT_NE(table, nullptr) << platform::Big5ToUtf8(GetErrorText());
    auto* cell = static_cast<TableFrame*>(table->GetCells().First());
    int pattern = 0, mode = 0, l = 0, r = 0, t = 0, b = 0;
    std::int32_t colour = 0;
    cell->GetFill(pattern, mode, colour);
    cell->GetMargins(l, r, t, b);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ((std::vector<int>{l, r, t, b}), std::vector<int>(4, c.margin));
    EXPECT_EQ(Big5(table_test::TextOf(cell->GetOwnText())), Big5("\"乙\""));
    EXPECT_EQ(WriteTable(*table), record(Table::kVersion, c.mode, c.colour, c.margin));
  }
}

// Byte offsets in the diagonal record: 29 header bytes, five rulings of 10, five pairs of ends.
constexpr std::size_t kEndsAt = 29 + 5 * 10;
constexpr std::size_t kDiagonalAt = kEndsAt + 5 * 8;
constexpr std::size_t kCellsAt = kDiagonalAt + TableDLine::kRecord;

std::string WithLong(std::string bytes, std::size_t at, std::int32_t value) {
  return bytes.replace(at, 4, Le32(value));
}

TEST(TableRecordTest, SpoiltCopiesAreRefusedWithTheTableNoun) {
  const std::string good = DiagonalRecord();
  const std::string checksum = ErrorMessage(ERR_CHECKSUM, "表格");
  const std::string badData = ErrorMessage(ERR_BAD_DATA, "表格");
  struct Case {
    std::string name;
    std::string bytes;
    std::string error;
  };
  std::vector<Case> cases;
  for (std::size_t at : {0, 1, 2, 3, 4, 5, 9, 13, 17, 21, 24}) {
    std::string bytes = good;
    ++bytes[at];
    cases.push_back({"header byte " + std::to_string(at), bytes, checksum});
  }
  cases.push_back({"final sum", WithLong(good, good.size() - 4, 1), checksum});
  cases.push_back({"end index at the count", WithLong(good, kEndsAt, 3), badData});
  cases.push_back({"end index negative", WithLong(good, kEndsAt + 4, -1), badData});
  cases.push_back({"diagonal index at the count", WithLong(good, kDiagonalAt + 4, 2), badData});
  cases.push_back({"cell index negative", WithLong(good, kCellsAt + 8, -1), badData});
  cases.push_back({"name longer than the bytes left",
                   good.substr(0, kCellsAt + 16) + Le16(0x7FFF) + good.substr(kCellsAt + 18),
                   badData});
  cases.push_back(
      {"one horizontal border", TableRecordBuilder(0, 0, 100, 0, 1, 2, 0, 0).Finish(), badData});
  cases.push_back(
      {"one vertical border", TableRecordBuilder(0, 0, 100, 0, 2, 1, 0, 0).Finish(), badData});
  cases.push_back({"a count beyond the bytes",
                   TableRecordBuilder(0, 0, 100, 0, 2, 2, 0, 0x7FFFFFFF).Finish(), badData});
  cases.push_back(
      {"negative diagonal count", TableRecordBuilder(0, 0, 100, 0, 2, 2, -1, 0).Finish(), badData});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearError();
    EXPECT_EQ(ReadTable(c.bytes), nullptr);
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
  }
}

TEST(TableRecordTest, CutRecordsFailWithAnError) {
  const std::string good = NamedCellsRecord();
  for (std::size_t length : {std::size_t{0}, std::size_t{20}, kEndsAt + 3, kDiagonalAt + 10,
                             good.size() - 20, good.size() - 1}) {
    SCOPED_TRACE(length);
    ClearError();
    EXPECT_EQ(ReadTable(good.substr(0, length)), nullptr);
    EXPECT_TRUE(HasError());
  }
}

// A cell with only a colour is dropped after reading; names are kept as stored (untrimmed)
// until the next write trims them; a stored deletion mark or kind bits are not taken over.
TEST(TableRecordTest, ReadingDropsEmptyCellsAndKeepsStateOfItsOwn) {
  TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 2);
  r.Ruling(0, 0xC2, 1, 0, 0);
  r.Ruling(60, 0, 1, 0, 0);
  r.Ruling(0, 0, 1, 0, 0);
  r.Ruling(90, 0, 1, 0, 0);
  for (int i = 0; i < 4; ++i) r.Indices({0, 1});
  r.Indices({0, 0, 1, 1});
  r.Cell(260, "", "", 0, 0, 0x123456, 0, 10, nullptr);
  r.Indices({0, 0, 1, 1});
  r.Cell(260, " 　名　 ", "", 0, 0, 0xFFFFFF, 0, 10, nullptr);
  std::unique_ptr<Table> table = ReadTable(r.Finish());
  ASSERT_NE(table, nullptr) << platform::Big5ToUtf8(GetErrorText());
  ASSERT_EQ(table->GetCells().GetCount(), 1);
  auto* top = static_cast<BaseTableLine*>(table->GetHLines().At(0));
  EXPECT_TRUE(top->IsHorizontal());
  EXPECT_FALSE(top->HasDeleteMark());
  auto* cell = static_cast<TableFrame*>(table->GetCells().First());
  EXPECT_EQ(Big5(cell->GetName()), Big5(" 　名　 "));
  const std::string rewritten = WriteTable(*table);
  EXPECT_EQ(Big5(cell->GetName()), Big5("名"));
  std::unique_ptr<Table> again = ReadTable(rewritten);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(WriteTable(*again), rewritten);
}

// A name beyond what the int16 length can say is stored cut at a character boundary, never
// with a length that wrapped around.
TEST(TableRecordTest, OverlongNamesAreStoredCutAtACharacter) {
  std::unique_ptr<Table> table(Table::Create(0, 0, 100, 100, 1, 0, 0));
  auto* cell = AddBorderCell(*table);
  std::string name = "A";
  while (name.size() < 40000) name += "名";
  ASSERT_TRUE(cell->SetName(name.c_str()));
  EXPECT_EQ(cell->GetName().size(), name.size());
  std::unique_ptr<Table> again = ReadTable(WriteTable(*table));
  ASSERT_NE(again, nullptr) << platform::Big5ToUtf8(GetErrorText());
  const std::string& stored = static_cast<TableFrame*>(again->GetCells().First())->GetName();
  EXPECT_EQ(stored.size(), 32767u);
  EXPECT_EQ(stored, name.substr(0, 32767));
}

}  // namespace
