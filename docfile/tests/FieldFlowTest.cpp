// A field flowing through the cells of its name on successive papers: the page map, breaks,
// the caret's cell after a break, binding to a cell's format, the incremental restart one
// cell back, pages without cells, words forced into small cells and the last-page fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/CursorShape.h"
#include "base/Memory.h"
#include "docfile/QELTextStream.h"
#include "docfile/QELTextStreamList.h"
#include "docfile/tests/FieldTestSupport.h"
#include "text/BaseWord.h"

namespace {

constexpr const char* kName = "說明";

/// n characters of one kind, as Big5 text.
std::string Chars(int n, const char* c = "字") {
  // n counts repetitions, not bytes: a Big5 character takes two bytes, so Chars(50) is 100 bytes
  // but 50 words of a field.
  std::string text;
  for (int i = 0; i < n; ++i) text += c;
  return text;
}

/// A field that records the cells it is bound to.
class RecordingField : public LinkTextStream {
 public:
  using LinkTextStream::LinkTextStream;
  // The layout makes this virtual call for a cell it is about to fill, so the record shows where a
  // layout began and which cells it reached. The base class must still run, since the field takes
  // its format and rectangle from the cell there.
  void BindFrame(TableFrame* cell, bool force, std::int32_t from) override {
    bound.push_back(cell);
    LinkTextStream::BindFrame(cell, force, from);
  }
  std::vector<TableFrame*> bound;
};

class FieldFlowTest : public FieldFixture {
 protected:
  /// Cells of 10 characters by 2 lines at the default size 40.
  TableFrame* Cell(QRNPaper& paper, int row, const char* name = kName, int size = 40) {
    // The box is 450 by 130 and its inner rectangle lies 10 inside each edge, which leaves 430 by
    // 110. Ten characters of 40 take 400 and an eleventh would need 440, so two lines hold 20
    // words, the number behind the ranges in the page maps below. Rows are 200 apart: the inner
    // top of row 1 is 210.
    return form.AddCell(paper, name, 0, row * 200, 450, row * 200 + 130, size);
  }
  static void Fill(LinkTextStream& field, const std::string& text) {
    // GetCount() as the index makes this an append. A failed assertion leaves only this helper;
    // the calling test goes on.
    ASSERT_TRUE(field.InsertText(text.c_str(), field.GetCount(), false, 0, 0, 0, 0xFFFFFF));
  }

  FormBuilder form;
};

// Page 1 has the two cells of the first paper and page 2 the single cell of the continuation
// paper, so 50 words split into 20, 20 and 10. The record of bound cells shows that no further
// cell is bound once the words run out.
TEST_F(FieldFlowTest, ThreeCellsOnFirstAndContinuationPapers) {
  QELPaperList papers;
  auto* first = new QRNPaper;
  auto* continuation = new QRNPaper;
  papers.SetFirstPaper(first);
  papers.SetDefaultPaper(continuation);
  papers.SetHasContinuation(true);
  TableFrame* a = Cell(*first, 0);
  TableFrame* b = Cell(*first, 1);
  TableFrame* c = Cell(*continuation, 0);
  RecordingField field(kName, &papers);
  Fill(field, Chars(50));
  field.LayoutAll(nullptr);
  EXPECT_EQ(PageMapText(field), "1: 1=0..19 2=20..39 | 2: 1=40..49");
  EXPECT_EQ(field.GetLastPage(), 2);
  EXPECT_TRUE(field.IsLaidOut());
  EXPECT_EQ(field.bound, (std::vector<TableFrame*>{a, b, c}));
  int page = 0, frame = 0;
  field.FrameOfIndex(45, page, frame);
  EXPECT_EQ(page * 10 + frame, 21);
  field.FrameOfIndex(50, page, frame);
  // One past the last word gives page 0 and frame 0, whereas PageOfIndex below pulls such an index
  // back into the field. The 21 above reads as page 2, frame 1.
  EXPECT_EQ(page * 10 + frame, 0);
  // The page of a word; indexes outside the field count as its first or last word.
  for (const auto& [index, expected] : std::vector<std::pair<std::int32_t, int>>{
           {-3, 1}, {0, 1}, {39, 1}, {40, 2}, {49, 2}, {50, 2}, {1000, 2}}) {
    EXPECT_EQ(field.PageOfIndex(index), expected) << index;
  }
  // Words sit inside their cells' inner rectangles.
  int x = 0, y = 0;
  field.GetWord(20)->GetPosition(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 210);
}

TEST_F(FieldFlowTest, PageBreakLeavesThePagesOtherCellsEmpty) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  Cell(*paper, 1);
  LinkTextStream field(kName, &papers);
  Fill(field, "甲");
  // The break is a word with an index of its own: 甲 is 0, the break 1 and 乙 2. It stays in the
  // cell it closes, so the first range ends at 1.
  ASSERT_TRUE(field.InsertWord(
      1, field.NewWord(BaseWord::kPageBreak, 0, -1, 40, 100, 0, 0, 0, nullptr, 0, 0, 0xFFFFFF),
      nullptr));
  Fill(field, "乙");
  field.LayoutAll(nullptr);
  EXPECT_EQ(PageMapText(field), "1: 1=0..1 | 2: 1=2..2");
  std::int32_t first = 0, last = 0;
  field.GetFrameRange(1, 2, first, last);
  EXPECT_EQ(last, first - 1) << "the second cell of page 1 is empty";
  EXPECT_EQ(field.GetLastPage(), 2);
}

