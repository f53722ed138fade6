// The form printer's sheet: whether content fits the part of the sheet the printer prints on.
#include <gtest/gtest.h>

#include "editor/ui/FormPrinterSheet.h"
#include "platform/draw/DrawTypes.h"

namespace {

TEST(FormPrinterSheetTest, ContentOnTheAreasEdgeStillFits) {
  const platform::Rect area{100, 100, 2000, 2800};
  struct Case {
    platform::Rect content;
    bool outside;
  };
  const Case cases[] = {
      {{100, 100, 2000, 2800}, false}, {{200, 300, 1500, 1600}, false},
      {{99, 300, 1500, 1600}, true},   {{200, 99, 1500, 1600}, true},
      {{200, 300, 2001, 1600}, true},  {{200, 300, 1500, 2801}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.outside, ReachesOutsidePrintableArea(c.content, area))
        << c.content.left << "," << c.content.top << "," << c.content.right << ","
        << c.content.bottom;
  }
}

}  // namespace
