// The table cell: trimming of names and notes, the label text of kinds 1 and 2, emptiness, the
// inner rectangle's worked numbers, the layout of a text that does not fit, and copying.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/tests/TableTestSupport.h"
#include "testsupport/Big5Print.h"
#include "text/BaseWord.h"

namespace {

// A table whose vertical borders lie `width` apart and horizontal ones `height` apart, with
// one cell on them.
struct OneCell {
  OneCell(int width, int height, int rulingWidth = 0)
      : table(Table::Create(100, 200, 100 + width, 200 + height, rulingWidth, 0, 0)) {
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    cell = new TableFrame(table.get(), l, t, r, b);
    EXPECT_TRUE(table->GetCells().Append(cell));
  }
  std::unique_ptr<Table> table;
  TableFrame* cell = nullptr;
};

std::string LabelOf(TableFrame& cell) { return table_test::TextOf(cell.GetLabelText()); }

TEST(TableFrameTest, NamesAndNotesAreTrimmedByCharacters) {
  struct Case {
    const char* given;
    const char* stored;
  };
  const Case cases[] = {
      {"　 姓名 　", "姓名"}, {"  A B  ", "A B"}, {"　", ""},
      {"丑@", "丑@"},  // 0xA4 0xA1 then '@': the trail byte and '@' are no space
      {"丑　", "丑"},         {"　丑@　", "丑@"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    OneCell one(100, 100);
    ASSERT_TRUE(one.cell->SetName(c.given));
    ASSERT_TRUE(one.cell->SetNote(c.given));
    EXPECT_EQ(Big5(one.cell->GetName()), Big5(c.stored));
    EXPECT_EQ(Big5(one.cell->GetNote()), Big5(c.stored));
  }
}

TEST(TableFrameTest, LabelShowsTheNameAndGivesBackTheEditedOne) {
  OneCell one(300, 100);
  TableFrame& cell = *one.cell;
  ASSERT_TRUE(cell.SetName("甲欄"));
  cell.SetKind(TableFrame::kShowsName, nullptr);
  EXPECT_EQ(Big5(LabelOf(cell)), Big5("\"＠甲欄\""));
  EXPECT_EQ(cell.GetText(), cell.GetLabelText());
  // The user edits the label in place.
  FrameText* label = cell.GetLabelText();
  label->Clear();
  ASSERT_TRUE(label->InsertText("＠乙欄　", 0, false, 0, 0, 0, 0xFFFFFF));
  EXPECT_EQ(Big5(cell.GetName()), Big5("乙欄"));
  cell.SetKind(TableFrame::kPlain, nullptr);
  EXPECT_EQ(cell.GetLabelText(), nullptr);
  EXPECT_EQ(Big5(cell.GetName()), Big5("乙欄"));
  EXPECT_NE(cell.GetOwnText(), nullptr);
  // The note in kind 2, an ASCII at-sign read back as well.
  ASSERT_TRUE(cell.SetNote("附註"));
  cell.SetKind(TableFrame::kShowsNote, nullptr);
  EXPECT_EQ(Big5(LabelOf(cell)), Big5("\"＠附註\""));
  label = cell.GetLabelText();
  label->Clear();
  ASSERT_TRUE(label->InsertText("@新註", 0, false, 0, 0, 0, 0xFFFFFF));
  EXPECT_EQ(Big5(cell.GetNote()), Big5("新註"));
  EXPECT_EQ(Big5(cell.GetName()), Big5("乙欄"));
  // A name set in kind 1 shows at once; clearing it empties the label.
  cell.SetKind(TableFrame::kShowsName, nullptr);
  ASSERT_TRUE(cell.SetName("丙"));
  EXPECT_EQ(Big5(LabelOf(cell)), Big5("\"＠丙\""));
  ASSERT_TRUE(cell.SetName(""));
  EXPECT_EQ(cell.GetLabelText()->GetCount(), 0);
}

TEST(TableFrameTest, EmptyCells) {
  struct Case {
    const char* name;
    void (*change)(TableFrame&);
    bool empty;
  };
  const Case cases[] = {
      {"nothing", [](TableFrame&) {}, true},
      {"only a colour", [](TableFrame& c) { c.SetFill(0, 0, 0x123456); }, true},
      {"a pattern", [](TableFrame& c) { c.SetFill(1, 0, 0xFFFFFF); }, false},
      {"a mode", [](TableFrame& c) { c.SetFill(0, 2, 0xFFFFFF); }, false},
      {"a note", [](TableFrame& c) { ASSERT_TRUE(c.SetNote("註")); }, false},
      {"a field number", [](TableFrame& c) { c.SetFieldNumber(1); }, false},
      {"an order number", [](TableFrame& c) { c.SetOrderNumber(2); }, false},
      {"kind 2", [](TableFrame& c) { c.SetKind(TableFrame::kShowsNote, nullptr); }, false},
      {"an own text without words", [](TableFrame& c) { c.SetText(new FrameText); }, true},
      {"a missing ruling",
       [](TableFrame& c) {
         c.SetFieldNumber(1);
         c.SetBoundLines(nullptr, nullptr, nullptr, nullptr);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneCell one(100, 100);
    c.change(*one.cell);
    EXPECT_EQ(one.cell->IsEmpty(), c.empty);
  }
}

TEST(TableFrameTest, InnerRectangleWorkedNumbers) {
  struct Case {
    int width;
    int height;
    int rulingWidth;
    std::vector<int> inner;
  };
  const Case cases[] = {
      {20, 60, 0, {110, 210, 110, 250}},   // rulings 20 apart: inner width 0
      {15, 60, 0, {107, 230, 107, 230}},   // 15 apart: collapsed to the centre on both axes
      {100, 60, 4, {112, 212, 188, 248}},  // half of each ruling's width comes off
      {100, 21, 3, {150, 210, 150, 210}},  // turned inside out on the other axis
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    OneCell one(c.width, c.height, c.rulingWidth);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    one.cell->GetInnerRect(x1, y1, x2, y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), c.inner);
  }
}

TEST(TableFrameTest, WordsPastTheLastFittingOneAreSizedZero) {
  OneCell one(200, 70);
  auto* text = new FrameText;
  text->SetShrinkToFit(false);
  ASSERT_TRUE(
      text->InsertText("一二三四五六七八九十一二三四五六七八九十", 0, false, 0, 0, 0, 0xFFFFFF));
  one.cell->SetText(text);
  one.cell->Layout(nullptr, true);
  const std::int32_t last = one.cell->GetLastFitIndex();
  ASSERT_GE(last, 0);
  ASSERT_LT(last, text->GetCount() - 1);
  EXPECT_GT(text->GetWord(last)->GetCurrentSize(), 0);
  for (std::int32_t i = last + 1; i < text->GetCount(); ++i)
    EXPECT_EQ(text->GetWord(i)->GetCurrentSize(), 0) << i;
  CharLog shown;
  one.cell->Draw(shown, 0, 0, false);
  EXPECT_EQ(shown.chars.size(), static_cast<std::size_t>(last + 1));  // one entry a character
  // With a larger cell everything fits again.
  one.cell->SetMargins(0, 0, 0, 0);
  TableHLine* bottom = static_cast<TableHLine*>(one.table->GetHLines().At(1));
  bottom->SetPosition(1000);
  one.cell->Layout(nullptr, true);
  EXPECT_EQ(one.cell->GetLastFitIndex(), text->GetCount() - 1);
}

TEST(TableFrameTest, CopyTakesTheCellButNotItsPlace) {
  OneCell from(200, 100);
  TableFrame& source = *from.cell;
  ASSERT_TRUE(source.SetName("姓名"));
  ASSERT_TRUE(source.SetNote("備註"));
  source.SetFill(3, 2, 0xFF);
  source.SetMargins(1, 2, 3, 4);
  source.SetFieldNumber(5);
  source.SetOrderNumber(6);
  source.SetContentShown(false);
  auto* text = new FrameText;
  ASSERT_TRUE(text->InsertText("王", 0, false, 0, 0, 0, 0xFFFFFF));
  source.SetText(text);
  OneCell to(50, 50);
  ASSERT_TRUE(to.cell->CopyFrom(source));
  int pattern = 0, mode = 0, l = 0, r = 0, t = 0, b = 0;
  std::int32_t colour = 0;
  to.cell->GetFill(pattern, mode, colour);
  to.cell->GetMargins(l, r, t, b);
  EXPECT_EQ((std::vector<int>{pattern, mode, colour, l, r, t, b}),
            (std::vector<int>{3, 2, 0xFF, 1, 2, 3, 4}));
  EXPECT_EQ(Big5(to.cell->GetName()), Big5("姓名"));
  EXPECT_EQ(Big5(to.cell->GetNote()), Big5("備註"));
  EXPECT_EQ(to.cell->GetFieldNumber(), 5);
  EXPECT_EQ(to.cell->GetOrderNumber(), 0);
  EXPECT_TRUE(to.cell->IsContentShown());
  ASSERT_NE(to.cell->GetOwnText(), nullptr);
  EXPECT_NE(to.cell->GetOwnText(), text);
  EXPECT_EQ(Big5(table_test::TextOf(to.cell->GetOwnText())), Big5("\"王\""));
  EXPECT_EQ(to.cell->GetTable(), to.table.get());
}

// A label is made when it is first drawn or asked for: what happened to the name before that
// shows in it, and a cell switched back without it keeps its name.
TEST(TableFrameTest, LabelMadeLateShowsTheNameAsItIsThen) {
  struct Case {
    const char* what;
    void (*before)(TableFrame&);
    const char* label;  ///< the label text afterwards, "none" for none
    std::size_t drawn;  ///< characters drawn
    const char* name;
  };
  const Case cases[] = {
      {"renamed", [](TableFrame& c) { ASSERT_TRUE(c.SetName("丙")); }, "\"＠丙\"", 2, "丙"},
      {"name cleared", [](TableFrame& c) { ASSERT_TRUE(c.SetName("")); }, "\"\"", 0, ""},
      {"switched back", [](TableFrame& c) { c.SetKind(TableFrame::kPlain, nullptr); }, "none", 0,
       "甲欄"},
      {"to the note", [](TableFrame& c) { c.SetKind(TableFrame::kShowsNote, nullptr); },
       "\"＠附註\"", 3, "甲欄"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OneCell one(300, 100);
    ASSERT_TRUE(one.cell->SetName("甲欄"));
    ASSERT_TRUE(one.cell->SetNote("附註"));
    one.cell->SetKind(TableFrame::kShowsName, nullptr);
    c.before(*one.cell);
    CharLog drawn;
    one.cell->Draw(drawn, 0, 0, false);
    EXPECT_EQ(drawn.chars.size(), c.drawn);
    EXPECT_EQ(Big5(LabelOf(*one.cell)), Big5(c.label));
    EXPECT_EQ(Big5(one.cell->GetName()), Big5(c.name));
  }
  // A copy of a cell whose label is not yet made shows the same label.
  OneCell from(300, 100);
  ASSERT_TRUE(from.cell->SetName("乙"));
  from.cell->SetKind(TableFrame::kShowsName, nullptr);
  OneCell to(300, 100);
  ASSERT_TRUE(to.cell->CopyFrom(*from.cell));
  EXPECT_EQ(Big5(LabelOf(*to.cell)), Big5("\"＠乙\""));
}

// The label is laid out shrinking and wrapping, its own settings kept; when it gains its first
// words or loses its last ones the whole inner rectangle is repainted.
TEST(TableFrameTest, LabelLayoutKeepsItsSettingsAndRepaintsTheCell) {
  OneCell one(300, 100);
  auto* text = new FrameText;
  text->SetOneLine(true);
  text->SetShrinkToFit(false);
  one.cell->SetText(text);
  one.cell->SetKind(TableFrame::kShowsName, nullptr);
  FrameText* label = one.cell->GetLabelText();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->IsOneLine());
  EXPECT_FALSE(label->IsShrinkToFit());
  label->ResetDirtyRect();
  ASSERT_TRUE(label->InsertText("＠甲", 0, false, 0, 0, 0, 0xFFFFFF));
  label->ResetDirtyRect();
  one.cell->Layout(nullptr, false);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  const auto coversCell = [&] {
    label->TakeDirtyRect(x1, y1, x2, y2);
    return x1 <= 110 && y1 <= 210 && x2 >= 390 && y2 >= 290;
  };
  EXPECT_TRUE(coversCell());
  EXPECT_TRUE(label->IsOneLine());
  EXPECT_FALSE(label->IsShrinkToFit());
  // The same words again: only what the layout moved.
  one.cell->Layout(nullptr, false);
  EXPECT_FALSE(coversCell());
  label->Clear();
  label->ResetDirtyRect();
  one.cell->Layout(nullptr, false);
  EXPECT_TRUE(coversCell());
}

// A label without words gives way to the cell's own text.
TEST(TableFrameTest, EmptyLabelDrawsTheOwnText) {
  OneCell one(300, 100);
  auto* text = new FrameText;
  ASSERT_TRUE(text->InsertText("AB", 0, false, 0, 0, 0, 0xFFFFFF));
  one.cell->SetText(text);
  one.cell->SetKind(TableFrame::kShowsName, nullptr);
  ASSERT_NE(one.cell->GetLabelText(), nullptr);
  EXPECT_EQ(one.cell->GetLabelText()->GetCount(), 0);
  CharLog shown;
  one.cell->Draw(shown, 0, 0, false);
  EXPECT_EQ(shown.chars, "AB");
  ASSERT_TRUE(one.cell->SetName("N"));
  CharLog label;
  one.cell->Draw(label, 0, 0, false);
  EXPECT_EQ(Big5(label.chars.substr(label.chars.size() - 1)), Big5("N"));
}

// Names of any length are kept whole and still select their barcode.
TEST(TableFrameTest, BarcodeWordOfLongNames) {
  struct Case {
    std::string name;
    int type;
  };
  const Case cases[] = {
      {"39碼", 0},   {"39碼2", 0},       {"EAN-13碼" + std::string(300, '7'), 1},
      {"NW-7碼", 6}, {"CODABAR碼12", 6}, {"128碼", 7},
      {"39碼A", -1}, {"39碼 1", -1},     {std::string(200, 'x') + "39碼", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    OneCell one(100, 100);
    ASSERT_TRUE(one.cell->SetName(c.name.c_str()));
    EXPECT_EQ(one.cell->GetName().size(), c.name.size());
    EXPECT_EQ(one.cell->BarcodeType(), c.type);
  }
}

}  // namespace