TEST_F(FieldFlowTest, CaretAfterABreakStandsInTheNextCell) {
  struct Case {
    int breakCode;
    int pageAfter;
    bool pageChanged;
    int cellRow;  ///< row of the cell the caret moves to, on the page after
  };
  // A frame break leads to the next cell of the same page. A page break passes over the second
  // cell and leads to the first cell of page 2, which is the same object as on page 1 because one
  // default paper serves both.
  const Case cases[] = {
      {BaseWord::kFrameBreak, 1, false, 1},
      {BaseWord::kPageBreak, 2, true, 0},
  };
  for (const Case& c : cases) {
    QRNPaperList papers;
    auto* paper = new QRNPaper;
    papers.SetDefaultPaper(paper);
    TableFrame* cells[] = {Cell(*paper, 0), Cell(*paper, 1)};
    LinkTextStream field(kName, &papers);
    Fill(field, "甲");
    ASSERT_TRUE(field.InsertWord(
        1, field.NewWord(c.breakCode, 0, -1, 40, 100, 0, 0, 0, nullptr, 0, 0, 0xFFFFFF), nullptr));
    field.LayoutAll(nullptr);
    // The field holds 甲 and the break, so 2 is the end of the text, behind the break. The call
    // hands the new place back through page and cell, and its result says whether the page
    // changed.
    std::int32_t index = 2;
    int page = 1;
    TableFrame* cell = nullptr;
    EXPECT_EQ(field.FindCaretFrame(index, page, cell, nullptr), c.pageChanged) << c.breakCode;
    EXPECT_EQ(page, c.pageAfter);
    EXPECT_EQ(cell, cells[c.cellRow]);
    int x = 0, y = 0, w = 0, h = 0;
    field.GetCaretPosition(index, 40, x, y, w, h, nullptr);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, c.cellRow * 200 + 10) << "the inner top-left corner of the next cell";
  }
}

TEST_F(FieldFlowTest, EmptyFieldTakesItsFirstCellsWholeFormat) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  TableFrame* cell = Cell(*paper, 0, kName, 56);
  // Size and spacing are set on the cell alone, so finding 56 and 7 in the field later shows that
  // the binding carried them over.
  cell->GetText()->SetCharSpacing(7);
  TextStreamList list(&papers);
  LinkTextStream* field = list.Get(kName);
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(field->LayoutToPage(1, nullptr));
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t color = 0, back = 0;
  field->GetDefaultFormat(chinese, english, size, scale, style, direction, color, back);
  EXPECT_EQ(size, 56);
  EXPECT_EQ(field->GetCharSpacing(), 7);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  field->GetRect(x1, y1, x2, y2);
  EXPECT_EQ(x1, 10);
  EXPECT_EQ(y2, 120);
  // A field without words counts page 1 as its last page, although its page map has no range to
  // print.
  EXPECT_EQ(field->GetLastPage(), 1);
  EXPECT_EQ(PageMapText(*field), "");
}

