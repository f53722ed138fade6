// The table list: its record and roll-back, bounds, arrow-key moves between cells of nested
// and neighbouring tables, the numbering of cells and rulings, and names in bulk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/KeyCode.h"
#include "base/StringList.h"
#include "content/SplitNameNumber.h"
#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"
#include "text/NameAlias.h"
#include "text/NameAliasList.h"

namespace {

/// A table record with only its borders (x1, y1, x2, y2) and no cell.
std::string BordersRecord(int x1, int y1, int x2, int y2) {
  TableRecordBuilder r(0, 0, 100, 0, 2, 2, 0, 0);
  for (int position : {y1, y2, x1, x2}) r.Ruling(position, 0, 2, 0, 0);
  for (int i = 0; i < 4; ++i) r.Indices({0, 1});
  return r.Finish();
}

const std::string kClosing = Le32(0) + Le32(0) + Le32(0);

/// A table on (x1, y1)-(x2, y2) ruled at the inner positions given, one cell per grid area,
/// row by row. Every ruling runs across the whole table.
Table* Grid(TableList& list, const std::vector<int>& xs, const std::vector<int>& ys) {
  Table* table = Table::Create(xs.front(), ys.front(), xs.back(), ys.back(), 2, 0, 0);
  EXPECT_TRUE(list.Append(table));
  TableVLine *left = nullptr, *right = nullptr;
  TableHLine *top = nullptr, *bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  std::vector<TableVLine*> v{left};
  std::vector<TableHLine*> h{top};
  for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
    auto* line = new TableVLine(table, xs[i]);
    static_cast<void>(line->CopyAttributes(left));
    line->SetEnds(top, bottom);
    EXPECT_TRUE(table->GetVLines().Append(line));
    v.push_back(line);
  }
  for (std::size_t i = 1; i + 1 < ys.size(); ++i) {
    auto* line = new TableHLine(table, ys[i]);
    static_cast<void>(line->CopyAttributes(top));
    line->SetEnds(left, right);
    EXPECT_TRUE(table->GetHLines().Append(line));
    h.push_back(line);
  }
  v.push_back(right);
  h.push_back(bottom);
  for (std::size_t row = 0; row + 1 < h.size(); ++row)
    for (std::size_t col = 0; col + 1 < v.size(); ++col)
      EXPECT_TRUE(
          table->GetCells().Append(new TableFrame(table, v[col], h[row], v[col + 1], h[row + 1])));
  return table;
}

TableFrame* CellAt(Table& table, int index) {
  return static_cast<TableFrame*>(table.GetCells().At(index));
}

std::string ReadBytes(TableList& list, const std::string& bytes, int version, bool& ok) {
  Memory in;
  LoadMemory(in, bytes);
  const TextReadContext context;
  ok = list.ReadAppend(in, context, version);
  return std::to_string(in.GetRemaining());
}

std::vector<int> Bounds(TableList& list) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  list.GetBounds(x1, y1, x2, y2);
  return {x1, y1, x2, y2};
}

