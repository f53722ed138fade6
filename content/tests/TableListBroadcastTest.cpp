// Spacing and snapping labelled rulings, the distance between two rulings within a table and
// across tables, and what each ruling operation of the list does to each table of a page.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"

namespace {

/// A table of the list on (x1, y1)-(x2, y2) with rulings of width 2 across it at the inner
/// positions given, and a cell in every area.
Table* Ruled(TableList& list, const std::vector<int>& xs, const std::vector<int>& ys) {
  Table* table = Table::Create(xs.front(), ys.front(), xs.back(), ys.back(), 2, 0, 0);
  EXPECT_TRUE(list.Append(table));
  TableVLine *left = nullptr, *right = nullptr;
  TableHLine *top = nullptr, *bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  for (std::size_t i = 1; i + 1 < ys.size(); ++i)
    EXPECT_TRUE(table->AddHLine(ys[i], left, right, 2, 0, 0, nullptr));
  for (std::size_t i = 1; i + 1 < xs.size(); ++i)
    EXPECT_TRUE(table->AddVLine(xs[i], top, bottom, 2, 0, 0, nullptr));
  EXPECT_TRUE(table->RebuildCells());
  return table;
}

BaseTableHVLine* HLine(Table& table, int index) {
  return static_cast<BaseTableHVLine*>(table.GetHLines().At(index));
}

BaseTableHVLine* VLine(Table& table, int index) {
  return static_cast<BaseTableHVLine*>(table.GetVLines().At(index));
}

/// The positions of one direction's rulings in grid order, and the labels left on them.
std::string Positions(Table& table, bool horizontal) {
  std::string text;
  for (BaseTableHVLine* line : table.GridOrder(horizontal)) {
    text += (text.empty() ? "" : " ") + std::to_string(line->GetPosition());
    if (line->GetNumberLabel() != 0) text += "#" + std::to_string(line->GetNumberLabel());
  }
  return text;
}

/// A 400 x 400 table whose rulings of one direction are full rulings at 50, 60 and 300 and two
/// halves at 120 (first half) and 130 (second half), split by a full crossing ruling at 200.
/// With `horizontal` false it is the same table with the axes exchanged.
struct Spaced {
  explicit Spaced(bool horizontal) : horizontal(horizontal) {
    table = Table::Create(0, 0, 400, 400, 2, 0, 0);
    EXPECT_TRUE(list.Append(table));
    TableVLine *l = nullptr, *r = nullptr;
    TableHLine *t = nullptr, *b = nullptr;
    table->GetBorderLines(l, t, r, b);
    if (horizontal) {
      EXPECT_TRUE(table->AddVLine(200, t, b, 2, 0, 0, nullptr));
      auto* middle = static_cast<TableVLine*>(VLine(*table, 2));
      for (int y : {50, 60, 300}) EXPECT_TRUE(table->AddHLine(y, l, r, 2, 0, 0, nullptr));
      EXPECT_TRUE(table->AddHLine(120, l, middle, 2, 0, 0, nullptr));
      EXPECT_TRUE(table->AddHLine(130, middle, r, 2, 0, 0, nullptr));
    } else {
      EXPECT_TRUE(table->AddHLine(200, l, r, 2, 0, 0, nullptr));
      auto* middle = static_cast<TableHLine*>(HLine(*table, 2));
      for (int x : {50, 60, 300}) EXPECT_TRUE(table->AddVLine(x, t, b, 2, 0, 0, nullptr));
      EXPECT_TRUE(table->AddVLine(120, t, middle, 2, 0, 0, nullptr));
      EXPECT_TRUE(table->AddVLine(130, middle, b, 2, 0, 0, nullptr));
    }
    EXPECT_TRUE(table->RebuildCells());
  }
  /// The ruling of the spaced direction at the position.
  BaseTableHVLine* At(int position) {
    for (BaseTableHVLine* line : table->GridOrder(horizontal))
      if (line->GetPosition() == position) return line;
    return nullptr;
  }
  /// A rectangle across the spaced direction from `from` to `to`.
  void Distribute(int from, int to, int step) {
    if (horizontal)
      list.DistributeHLines(0, from, 400, to, step, nullptr);
    else
      list.DistributeVLines(from, 0, to, 400, step, nullptr);
  }
  bool horizontal;
  TableList list;
  Table* table = nullptr;
};

// The first ruling in the rectangle anchors the others, which go step by step below it, rulings
// side by side sharing a row; each stays within its limits unless the far border goes too.
TEST(TableDistributeTest, LabelledRulingsAreSpacedRowByRowFromTheAnchor) {
  struct Case {
    const char* what;
    int from, to, step;
    int labelledBefore;  // a ruling labelled before the call, 0 for none
    const char* positions;
  };
  const Case cases[] = {
      {"rows of 100", 40, 310, 100, 0, "0 50 150 250 250 350 400"},
      {"a negative step stacks them on the anchor", 40, 310, -5, 0, "0 50 50 50 50 50 400"},
      {"the last one stops at the far border", 40, 310, 150, 0, "0 50 200 350 350 400 400"},
      {"a labelled far border goes beyond", 40, 400, 150, 0, "0 50 200 350 350 500 650"},
      {"a ruling labelled before joins", 40, 70, 100, 300, "0 50 120 130 150 250 400"},
      {"nothing in the rectangle", 500, 600, 100, 0, "0 50 60 120 130 300 400"},
      // Positions beyond what a ruling holds stop at its largest instead of wrapping round.
      {"a step beyond the page", 40, 400, 20000, 0, "0 50 20050 32767 32767 32767 32767"},
  };
  for (bool horizontal : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << (horizontal ? "" : ", vertical"));
      Spaced page(horizontal);
      if (c.labelledBefore != 0) page.At(c.labelledBefore)->SetNumberLabel(4);
      page.Distribute(c.from, c.to, c.step);
      EXPECT_EQ(Positions(*page.table, horizontal), c.positions);
    }
  }
}

