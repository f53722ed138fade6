// The print request's share of a run, as a table: copies below one print one copy, the
// sheet range and the background request pass as given, and the rest of the run is left alone.
#include "editor/PrintOptions.h"

#include <gtest/gtest.h>

#include "editor/PrintRunState.h"

TEST(PrintOptions, ApplyToSetsTheRunsCopiesSheetsAndBackground) {
  struct Case {
    const char* name;
    PrintOptions options;
    int copies;
  };
  const Case cases[] = {
      {"three copies", {.copies = 3, .fromSheet = 2, .toSheet = 5, .background = true}, 3},
      {"one copy", {.copies = 1, .fromSheet = 1, .toSheet = -1}, 1},
      {"no copies print one", {.copies = 0, .fromSheet = 4, .toSheet = 4}, 1},
      {"negative copies print one", {.copies = -2, .fromSheet = 1, .toSheet = 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintRunState run;
    run.copies = 9;
    run.pageSelection = PrintRunState::kEvenSheets;
    c.options.ApplyTo(run);
    EXPECT_EQ(run.copies, c.copies);
    EXPECT_EQ(run.fromSheet, c.options.fromSheet);
    EXPECT_EQ(run.toSheet, c.options.toSheet);
    EXPECT_EQ(run.backgroundRequested, c.options.background);
    EXPECT_EQ(run.pageSelection, PrintRunState::kEvenSheets);  // not the request's to change
  }
}