// Copies within the list and onto another, moves in a rectangle and of all, and a record read
// at an offset: the tables keep their cells, and a copy made by the call is not copied again.
TEST(TableListTest, CopiesAndMovesKeepTheTablesAndTheirCells) {
  TableList list;
  Table* first = Grid(list, {0, 100, 200}, {0, 50});
  Grid(list, {300, 400}, {0, 100});
  const std::string firstDump = DumpTable(*first).text;

  ASSERT_TRUE(list.CopyInRect(-1, -1, 250, 60, 0, 100, nullptr, nullptr, false));
  ASSERT_EQ(list.GetCount(), 3);
  Table* copy = static_cast<Table*>(list.At(2));
  EXPECT_EQ(copy->GetCells().GetCount(), 2);
  copy->Move(0, -100, nullptr);
  EXPECT_EQ(DumpTable(*copy).text, firstDump);
  copy->Move(0, 100, nullptr);
  // skipExact leaves out the table whose rectangle is the given one.
  ASSERT_TRUE(list.CopyInRect(0, 0, 200, 50, 0, 0, nullptr, nullptr, true));
  EXPECT_EQ(list.GetCount(), 3);

  list.MoveInRect(290, -1, 410, 101, 10, 0, nullptr);
  list.MoveAll(5, 5, nullptr);
  EXPECT_EQ(Bounds(list), (std::vector<int>{5, 5, 415, 155}));

  TableList other;
  ASSERT_TRUE(other.CopyFrom(list, nullptr));
  ASSERT_EQ(other.GetCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(DumpTable(*static_cast<Table*>(other.At(i))).text,
              DumpTable(*static_cast<Table*>(list.At(i))).text);

  Memory out;
  ASSERT_TRUE(out.Open("c"));
  ASSERT_TRUE(list.WriteInRect(out, 0, 0, 1000, 1000));
  Memory in;
  LoadMemory(in, MemoryBytes(out));
  TableList read;
  ASSERT_TRUE(read.ReadAt(in, TextReadContext(), Table::kVersion, 7, 3));
  EXPECT_EQ(Bounds(read), (std::vector<int>{12, 8, 422, 158}));
  // Reading the record anew replaces the tables instead of adding to them.
  Memory again;
  LoadMemory(again, MemoryBytes(out));
  ASSERT_TRUE(read.Read(again, TextReadContext(), Table::kVersion));
  EXPECT_EQ(read.GetCount(), 3);
  EXPECT_EQ(Bounds(read), (std::vector<int>{5, 5, 415, 155}));
}

// Scaling the arrangement keeps each table's corner where the factor takes it; resizing and
// setting the size scale the tables about their own corners.
TEST(TableListTest, ScalingInARectangleMovesAndScalesTheTablesInside) {
  TableList list;
  Grid(list, {100, 200}, {100, 150});
  Grid(list, {300, 400}, {100, 200});
  Grid(list, {900, 1000}, {900, 1000});  // outside every rectangle below
  const auto rect = [&list](int i) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    static_cast<Table*>(list.At(i))->GetRect(x1, y1, x2, y2);
    return std::vector<int>{x1, y1, x2, y2};
  };
  list.ScaleInRect(0, 0, 500, 500, 2.0, 1.0, 5, 0, nullptr);
  EXPECT_EQ(rect(0), (std::vector<int>{205, 100, 405, 150}));
  EXPECT_EQ(rect(1), (std::vector<int>{605, 100, 805, 200}));
  EXPECT_EQ(rect(2), (std::vector<int>{900, 900, 1000, 1000}));

  list.ResizeInRect(600, 0, 900, 500, 0.5, nullptr);
  EXPECT_EQ(rect(1), (std::vector<int>{605, 100, 705, 150}));
  list.SetSizeInRect(0, 0, 800, 500, 100, 0, nullptr);  // height 0 counts as 1
  EXPECT_EQ(rect(0), (std::vector<int>{205, 100, 305, 101}));
  EXPECT_EQ(rect(1), (std::vector<int>{605, 100, 705, 101}));
}