TEST_F(FieldFlowTest, WordsOfANewFieldTakeTheCellFormatAndTextReadLaterTakesItsOwnCell) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0, kName, 40);
  Cell(*paper, 1, kName, 30);
  TextStreamList list(&papers);
  // The \x03 becomes a frame break, so the field holds two words and text appended later falls
  // into the second cell.
  ASSERT_TRUE(list.SetFieldText(kName, "甲\x03"));
  LinkTextStream& field = *list.Find(kName);
  EXPECT_EQ(field.GetWord(0)->GetSize(), 0) << "size 0 until the first binding";
  field.LayoutAll(nullptr);
  EXPECT_EQ(field.GetWord(0)->GetSize(), 40);
  Memory tagged;
  ASSERT_TRUE(tagged.Open("c"));
  ASSERT_TRUE(tagged.Write("乙丙", 4));
  ASSERT_TRUE(tagged.Seek(0, 0) == 0);
  ASSERT_TRUE(field.ReadTaggedText(tagged, nullptr));
  // The insert point marks where the text just read begins, after the two words already there. In
  // the next layout the words from it on take the format of the cell they land in, 30 in the
  // second cell, while word 0 keeps its 40; afterwards the mark is reset.
  EXPECT_EQ(field.GetInsertPoint(), 2);
  field.LayoutAll(nullptr);
  EXPECT_EQ(field.GetWord(0)->GetSize(), 40);
  EXPECT_EQ(field.GetWord(2)->GetSize(), 30);
  EXPECT_EQ(field.GetWord(3)->GetSize(), 30);
  EXPECT_EQ(field.GetInsertPoint(), LinkTextStream::kNoInsertPoint);
}

TEST_F(FieldFlowTest, AnEditRestartsThePageOneCellBeforeItsCell) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  std::vector<TableFrame*> cells;
  for (int row = 0; row < 4; ++row) cells.push_back(Cell(*paper, row));
  struct Case {
    std::int32_t edited;  ///< index of the word inserted
    int firstBound;       ///< the first cell bound by the layout after it
  };
  // Word 45 lies in the third cell (40..59), so binding starts at the second, cells[1]; word 5
  // lies in the first, which has none before it. Index 60 is the edge case: it was the first word
  // of the fourth cell, yet the restart is the same as for an edit in the third.
  const Case cases[] = {{45, 1}, {25, 0}, {5, 0}, {70, 2}, {60, 1}};
  for (const Case& c : cases) {
    RecordingField field(kName, &papers);
    Fill(field, Chars(80));
    field.LayoutAll(nullptr);
    ASSERT_EQ(PageMapText(field), "1: 1=0..19 2=20..39 3=40..59 4=60..79");
    // The first layout bound all four cells; without this, front() would be cells[0] in each case.
    field.bound.clear();
    ASSERT_TRUE(field.InsertText("乙", c.edited, false, 0, 0, 0, 0xFFFFFF));
    EXPECT_EQ(field.GetStaleFrom(), c.edited);
    EXPECT_TRUE(field.LayoutToPage(1, nullptr));
    ASSERT_FALSE(field.bound.empty());
    EXPECT_EQ(field.bound.front(), cells[c.firstBound]) << "edit at " << c.edited;
  }
}

