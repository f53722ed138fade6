// The pages a print run puts out, its passes and device copies, the sheet range it keeps,
// and the names of the page images and document files it writes.
#include "editor/PrintPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/PrintRunState.h"
#include "platform/Big5.h"

namespace {

/// The pages of a plan as "page:sheet" texts, for whole-string comparison.
std::string Pages(const PrintPlan& plan) {
  std::string text;
  for (const PlannedPage& at : plan.pages) {
    if (!text.empty()) text += ' ';
    text += std::to_string(at.page) + ":" + std::to_string(at.sheet);
  }
  return text;
}

TEST(PrintPlan, PagesInOrder) {
  struct Case {
    const char* name;
    std::vector<int> sheets;
    int from, to, selection;
    bool backToFront;
    const char* pages;
  };
  const std::vector<int> five{1, 1, 1, 1, 1};
  const std::vector<int> twoSheetSecond{1, 2, 1, 1};  // sheets 1 | 2 3 | 4 | 5
  const Case cases[] = {
      {"all of five", five, 1, -1, 0, false, "1:1 2:2 3:3 4:4 5:5"},
      {"to past the end stops at the last", five, 3, 99, 0, false, "3:3 4:4 5:5"},
      {"even only", five, 2, 5, 2, false, "2:2 4:4"},
      {"odd only", five, 1, -1, 1, false, "1:1 3:3 5:5"},
      {"back to front", five, 2, 4, 0, true, "4:4 3:3 2:2"},
      {"back to front, even only", five, 1, -1, 2, true, "4:4 2:2"},
      {"a page of two sheets prints whatever the parity", twoSheetSecond, 1, -1, 1, false,
       "1:1 2:2 4:5"},
      {"even only keeps it too", twoSheetSecond, 1, -1, 2, false, "2:2 3:4"},
      {"a range starting inside a page of two sheets", twoSheetSecond, 3, 4, 0, false, "2:2 3:4"},
      {"back to front into a page of two sheets", twoSheetSecond, 3, 4, 0, true, "3:4 2:2"},
      {"from past the end prints nothing", five, 7, -1, 0, false, ""},
      {"no pages", {}, 1, -1, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintRunState run;
    run.fromSheet = c.from;
    run.toSheet = c.to;
    run.pageSelection = c.selection;
    run.backToFront = c.backToFront;
    EXPECT_EQ(Pages(MakePrintPlan(c.sheets, run, 1, true)), c.pages);
  }
}

TEST(PrintPlan, CopiesAsPassesOrDeviceCopies) {
  struct Case {
    const char* name;
    int copies;
    bool autoDispatch;
    int outputType;
    int deviceCopies, passes;
  };
  const Case cases[] = {
      {"separate passes", 3, true, PrintRunState::kPrinter, 1, 3},
      {"one pass, the device copies", 3, false, PrintRunState::kPrinter, 3, 1},
      {"page images are made once", 3, true, PrintRunState::kColourImages, 1, 1},
      {"and once without separate passes", 3, false, PrintRunState::kMonochromeImages, 1, 1},
      {"no copies is one", 0, false, PrintRunState::kPrinter, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintRunState run;
    run.outputType = c.outputType;
    const PrintPlan plan = MakePrintPlan({1, 1}, run, c.copies, c.autoDispatch);
    EXPECT_EQ(plan.deviceCopies, c.deviceCopies);
    EXPECT_EQ(plan.passes, c.passes);
  }
}

TEST(PrintPlan, SheetRangeKeptByTheRun) {
  struct Case {
    int from, to, count;
    int wantFrom, wantTo, stored;
    bool valid;
  };
  const Case cases[] = {
      {3, 99, 5, 3, 5, -1, true},                             // past the end: to the end
      {0, 5, 5, 1, 5, -1, true},                              // reaching the end is kept as the end
      {2, 4, 5, 2, 4, 4, true},   {4, 2, 5, 4, 2, 2, false},  // nothing to print
      {1, -1, 3, 1, 3, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
    const SheetRange range = ClampSheetRange(c.from, c.to, c.count);
    EXPECT_EQ(range.from, c.wantFrom);
    EXPECT_EQ(range.to, c.wantTo);
    EXPECT_EQ(range.storedTo, c.stored);
    EXPECT_EQ(range.valid, c.valid);
  }
}

TEST(PrintPlan, FileNames) {
  EXPECT_EQ(PageImagePath("/out/page.bmp", 2, 3), "/out/page2-3.bmp");
  EXPECT_EQ(PageImagePath("C:\\out\\page.tif", 1, 1), "C:\\out\\page1-1.tif");
  EXPECT_EQ(PageImagePath("/out.d/page", 1, 12), "/out.d/page1-12");
  // A list's pages: page 1 keeps the list's name, later pages add their number.
  EXPECT_EQ(ListImagePath("/out/page.bmp", "0", 1), "/out/page0.bmp");
  EXPECT_EQ(ListImagePath("/out/page.bmp", "0", 2), "/out/page0-2.bmp");
  EXPECT_EQ(ListImagePath("/out/page.bmp", "", 1), "/out/page.bmp");
  EXPECT_EQ(ListImagePath("/out/page.bmp", "", 3), "/out/page-3.bmp");
  EXPECT_EQ(RecipientFileName("/out/letter.qel", 2), "letter2.qel");
  EXPECT_EQ(RecipientTitle("Draft", 1), "Draft1");
  // A title that would pass 79 bytes is cut on a character boundary before its number.
  const std::string name = std::string(75, 'a') + platform::Utf8ToBig5("公文");
  const std::string title = RecipientTitle(name, 12);
  EXPECT_EQ(title, std::string(75, 'a') + platform::Utf8ToBig5("公") + "12");
  EXPECT_LE(title.size(), 79u);
}

}  // namespace