TEST(TableListTest, RecordWithNoTableOrTwoTablesReadsAndWritesBack) {
  TableList list;
  Memory out;
  ASSERT_TRUE(out.Open("c"));
  ASSERT_TRUE(list.WriteInRect(out, 0, 0, 1000, 1000));
  EXPECT_EQ(MemoryBytes(out), Le32(0) + kClosing);
  EXPECT_EQ(Bounds(list), (std::vector<int>{0x7fff, 0x7fff, -0x7fff, -0x7fff}));

  const std::string two =
      Le32(2) + BordersRecord(10, 20, 110, 80) + BordersRecord(200, 0, 300, 50) + kClosing;
  bool ok = false;
  EXPECT_EQ(ReadBytes(list, two, Table::kVersion, ok), "0");
  ASSERT_TRUE(ok);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(Bounds(list), (std::vector<int>{10, 0, 300, 80}));

  Memory again;
  ASSERT_TRUE(again.Open("c"));
  ASSERT_TRUE(list.WriteInRect(again, 0, 0, 1000, 1000));
  EXPECT_EQ(MemoryBytes(again), two);
  Memory onlySecond;
  ASSERT_TRUE(onlySecond.Open("c"));
  ASSERT_TRUE(list.WriteInRect(onlySecond, 150, 0, 300, 50));
  EXPECT_EQ(MemoryBytes(onlySecond), Le32(1) + BordersRecord(200, 0, 300, 50) + kClosing);

  int x1 = 0, y1 = 0, x2 = 300, y2 = 100;
  EXPECT_TRUE(list.GetBoundsInRect(x1, y1, x2, y2));
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 0, 300, 80}));
  x1 = 0, y1 = 0, x2 = 100, y2 = 100;
  EXPECT_FALSE(list.GetBoundsInRect(x1, y1, x2, y2));
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 100, 100}));
  list.DeleteInRect(0, 0, 150, 100);
  EXPECT_EQ(Bounds(list), (std::vector<int>{200, 0, 300, 50}));
}

// The oldest version has no closing words: what follows the tables is left unread.
TEST(TableListTest, OldestVersionHasNoClosingWords) {
  TableList list;
  bool ok = false;
  const std::string bytes = Le32(1) + BordersRecord(0, 0, 50, 50) + kClosing;
  EXPECT_EQ(ReadBytes(list, bytes, Table::kOldestVersion, ok), "12");
  EXPECT_TRUE(ok);
  EXPECT_EQ(list.GetCount(), 1);
}

// A failed read leaves the tables that were there before and only those, with the error of
// what went wrong.
TEST(TableListTest, FailedReadLeavesTheListAsBefore) {
  std::string spoilt = BordersRecord(200, 0, 300, 50);
  spoilt[spoilt.size() - 1] ^= 0x01;
  const std::string good = BordersRecord(10, 20, 110, 80);
  struct Case {
    const char* what;
    std::string bytes;
    int code;
  };
  const Case cases[] = {
      {"second sum wrong", Le32(2) + good + spoilt + kClosing, ERR_CHECKSUM},
      {"count beyond the bytes", Le32(0x7fffffff) + good + kClosing, ERR_BAD_DATA},
      {"negative count", Le32(-1) + good + kClosing, ERR_BAD_DATA},
      {"closing words cut", Le32(1) + good + Le32(0), ERR_BAD_DATA},
      {"no count", Bytes({1, 0}), ERR_BAD_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableList list;
    bool ok = false;
    ReadBytes(list, Le32(1) + BordersRecord(0, 0, 5, 5) + kClosing, Table::kVersion, ok);
    ASSERT_TRUE(ok);
    ClearError();
    ReadBytes(list, c.bytes, Table::kVersion, ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(Bounds(list), (std::vector<int>{0, 0, 5, 5}));
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(c.code, "表格")));
  }
}

// A page with a 3 x 2 table, a table to its right and a small table to its lower left.
class PageOfTables : public ::testing::Test {
 protected:
  void SetUp() override {
    big = Grid(list, {0, 100, 200, 300}, {0, 100, 200});
    beside = Grid(list, {400, 500}, {50, 150});
    below = Grid(list, {0, 60}, {260, 330});
  }
  TableList list;
  Table* big = nullptr;
  Table* beside = nullptr;
  Table* below = nullptr;
};