// Labelled rulings of both directions go to one position within their limits; a border stops
// at the nearest ruling that overlaps it. Labels stay for the editor to clear.
TEST(TableDistributeTest, LabelledRulingsSnapToAPositionWithinTheirLimits) {
  Spaced page(true);
  TableVLine *l = nullptr, *r = nullptr;
  TableHLine *t = nullptr, *b = nullptr;
  page.table->GetBorderLines(l, t, r, b);
  t->SetNumberLabel(1);
  page.At(120)->SetNumberLabel(2);
  VLine(*page.table, 2)->SetNumberLabel(3);
  page.list.SnapNumberedLines(350, nullptr);
  EXPECT_EQ(Positions(*page.table, true), "50#1 50 60 130 300 350#2 400");
  EXPECT_EQ(Positions(*page.table, false), "0 350#3 400");
}

TEST(TableDistributeTest, DistanceBetweenTwoRulings) {
  struct Case {
    const char* what;
    bool aInSecond;  // ruling A of the second table, else of the first
    bool aVertical;
    int a;  // index of ruling A in its list
    bool bInSecond;
    bool bVertical;
    int b;
    int distance;
    bool aMoves;
    const char* first;  // the first table's horizontal and vertical positions
    const char* second;
  };
  // First table: horizontal rulings 0, 400, 100, 300 (list order); vertical 0, 400, 200.
  // Second table: 500..700 x 0..100.
  const Case cases[] = {
      {"A moves up to B", false, false, 2, false, false, 3, 50, true, "0 250 300 400 | 0 200 400",
       "0 100 | 500 700"},
      {"B moves within its limits", false, false, 2, false, false, 3, 500, false,
       "0 100 400 400 | 0 200 400", "0 100 | 500 700"},
      {"the second table moves down", false, false, 2, true, false, 0, 30, false,
       "0 100 300 400 | 0 200 400", "130 230 | 500 700"},
      {"the first table moves right", false, true, 1, true, true, 0, 50, true,
       "0 100 300 400 | 50 250 450", "0 100 | 500 700"},
      {"rulings across each other", false, false, 2, false, true, 2, 50, true,
       "0 100 300 400 | 0 200 400", "0 100 | 500 700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableList list;
    Table* first = Ruled(list, {0, 200, 400}, {0, 100, 300, 400});
    Table* second = Ruled(list, {500, 700}, {0, 100});
    const auto pick = [&](bool inSecond, bool vertical, int index) {
      Table& table = inSecond ? *second : *first;
      return vertical ? VLine(table, index) : HLine(table, index);
    };
    list.MoveLineBetween(pick(c.aInSecond, c.aVertical, c.a), pick(c.bInSecond, c.bVertical, c.b),
                         c.distance, c.aMoves, nullptr);
    const auto both = [](Table& table) {
      return Positions(table, true) + " | " + Positions(table, false);
    };
    EXPECT_EQ(both(*first), c.first);
    EXPECT_EQ(both(*second), c.second);
  }
}

/// The lines of `after` that `before` lacks (+) and those it lost (-).
std::string Changes(const std::string& before, const std::string& after) {
  const auto lines = [](const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  };
  const std::vector<std::string> was = lines(before);
  const std::vector<std::string> is = lines(after);
  const std::set<std::string> wasSet(was.begin(), was.end());
  const std::set<std::string> isSet(is.begin(), is.end());
  std::string text;
  for (const std::string& line : was)
    if (isSet.count(line) == 0) text += "-" + line + "\n";
  for (const std::string& line : is)
    if (wasSet.count(line) == 0) text += "+" + line + "\n";
  return text;
}

// A page of three tables: a 2 x 1 table, a 1 x 2 table with a diagonal in its upper cell whose
// upper cell is missing, and a table apart. The cells are named, so that the repairs keep them
// and show which one stays. Each operation's changes, table by table.
struct PageOfRulings {
  PageOfRulings() {
    first = Ruled(list, {0, 100, 200}, {0, 100});
    second = Ruled(list, {300, 400}, {0, 50, 100});
    TableVLine *l = nullptr, *r = nullptr;
    TableHLine *t = nullptr, *b = nullptr;
    second->GetBorderLines(l, t, r, b);
    EXPECT_TRUE(second->AddDLine(l, t, r, static_cast<TableHLine*>(HLine(*second, 2)), 1, 0, 0));
    second->RemoveCell(static_cast<TableFrame*>(second->GetCells().At(0)));
    apart = Ruled(list, {600, 700}, {600, 700});
    int i = 0;
    for (Table* t : {first, second, apart}) {
      LinkList& cells = t->GetCells();
      for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
        EXPECT_TRUE(static_cast<TableFrame*>(o)->SetName(("c" + std::to_string(i++)).c_str()));
    }
  }
  /// What the operation changed in each table, one paragraph per table.
  std::string Log(const std::function<void()>& operation) {
    std::vector<std::string> before;
    for (Table* t : {first, second, apart}) before.push_back(DumpTable(*t).text);
    operation();
    std::string text;
    int i = 0;
    for (Table* t : {first, second, apart}) {
      text += "table " + std::to_string(i) + "\n" + Changes(before[i], DumpTable(*t).text);
      ++i;
    }
    return text;
  }
  TableList list;
  Table* first = nullptr;
  Table* second = nullptr;
  Table* apart = nullptr;
};

TEST(TableListBroadcastTest, EachOperationReachesTheRulingsInTheRectangleOfEveryTable) {
  // The rectangle (0, 0, 400, 50) holds the top borders of the first two tables, the second's
  // inner ruling and its diagonal.
  struct Case {
    const char* what;
    std::function<void(PageOfRulings&)> operation;
    const char* log;
  };
  const Case cases[] = {
      {"width", [](PageOfRulings& p) { p.list.SetLineWidthInRect(0, 0, 400, 50, 7); },
       "table 0\n-H0 @0 V0-V1 w2 s0 c000000 f0\n+H0 @0 V0-V1 w7 s0 c000000 f0\n"
       "table 1\n-H0 @0 V0-V1 w2 s0 c000000 f0\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "+H0 @0 V0-V1 w7 s0 c000000 f0\n+H2 @50 V0-V1 w7 s0 c000000 f0\n"
       "+D0 V0H0-V1H2 w7 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "table 2\n"},
      {"attributes",
       [](PageOfRulings& p) { p.list.SetLineAttributesInRect(0, 0, 400, 50, 4, 1, 0xFF); },
       "table 0\n-H0 @0 V0-V1 w2 s0 c000000 f0\n+H0 @0 V0-V1 w4 s1 c0000FF f0\n"
       "table 1\n-H0 @0 V0-V1 w2 s0 c000000 f0\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "+H0 @0 V0-V1 w4 s1 c0000FF f0\n+H2 @50 V0-V1 w4 s1 c0000FF f0\n"
       "+D0 V0H0-V1H2 w4 s1 c0000FF f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "table 2\n"},
      {"hidden", [](PageOfRulings& p) { p.list.ToggleHiddenInRect(0, 0, 400, 50); },
       "table 0\n-H0 @0 V0-V1 w2 s0 c000000 f0\n+H0 @0 V0-V1 w2 s0 c000000 f1\n"
       "table 1\n-H0 @0 V0-V1 w2 s0 c000000 f0\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "+H0 @0 V0-V1 w2 s0 c000000 f1\n+H2 @50 V0-V1 w2 s0 c000000 f1\n"
       "+D0 V0H0-V1H2 w1 s0 c000000 f1 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "table 2\n"},
      {"diagonal fills",
       [](PageOfRulings& p) { p.list.SetDLineFillsInRect(0, 0, 400, 50, 3, 2, 0xFF00); },
       "table 0\n"
       "table 1\n-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "+D0 V0H0-V1H2 w1 s0 c000000 f0 side1=3/2/00FF00 side2=3/2/00FF00\n"
       "table 2\n"},
      // The borders stay; the cell below the deleted ruling reaches up to the top border.
      {"delete", [](PageOfRulings& p) { p.list.DeleteLinesInRect(0, 0, 400, 50, nullptr); },
       "table 0\n"
       "table 1\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "-C0 V0 H2 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "+C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "table 2\n"},
      // The area without a cell gets one with the fill.
      {"fill",
       [](PageOfRulings& p) { EXPECT_TRUE(p.list.SetFillInRect(0, 0, 400, 50, 2, 2, 0xFF)); },
       "table 0\n"
       "table 1\n+C1 V0 H0 V1 H2 fill=2/2/0000FF field=0 order=0 name=\"\" note=\"\" text=none\n"
       "table 2\n"},
      {"erase horizontal",
       [](PageOfRulings& p) { EXPECT_TRUE(p.list.EraseHSegmentsInRect(0, 0, 400, 100, nullptr)); },
       "table 0\n"
       "table 1\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "-C0 V0 H2 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "+C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "table 2\n"},
      // Two cells on the same rulings: the later one goes.
      {"erase vertical",
       [](PageOfRulings& p) { EXPECT_TRUE(p.list.EraseVSegmentsInRect(0, 0, 400, 100, nullptr)); },
       "table 0\n-V2 @100 H0-H1 w2 s0 c000000 f0\n"
       "-C0 V0 H0 V2 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
       "-C1 V2 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c1\" note=\"\" text=none\n"
       "+C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
       "table 1\n"
       "table 2\n"},
      // The top borders anchor; only the second table has a ruling to space.
      {"distribute", [](PageOfRulings& p) { p.list.DistributeHLines(0, 0, 400, 60, 20, nullptr); },
       "table 0\n"
       "table 1\n-H2 @50 V0-V1 w2 s0 c000000 f0\n+H2 @20 V0-V1 w2 s0 c000000 f0\n"
       "table 2\n"},
      // Picked rulings of two tables; the diagonal stands on the picked horizontal ruling.
      {"delete picked",
       [](PageOfRulings& p) {
         p.list.DeleteLines(static_cast<TableHLine*>(HLine(*p.second, 2)),
                            static_cast<TableVLine*>(VLine(*p.first, 2)),
                            static_cast<TableDLine*>(p.second->GetDLines().First()), nullptr);
       },
       "table 0\n-V2 @100 H0-H1 w2 s0 c000000 f0\n"
       "-C0 V0 H0 V2 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
       "-C1 V2 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c1\" note=\"\" text=none\n"
       "+C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
       "table 1\n-H2 @50 V0-V1 w2 s0 c000000 f0\n"
       "-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "-C0 V0 H2 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "+C0 V0 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c2\" note=\"\" text=none\n"
       "table 2\n"},
      {"hide and colour picked",
       [](PageOfRulings& p) {
         p.list.ToggleHiddenLines(nullptr, static_cast<TableVLine*>(VLine(*p.first, 2)),
                                  static_cast<TableDLine*>(p.second->GetDLines().First()));
         p.list.SetLineColor(VLine(*p.apart, 0), 0x00FF00);
       },
       "table 0\n-V2 @100 H0-H1 w2 s0 c000000 f0\n+V2 @100 H0-H1 w2 s0 c000000 f1\n"
       "table 1\n-D0 V0H0-V1H2 w1 s0 c000000 f0 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "+D0 V0H0-V1H2 w1 s0 c000000 f1 side1=0/0/FFFFFF side2=0/0/FFFFFF\n"
       "table 2\n-V0 @600 H0-H1 w2 s0 c000000 f0\n+V0 @600 H0-H1 w2 s0 c00FF00 f0\n"},
      // Only the picked rulings where no corner is rounded.
      {"width and style picked",
       [](PageOfRulings& p) {
         p.list.SetLineWidth(HLine(*p.first, 0), 6);
         p.list.SetLineStyle(VLine(*p.second, 1), 2);
       },
       "table 0\n-H0 @0 V0-V1 w2 s0 c000000 f0\n+H0 @0 V0-V1 w6 s0 c000000 f0\n"
       "table 1\n-V1 @400 H0-H1 w2 s0 c000000 f0\n+V1 @400 H0-H1 w2 s2 c000000 f0\n"
       "table 2\n"},
      // Around the rounded corners at the top: the left border's attributes go on to the top
      // border and from there to the right one; the bottom border keeps its own.
      {"attributes picked around rounded corners",
       [](PageOfRulings& p) {
         p.apart->SetCornerFlags(Table::kTopLeft | Table::kTopRight);
         p.list.SetLineAttributes(VLine(*p.apart, 0), 5, 1, 0xFF);
       },
       "table 0\n"
       "table 1\n"
       "table 2\n-H0 @600 V0-V1 w2 s0 c000000 f0\n-V0 @600 H0-H1 w2 s0 c000000 f0\n"
       "-V1 @700 H0-H1 w2 s0 c000000 f0\n+H0 @600 V0-V1 w5 s1 c0000FF f0\n"
       "+V0 @600 H0-H1 w5 s1 c0000FF f0\n+V1 @700 H0-H1 w5 s1 c0000FF f0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageOfRulings page;
    EXPECT_EQ(page.Log([&] { c.operation(page); }), c.log);
  }
}

// A table whose missing cell cannot be made ends the pass: the tables before it have their
// fills, the ones after it are left alone.
TEST(TableListBroadcastTest, FillStopsAtTheTableWhoseCellsCannotBeMade) {
  PageOfRulings page;
  ClearError();
  std::string log;
  {
    NothrowFailure failure;
    log = page.Log([&] { EXPECT_FALSE(page.list.SetFillInRect(0, 0, 700, 700, 2, 2, 0xFF)); });
  }
  EXPECT_EQ(log,
            "table 0\n"
            "-C0 V0 H0 V2 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
            "-C1 V2 H0 V1 H1 fill=0/0/FFFFFF field=0 order=0 name=\"c1\" note=\"\" text=none\n"
            "+C0 V0 H0 V2 H1 fill=2/2/0000FF field=0 order=0 name=\"c0\" note=\"\" text=none\n"
            "+C1 V2 H0 V1 H1 fill=2/2/0000FF field=0 order=0 name=\"c1\" note=\"\" text=none\n"
            "table 1\n"
            "table 2\n");
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_NO_MEMORY)));
}

}  // namespace