TEST_F(FieldFlowTest, InvalidationKeepsThePageMap) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  Cell(*paper, 1);
  papers.SetPageCount(3);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(100));
  field.LayoutAll(nullptr);
  ASSERT_EQ(PageMapText(field), "1: 1=0..19 2=20..39 | 2: 1=40..59 2=60..79 | 3: 1=80..99");
  EXPECT_EQ(field.GetLastPage(), 3);

  // A word inserted in the second cell of page 2: the page's range grows at once.
  ASSERT_TRUE(field.InsertText("乙", 65, false, 0, 0, 0, 0xFFFFFF));
  std::int32_t first = 0, last = 0;
  // The insertion alone widens page 2 from 40..79 to 40..80, before any layout, so the ranges keep
  // matching the word indexes.
  field.GetPageRange(2, first, last);
  EXPECT_EQ(first, 40);
  EXPECT_EQ(last, 80);
  EXPECT_EQ(field.GetStaleFrom(), 65);
  EXPECT_EQ(field.GetLastPage(), 1);
  field.LayoutAll(nullptr);

  // A change in the first cell of page 3 (now 80..100) is stale from the last word of page 2.
  field.InvalidateFrom(85);
  // Word 85 is in the first cell of page 3, and the layout has to restart one cell earlier, which
  // is on page 2. The stale mark therefore moves back to 79, and page 1 is the last page that
  // still stands.
  EXPECT_EQ(field.GetStaleFrom(), 79);
  EXPECT_EQ(field.GetLastPage(), 1);
  EXPECT_FALSE(field.IsLaidOut());
  // An earlier stale word wins; a later one changes nothing.
  field.InvalidateFrom(90);
  EXPECT_EQ(field.GetStaleFrom(), 79);
  field.InvalidateFrom(0);
  EXPECT_EQ(PageMapText(field), "");
  EXPECT_EQ(field.GetLastPage(), 0);
}

TEST_F(FieldFlowTest, PagesWithoutCellsArePassedOverUpToTheLimit) {
  struct Case {
    int firstPageWithCells;  ///< 0: no page has cells
    int pageCount;
    bool empty;
    const char* map;
    int lastPage;
  };
  // With a page count of 0 the search reaches cells on page 3 but not on page 4; a count of 3 lets
  // it reach page 4. Words that find no cell leave an empty map and last page 0, while a field
  // without words reports page 1.
  const Case cases[] = {
      {3, 0, false, "3: 1=0..4", 3}, {4, 0, false, "", 0}, {4, 3, false, "4: 1=0..4", 4},
      {0, 0, false, "", 0},          {0, 0, true, "", 1},
  };
  for (const Case& c : cases) {
    QRNPaperList papers;
    auto* withCells = new QRNPaper;
    Cell(*withCells, 0);
    papers.SetDefaultPaper(c.firstPageWithCells > 0 ? withCells : new QRNPaper);
    // In these cases the default paper is a blank one and the paper with the cell was handed to
    // nobody, so the test deletes it itself.
    if (c.firstPageWithCells == 0) delete withCells;
    for (int p = 1; p < c.firstPageWithCells; ++p) papers.SetPagePaper(p, new QRNPaper);
    papers.SetPageCount(c.pageCount);
    LinkTextStream field(kName, &papers);
    if (!c.empty) Fill(field, Chars(5));
    field.LayoutAll(nullptr);
    EXPECT_EQ(PageMapText(field), c.map) << c.firstPageWithCells;
    EXPECT_EQ(field.GetLastPage(), c.lastPage) << c.firstPageWithCells;
    // Giving up counts as finished: a field whose words find no cell still reports itself laid
    // out, so a caller waiting for that state does not wait forever.
    EXPECT_TRUE(field.IsLaidOut());
  }
}