TEST_F(PageOfTables, ArrowKeysFindTheAdjacentCell) {
  struct Case {
    Table** table;
    int cell;
    KeyCode key;
    Table** expectedTable;  // null: no cell
    int expectedCell;
  };
  const Case cases[] = {
      {&big, 0, kRightKey, &big, 1},
      {&big, 2, kRightKey, &beside, 0},  // across the gap between the tables
      {&big, 4, kLeftKey, &big, 3},
      {&big, 3, kLeftKey, nullptr, 0},
      {&big, 1, kDownKey, &big, 4},
      {&big, 4, kDownKey, &below, 0},  // down to the table below
      {&big, 4, kUpKey, &big, 1},
      {&below, 0, kUpKey, &big, 3},
      {&beside, 0, kLeftKey, &big, 2},  // a full tie: the first in list order
      {&beside, 0, kDownKey, &below, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell << " key " << std::hex << c.key);
    TableFrame* found = list.FindAdjacentCell(CellAt(**c.table, c.cell), c.key, false);
    EXPECT_EQ(found,
              c.expectedTable != nullptr ? CellAt(**c.expectedTable, c.expectedCell) : nullptr);
  }
  EXPECT_EQ(list.FindAdjacentCell(CellAt(*big, 0), kHomeKey, false), nullptr);
  ASSERT_TRUE(CellAt(*beside, 0)->SetName("Total"));
  EXPECT_EQ(list.FindAdjacentCell(CellAt(*big, 0), kRightKey, true), CellAt(*beside, 0));
}

// A grid area without a cell is a place to move to: the search gives it a cell first, except
// when only named cells count.
TEST_F(PageOfTables, ArrowKeysReachAnAreaWithoutACell) {
  big->RemoveCell(CellAt(*big, 1));
  ASSERT_EQ(list.FindAdjacentCell(CellAt(*big, 0), kRightKey, true), nullptr);
  EXPECT_EQ(big->GetCells().GetCount(), 5);
  TableFrame* found = list.FindAdjacentCell(CellAt(*big, 0), kRightKey, false);
  ASSERT_NE(found, nullptr);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  found->GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{100, 0, 200, 100}));
  EXPECT_EQ(big->GetCells().GetCount(), 6);
}

TEST_F(PageOfTables, RulingsAroundAPointAcrossTables) {
  struct Case {
    int x, y;
    bool horizontal;
    int before, after;  // positions; -1 for none
  };
  const Case cases[] = {
      {450, 100, true, 50, 150},    // only the table beside reaches x 450
      {50, 230, true, 200, 260},    // from the big table down to the small one below
      {50, 100, true, 100, 200},    // a ruling at y is above it
      {250, 300, true, 200, -1},    // nothing below
      {350, 120, false, 300, 400},  // between the big table and the one beside
      {30, 300, false, 0, 60},     {700, 500, false, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    BaseTableHVLine* before = nullptr;
    BaseTableHVLine* after = nullptr;
    const bool both = c.horizontal ? list.FindHLinesAround(c.x, c.y, before, after)
                                   : list.FindVLinesAround(c.x, c.y, before, after);
    EXPECT_EQ(both, c.before >= 0 && c.after >= 0);
    EXPECT_EQ(before != nullptr ? before->GetPosition() : -1, c.before);
    EXPECT_EQ(after != nullptr ? after->GetPosition() : -1, c.after);
  }
  list.ToggleOpaqueInRect(0, 0, 300, 200);
  list.SetCornerRadiusInRect(0, 0, 300, 200, 40);
  list.SetBorderStyleInRect(0, 0, 300, 200, Table::kDouble);
  EXPECT_TRUE(big->IsOpaque());
  EXPECT_FALSE(beside->IsOpaque());
  EXPECT_EQ(big->GetCornerRadius(), 40);
  EXPECT_EQ(below->GetCornerRadius(), Table::kDefaultRadius);
  EXPECT_EQ(big->GetBorderStyle(), Table::kDouble);
  EXPECT_EQ(beside->GetBorderStyle(), Table::kSingle);  // reaches into the rectangle only
}

TEST_F(PageOfTables, NumbersCloseAndOpenGapsAcrossTables) {
  auto orders = [this] {
    std::string text;
    for (Table* t : {big, beside, below})
      for (int i = 0; i < t->GetCells().GetCount(); ++i)
        text += std::to_string(CellAt(*t, i)->GetOrderNumber());
    return text;
  };
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 0), 1), 2);
  EXPECT_EQ(list.SetOrderNumber(CellAt(*beside, 0), 2), 3);
  EXPECT_EQ(list.SetOrderNumber(CellAt(*below, 0), 3), 4);
  EXPECT_EQ(orders(), "10000023");
  EXPECT_EQ(list.SetOrderNumber(CellAt(*beside, 0), 0), 3);  // removing 2: 3 becomes 2
  EXPECT_EQ(orders(), "10000002");
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 0), 0), 2);
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 0), 1), 3);
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 5), 3), 4);
  EXPECT_EQ(orders(), "10000302");
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 1), 2), 5);  // 2 and 3 become 3 and 4
  EXPECT_EQ(orders(), "12000403");

  EXPECT_EQ(list.SetFieldNumber(CellAt(*big, 2), 7), 8);
  EXPECT_EQ(list.SetFieldNumber(CellAt(*below, 0), 7), 9);
  EXPECT_EQ(list.GetMaxFieldNumber(), 8);
  list.ClearFieldNumbers();
  EXPECT_EQ(list.GetMaxFieldNumber(), 0);

  BaseTableHVLine* a = static_cast<BaseTableHVLine*>(big->GetVLines().At(2));
  BaseTableHVLine* b = static_cast<BaseTableHVLine*>(beside->GetHLines().At(0));
  BaseTableHVLine* c = static_cast<BaseTableHVLine*>(below->GetHLines().At(1));
  EXPECT_EQ(list.SetLineNumber(a, 1), 2);
  EXPECT_EQ(list.SetLineNumber(b, 2), 3);
  EXPECT_EQ(list.SetLineNumber(c, 3), 4);
  EXPECT_EQ(list.SetLineNumber(a, 9), 3);  // the label goes and the others close up
  EXPECT_EQ(b->GetNumberLabel(), 1);
  EXPECT_EQ(c->GetNumberLabel(), 2);
  list.ClearLineNumbers();
  EXPECT_EQ(c->GetNumberLabel(), 0);
}

