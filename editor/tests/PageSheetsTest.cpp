// Pages shown, the navigation limit, the page a move lands on, running sheet numbers, the
// page of a chosen sheet and the status bar's page text.
#include "editor/PageSheets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// Sheets of pages 1..n when page p counts sheets[p - 1] (one beyond the list).
SheetsThrough Sheets(std::vector<int> sheets) {
  return [sheets](int pages) {
    int total = 0;
    for (int page = 1; page <= pages; ++page)
      total += page <= static_cast<int>(sheets.size()) ? sheets[page - 1] : 1;
    return total;
  };
}

TEST(PageSheets, PagesShownAndTheLimit) {
  struct Case {
    const char* name;
    int pageCount, lastGraphics;
    bool backgroundEdit;
    int hint;
    bool multiAddress;
    int shown, limit;
  };
  const Case cases[] = {
      {"fields alone", 3, 0, false, 1, false, 3, 3},
      {"graphics beyond the fields", 2, 5, false, 1, false, 5, 5},
      {"graphics before the last field page", 4, 2, false, 1, false, 4, 4},
      {"background edit shows its own pages", 1, 5, true, 1, false, 1, 1},
      {"unknown stays unknown", 0, 5, false, 2, false, 0, 0},
      {"the papers' least count raises the limit", 1, 0, false, 2, false, 1, 2},
      {"not while printing to many addresses", 1, 0, false, 2, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int shown = PagesShown(c.pageCount, c.lastGraphics, c.backgroundEdit);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(PageLimit(shown, c.hint, c.multiAddress), c.limit);
  }
}

TEST(PageSheets, MovesLandOnAPageThatCanStand) {
  struct Case {
    int page, shown, hint, landed;
  };
  const Case cases[] = {
      {2, 3, 1, 2},  {9, 3, 1, 3}, {9, 3, 5, 5}, {0, 3, 1, 1},
      {-7, 3, 1, 1}, {4, 0, 2, 1}, {1, 0, 1, 1},  // no pages: page 1, never 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.page << " of " << c.shown << " hint " << c.hint);
    EXPECT_EQ(ClampPage(c.page, c.shown, c.hint), c.landed);
  }
}

TEST(PageSheets, RunningSheetsAndTheirPages) {
  const SheetsThrough two = Sheets({2, 2, 2, 2});
  EXPECT_EQ(SheetOfPage(1, two), 1);
  EXPECT_EQ(SheetOfPage(3, two), 5);
  const SheetsThrough mixed = Sheets({1, 3, 1});
  EXPECT_EQ(SheetOfPage(3, mixed), 5);

  struct Case {
    const SheetsThrough* sheets;
    int sheet, limit, page;
  };
  const Case cases[] = {
      {&two, 4, 4, 2},  // papers of two sheets each
      {&two, 3, 4, 2},   {&two, 2, 4, 1},
      {&two, 1, 4, 1},   {&two, 99, 4, 4},  // beyond the last sheet: the last page
      {&two, 8, 3, 3},                      // only pages below the limit are looked at
      {&mixed, 2, 3, 2}, {&mixed, 4, 3, 2},
      {&mixed, 5, 3, 3}, {&two, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sheet " << c.sheet << " limit " << c.limit);
    EXPECT_EQ(PageOfSheet(c.sheet, c.limit, *c.sheets), c.page);
  }
}

TEST(PageSheets, StatusText) {
  EXPECT_EQ(PageStatusText(3, 8, 4), "3/8");
  EXPECT_EQ(PageStatusText(1, 0, 0), "1/?");
}

}  // namespace