TEST_F(FieldFlowTest, APaperListWithoutAPaperForAPageIsNotFollowed) {
  QELPaperList papers;  // no first-page paper: page 1 has no paper at all
  auto* continuation = new QRNPaper;
  papers.SetDefaultPaper(continuation);
  papers.SetHasContinuation(true);
  Cell(*continuation, 0);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(5));
  field.LayoutAll(nullptr);
  EXPECT_EQ(PageMapText(field), "2: 1=0..4");
  std::int32_t index = 0;
  int page = 1;
  TableFrame* cell = nullptr;
  // The caret starts on page 1, which has no paper, and is carried to the first cell of page 2;
  // the result is true because the page changed.
  EXPECT_TRUE(field.FindCaretFrame(index, page, cell, nullptr));
  EXPECT_EQ(page, 2);
  int distance = 0;
  EXPECT_EQ(field.HitTest(15, 15, 0, 4, nullptr, &distance), 0);
  QELTextStreamList list(&papers);
  EXPECT_FALSE(list.FitLastPage(nullptr));
}

TEST_F(FieldFlowTest, AWordTooLargeForItsCellIsForcedIn) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  for (int i = 0; i < 3; ++i) form.AddCell(*paper, kName, i * 100, 0, i * 100 + 50, 40, 40);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(3));
  field.LayoutAll(nullptr);
  // No cell is large enough, yet one word goes into each and the next word moves on to the
  // following cell, so the text still advances.
  EXPECT_EQ(PageMapText(field), "1: 1=0..0 2=1..1 3=2..2");
  for (std::int32_t i = 0; i < 3; ++i) {
    const BaseWord& word = *field.GetWord(i);
    int x = 0, y = 0;
    word.GetPosition(x, y);
    EXPECT_EQ(x, i * 100 + 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(word.GetCurrentSize(), 20) << "the inner rectangle is 30 by 20";
    EXPECT_EQ(static_cast<const FrameTextWord&>(word).GetMarks() & 0x06, 0x06);
  }
}

TEST_F(FieldFlowTest, LastPageFitsOntoTheLastPagePaperOrTheLayoutStays) {
  struct Case {
    int lastPaperRows;  ///< cells of the last-page paper
    int words;
    bool fits;
    int pages;
  };
  const Case cases[] = {
      {2, 50, true, 3},   // pages 1, 2 and 3 take 20, 20 and 10 words
      {0, 50, false, 3},  // the last-page paper has no cell of the field
      {1, 10, false, 1},  // one page: nothing to fit
  };
  for (const Case& c : cases) {
    QELPaperList papers;
    auto* first = new QRNPaper;
    auto* continuation = new QRNPaper;
    auto* last = new QRNPaper;
    Cell(*first, 0);
    Cell(*continuation, 0);
    for (int row = 0; row < c.lastPaperRows; ++row) Cell(*last, row);
    papers.SetFirstPaper(first);
    papers.SetDefaultPaper(continuation);
    papers.SetHasContinuation(true);
    papers.SetLastPaper(last);
    QELTextStreamList list(&papers);
    ASSERT_TRUE(list.BindFields(first));
    ASSERT_TRUE(list.SetFieldText(kName, Chars(c.words).c_str()));
    LinkTextStream& field = *list.Find(kName);
    list.LayoutAll(nullptr);
    // Kept for the cases that do not fit: a failed attempt must leave the same ranges as before
    // it.
    const std::string before = PageMapText(field);
    EXPECT_EQ(list.FitLastPage(nullptr), c.fits) << c.lastPaperRows;
    EXPECT_EQ(list.GetPageCount(), c.pages);
    if (!c.fits) {
      EXPECT_EQ(PageMapText(field), before);
    }
  }
}

TEST_F(FieldFlowTest, HitsFallInTheCellUnderThePoint) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  Cell(*paper, 1);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(40));
  field.LayoutAll(nullptr);
  int x33 = 0, y33 = 0;
  // Word 33 is the fourth on the second line of the second cell (30..39). Its position is read
  // from the layout, since the line distance is not given here; 10 across and 20 down from it is
  // still inside its square of 40.
  field.GetWord(33)->GetPosition(x33, y33);
  struct Case {
    int x, y;
    std::int32_t hit;
  };
  // The second cell starts at word 20; right of its text lies the end of its first line.
  const Case cases[] = {{11, 11, 0}, {11, 211, 20}, {x33 + 10, y33 + 20, 33}, {900, 211, 29}};
  for (const Case& c : cases) {
    int distance = -1;
    // The point (900, 211) is far right of the cell but level with its first line, words 20..29,
    // so the hit is 29 and not a miss.
    EXPECT_EQ(field.HitTest(c.x, c.y, 0, 39, nullptr, &distance), c.hit) << c.x << "," << c.y;
  }
}