TEST_F(PageOfTables, NotesOfNumberedCellsAreCutAtACharacterBoundary) {
  ASSERT_EQ(list.SetOrderNumber(CellAt(*beside, 0), 1), 2);
  std::string note;
  for (int i = 0; i < 40; ++i) note += "表";  // byte 79 is a trail byte
  list.SetNoteOfNumberedCells(note.c_str());
  EXPECT_EQ(Big5(CellAt(*beside, 0)->GetNote()), Big5(note.substr(0, 78)));
  EXPECT_EQ(CellAt(*big, 0)->GetNote(), "");
  list.ClearNotes();
  EXPECT_EQ(CellAt(*beside, 0)->GetNote(), "");
}

FrameText* MakeText(const char* words) {
  auto* text = new FrameText;
  EXPECT_TRUE(text->InsertText(words, 0, false, 0, 0, 0, 0xFFFFFF));
  return text;
}

TEST_F(PageOfTables, TextIsCopiedToNumberedCellsOrKeptWhenNoCopyCanBeMade) {
  using table_test::TextOf;
  TableFrame* source = CellAt(*big, 0);
  TableFrame* numbered = CellAt(*below, 0);
  TableFrame* empty = CellAt(*beside, 0);
  TableFrame* other = CellAt(*big, 1);
  source->SetText(MakeText("甲乙"));
  source->SetMargins(5, 6, 7, 8);
  numbered->SetText(MakeText("old"));
  other->SetText(MakeText("keep"));
  for (TableFrame* cell : {source, numbered, empty}) list.SetOrderNumber(cell, 1);
  for (int allowed : {0, 1}) {
    SCOPED_TRACE(allowed);
    ClearError();
    {
      NothrowFailure failure(allowed);
      list.CopyTextToNumberedCells(source, nullptr);
    }
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_MEMORY)));
    EXPECT_EQ(TextOf(numbered->GetText()), "\"old\"");
    EXPECT_EQ(TextOf(empty->GetText()), "none");
  }
  ClearError();
  list.CopyTextToNumberedCells(source, nullptr);
  EXPECT_FALSE(HasError());
  for (TableFrame* cell : {source, numbered, empty}) {
    EXPECT_EQ(Big5(TextOf(cell->GetText())), Big5("\"甲乙\""));
    int l = 0, r = 0, t = 0, b = 0;
    cell->GetMargins(l, r, t, b);
    EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{5, 6, 7, 8}));
  }
  EXPECT_EQ(TextOf(other->GetText()), "\"keep\"");
  EXPECT_EQ(list.CountWords(), 3 * 2 + 4);

  source->SetText(nullptr);
  list.CopyTextToNumberedCells(source, nullptr);
  EXPECT_EQ(TextOf(numbered->GetText()), "none");
  EXPECT_EQ(TextOf(other->GetText()), "\"keep\"");
}

// The numbered cells take the source's margins and the format of the style text, or else of
// the source's displayed text; the cells without a number keep theirs.
TEST_F(PageOfTables, NumberedCellsTakeTheFormatOfTheStyleOrOfTheSource) {
  TableFrame* source = CellAt(*big, 0);
  TableFrame* numbered = CellAt(*below, 0);
  TableFrame* other = CellAt(*big, 1);
  for (TableFrame* cell : {source, numbered, other}) cell->SetText(MakeText("甲"));
  source->GetText()->SetLineAlign(4);
  source->SetMargins(5, 6, 7, 8);
  for (TableFrame* cell : {source, numbered}) list.SetOrderNumber(cell, 1);
  const auto aligns = [&] {
    std::string text;
    for (TableFrame* cell : {source, numbered, other})
      text += std::to_string(cell->GetOwnText()->GetLineAlign());
    return text;
  };
  list.CopyFormatToNumberedCells(source, nullptr, nullptr);
  EXPECT_EQ(aligns(), "440");
  int l = 0, r = 0, t = 0, b = 0;
  numbered->GetMargins(l, r, t, b);
  EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{5, 6, 7, 8}));
  other->GetMargins(l, r, t, b);
  EXPECT_NE((std::vector<int>{l, r, t, b}), (std::vector<int>{5, 6, 7, 8}));

  FrameText style;
  style.SetLineAlign(3);
  list.CopyFormatToNumberedCells(source, &style, nullptr);
  EXPECT_EQ(aligns(), "330");

  // A source showing its name loses its label text while its kind is plain and gets a new
  // one; the cells after it take the format of the new one.
  source->SetKind(TableFrame::kShowsName, nullptr);
  source->GetText()->SetLineAlign(5);
  list.CopyFormatToNumberedCells(source, nullptr, nullptr);
  EXPECT_EQ(source->GetKind(), TableFrame::kShowsName);
  EXPECT_EQ(source->GetText()->GetLineAlign(), 5);
  EXPECT_EQ(aligns(), "550");
}