std::vector<int> gShapes;

TEST_F(FieldFlowTest, TheWaitCursorShowsWhileAPageIsLaidOut) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(50));
  gShapes.clear();
  SetCursorShapeHook([](int shape) { gShapes.push_back(shape); });
  field.LayoutAll(nullptr);
  // The hook is global, so it has to come off here or layouts in later tests would go on adding to
  // gShapes.
  SetCursorShapeHook(nullptr);
  // Each page sets shape 1 before its layout and 0 after it; 50 words at 20 a page make three such
  // pairs.
  EXPECT_EQ(gShapes, (std::vector<int>{1, 0, 1, 0, 1, 0})) << "three pages";
}

TEST_F(FieldFlowTest, ASavedCopyComesBackLaidOut) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  LinkTextStream field(kName, &papers);
  Fill(field, Chars(30));
  field.LayoutAll(nullptr);
  ASSERT_TRUE(field.SaveCopy());
  ASSERT_NE(field.GetSavedCopy(), nullptr);
  field.Clear();
  Fill(field, "乙");
  // Restoring replaces the single 乙 with the 30 saved words, lays them out and uses up the copy,
  // which is why the second call below finds nothing.
  field.RestoreSavedCopy(nullptr);
  EXPECT_EQ(field.GetSavedCopy(), nullptr);
  EXPECT_EQ(field.GetCount(), 30);
  EXPECT_TRUE(field.IsLaidOut());
  EXPECT_EQ(PageMapText(field), "1: 1=0..19 | 2: 1=20..29");
  field.RestoreSavedCopy(nullptr);  // nothing saved: nothing changes
  EXPECT_EQ(field.GetCount(), 30);
}

TEST_F(FieldFlowTest, DocumentFieldsSetIndentsOnWholeParagraphs) {
  QELTextStream field(kName, nullptr);
  Fill(field, "甲甲\n乙乙\n丙丙");
  // Line ends are words too, so the paragraphs are 0..2, 3..5 and 6..7. The selection 1..3 touches
  // the first two, and both take the indent in full; the third keeps 0.
  field.Select(1, 3, nullptr, 0, LinkTextStream::kAllVisible);
  field.SetSelectionIndents(2, 1, 0);
  const int expected[] = {2, 2, 2, 2, 2, 2, 0, 0};
  for (std::int32_t i = 0; i < field.GetCount(); ++i)
    EXPECT_EQ(static_cast<FrameTextWord*>(field.GetWord(i))->GetFirstIndent(), expected[i]) << i;
}

TEST_F(FieldFlowTest, TheLastPageIsLaidOutAgain) {
  QRNPaperList papers;
  auto* paper = new QRNPaper;
  papers.SetDefaultPaper(paper);
  Cell(*paper, 0);
  QELTextStreamList list(&papers);
  ASSERT_TRUE(list.SetFieldText(kName, Chars(10).c_str()));
  // The answer is 1 while the text has been set without any BindFields call; after binding, with
  // more text than the 20 words a page holds, it is 0 and the list has two pages.
  EXPECT_EQ(list.RelayoutLastPage(nullptr), 1);
  ASSERT_TRUE(list.BindFields(paper));
  ASSERT_TRUE(list.SetFieldText(kName, Chars(30).c_str()));
  EXPECT_EQ(list.RelayoutLastPage(nullptr), 0);
  EXPECT_EQ(list.GetPageCount(), 2);
  EXPECT_EQ(PageMapText(*list.Find(kName)), "1: 1=0..19 | 2: 1=20..39");
}

}  // namespace