TEST_F(PageOfTables, NumberedTextsJoinInTheOrderOfTheirNumbers) {
  using table_test::TextOf;
  TableFrame* target = CellAt(*big, 2);
  CellAt(*big, 0)->SetText(MakeText("丙"));
  CellAt(*beside, 0)->SetText(MakeText("甲"));
  CellAt(*below, 0)->SetText(MakeText("乙"));
  CellAt(*beside, 0)->SetMargins(1, 2, 3, 4);
  list.SetOrderNumber(CellAt(*big, 0), 1);
  list.SetOrderNumber(CellAt(*below, 0), 1);
  list.SetOrderNumber(CellAt(*beside, 0), 1);
  list.SetOrderNumber(CellAt(*big, 4), 4);  // no text: only its number goes
  list.JoinNumberedCellTexts(target, nullptr);
  EXPECT_EQ(Big5(TextOf(target->GetText())), Big5("\"甲乙丙\""));
  int l = 0, r = 0, t = 0, b = 0;
  target->GetMargins(l, r, t, b);
  EXPECT_EQ((std::vector<int>{l, r, t, b}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Big5(TextOf(CellAt(*beside, 0)->GetText())), Big5("\"甲\""));
  EXPECT_EQ(list.SetOrderNumber(CellAt(*big, 1), 1), 2);  // no number was left
}

TEST_F(PageOfTables, NumberedCellsAreNamedAndOthersShifted) {
  ASSERT_TRUE(CellAt(*below, 0)->SetName("項目3"));
  ASSERT_TRUE(CellAt(*big, 5)->SetName("項目2"));  // below the start: not shifted
  list.SetOrderNumber(CellAt(*beside, 0), 1);
  list.SetOrderNumber(CellAt(*big, 0), 2);
  list.NumberCellsByOrder("項目 3", true);
  EXPECT_EQ(Big5(CellAt(*beside, 0)->GetName()), Big5("項目3"));
  EXPECT_EQ(Big5(CellAt(*big, 0)->GetName()), Big5("項目4"));
  EXPECT_EQ(Big5(CellAt(*below, 0)->GetName()), Big5("項目5"));
  EXPECT_EQ(Big5(CellAt(*big, 5)->GetName()), Big5("項目2"));

  list.NumberCellsByOrder("  ", true);  // no text: nothing happens
  EXPECT_EQ(Big5(CellAt(*big, 0)->GetName()), Big5("項目4"));
  list.NumberCellsByOrder("B0", false);  // a start of 0 counts as 1
  EXPECT_EQ(CellAt(*beside, 0)->GetName(), "B1");
  EXPECT_EQ(Big5(CellAt(*below, 0)->GetName()), Big5("項目5"));
}

TEST_F(PageOfTables, FieldNamesAreTheDistinctTextParts) {
  const char* names[] = {"A1", "A2", "B", "12"};
  Table* tables[] = {big, beside, below, big};
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(CellAt(*tables[i], i == 3 ? 3 : 0)->SetName(names[i]));
  StringList found;
  ASSERT_TRUE(list.CollectFieldNames(found));
  ASSERT_EQ(found.GetCount(), 2);
  EXPECT_STREQ(found.GetAt(0), "A");
  EXPECT_STREQ(found.GetAt(1), "B");
  EXPECT_EQ(list.FindCellByName("B", true), CellAt(*below, 0));
  EXPECT_EQ(list.FindCellByName("A", false), CellAt(*big, 0));
  list.ClearNames();
  TableFrame* cell = nullptr;
  EXPECT_EQ(list.FirstNamedCell(cell), nullptr);
}

// A form of labelled rows and a second table beside it, named in two reading orders.
class FormOfTables : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Grid(list, {0, 200, 400, 600, 800}, {0, 100, 200, 300});
    const char* labels[] = {"姓名", "", "", "金額 2", "聯絡人", "電話"};
    for (int i = 0; i < 6; ++i)
      if (labels[i][0] != '\0') CellAt(*form, i)->SetText(MakeText(labels[i]));
    // Columns 46 and 45 wide; the hidden bottom border keeps the last row unnamed.
    beside = Grid(list, {1000, 1046, 1091, 1200}, {0, 100, 200, 300});
    static_cast<BaseTableLine*>(beside->GetHLines().At(1))->SetHidden(true);
  }
  std::string Names() {
    std::string text;
    for (Table* t : {form, beside}) {
      for (int i = 0; i < t->GetCells().GetCount(); ++i)
        text += (i % (t == form ? 4 : 3) == 0 ? "\n" : " ") + CellAt(*t, i)->GetName() + ".";
    }
    return text;
  }
  TableList list;
  Table* form = nullptr;
  Table* beside = nullptr;
};

TEST_F(FormOfTables, CellsAreNamedByLabelThenByNumberInReadingOrder) {
  struct Case {
    int order;
    const char* names;
  };
  const Case cases[] = {
      {0,
       "\n. 姓名. 金額. .\n. . 聯絡人電話. 金額.\n姓名聯絡人. 電話. 欄1. 欄2."
       "\n欄3. . 欄4.\n欄5. . 欄6.\n. . ."},
      {3,
       "\n. 姓名. 金額. .\n. . 聯絡人電話. 金額.\n姓名聯絡人. 電話. 欄6. 欄5."
       "\n欄3. . 欄1.\n欄4. . 欄2.\n. . ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    list.ClearNames();
    ClearError();
    ASSERT_TRUE(list.ApplyFieldTemplate("no-such-directory", 1, "欄", c.order, true, true, false));
    EXPECT_EQ(Big5(Names()), Big5(c.names));
    for (Table* t : {form, beside})
      for (int i = 0; i < t->GetCells().GetCount(); ++i)
        EXPECT_EQ(CellAt(*t, i)->GetOrderNumber(), 0);
  }
}

// An area that has lost its cell is named all the same: the table's cells are rebuilt first.
TEST_F(FormOfTables, AnAreaWithoutACellIsNamedInItsPlace) {
  beside->RemoveCell(CellAt(*beside, 0));
  ASSERT_TRUE(list.ApplyFieldTemplate("no-such-directory", 1, "欄", 0, true, true, false));
  TableFrame* cell = list.FindCellByName("欄3", true);
  ASSERT_NE(cell, nullptr);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cell->GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{1000, 0, 1046, 100}));
}

int SizeOf(FrameText* text) {
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t colour = 0, back = 0;
  text->GetDefaultFormat(chinese, english, size, scale, style, direction, colour, back);
  return size;
}

// Aliases rename a label, a field style of the name gives its format, and the unique flag
// gives the unlabelled cells names of their own.
TEST_F(FormOfTables, AliasesStylesAndUniqueNames) {
  DefaultFrameStyleList styles;
  auto* style = new DefaultFrameStyle("姓名");
  style->SetDefaultFormat(1, 0, 77, 100, 0, 0, 0);
  ASSERT_TRUE(styles.Append(style));
  NameAliasList aliases;
  ASSERT_TRUE(aliases.Append(new NameAlias("電話", "TEL")));
  ASSERT_TRUE(form->AutoNameCells(styles, aliases, nullptr, nullptr, 0, true, false, true));
  EXPECT_EQ(CellAt(*form, 6)->GetName(), "TEL");
  EXPECT_EQ(SizeOf(CellAt(*form, 1)->GetText()), 77);
  EXPECT_EQ(SizeOf(CellAt(*form, 7)->GetText()), SizeOf(CellAt(*form, 3)->GetOwnText()));
  const std::string a = CellAt(*form, 10)->GetName();
  const std::string b = CellAt(*form, 11)->GetName();
  EXPECT_EQ(a.size(), 8u);
  EXPECT_EQ(b.size(), 8u);
  EXPECT_NE(a, b);
  EXPECT_EQ(beside->GetCells().GetCount(), 9);
  EXPECT_EQ(CellAt(*beside, 0)->GetName(), "");  // the other table is not touched
}

TEST(SplitNameNumberTest, SplitsTheTrailingNumber) {
  struct Case {
    const char* name;
    const char* text;
    int number;
  };
  const Case cases[] = {
      {"Name12", "Name", 12},
      {"007", "", 7},
      {"金額 2", "金額", 2},
      {"電話　　", "電話", 0},                     // full-width spaces
      {"\xA4\xA1@5", "\xA4\xA1@", 5},              // a trail byte 0xA1 before '@' is no space
      {"N99999999999999999999", "N", 2147483647},  // too long for an int
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    int number = -1;
    const int last = SplitNameNumber(c.name, text, number);
    EXPECT_EQ(last, static_cast<int>(text.size()) - 1);
    EXPECT_EQ(Big5(text), Big5(c.text));
    EXPECT_EQ(number, c.number);
  }
}

}  // namespace
