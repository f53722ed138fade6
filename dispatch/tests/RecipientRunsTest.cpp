// The recipients of a field split into runs, and the unit lines of a companion list file.
#include "dispatch/RecipientRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/Big5Print.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace recipient_runs_test {

using Texts = std::vector<std::string>;

// Puts the text into a field without shading and returns its runs; maxBytes is the longest run
// kept, in bytes.
Texts Runs(const char* text, std::size_t maxBytes = 506) {
  BaseTextStream field;
  EXPECT_TRUE(field.InsertText(text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  return RecipientRuns(&field, maxBytes);
}

TEST(RecipientRunsTest, SeparatorsSplitAndBracketsStayWhole) {
  struct Case {
    const char* text;
    Texts runs;
  };
  // Full-width, small and ASCII separators and line ends all split, but a separator inside
  // brackets, upright or vertical, belongs to the run.
  const Case cases[] = {
      {"甲機關、乙機關（含附件，請查照）", {"甲機關", "乙機關（含附件，請查照）"}},
      {"甲,乙　丙，丁。戊\n己", {"甲", "乙", "丙", "丁", "戊", "己"}},
      {"，、甲、、", {"甲"}},  // empty runs are no recipients
      {"甲﹐乙﹑丙", {"甲", "乙", "丙"}},
      {"甲︵乙，丙︶", {"甲︵乙，丙︶"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.text).bytes);
    const Texts runs = Runs(c.text);
    // The sizes must match before the loop, which indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(Big5(runs[i]), Big5(c.runs[i]));
  }
  // A missing field gives no runs, like an empty one.
  EXPECT_TRUE(RecipientRuns(nullptr, 506).empty());
}

// Each character takes two bytes, so 甲乙丙 is six and the limit of 5 would split 丙. The run ends
// after 甲乙 at four bytes, and the rest is dropped instead of becoming a run of its own.
TEST(RecipientRunsTest, LongRunsAreCutOnACharacterBoundary) {
  EXPECT_EQ(Runs("甲乙丙、丁", 5), (Texts{"甲乙", "丁"}));
}

TEST(RecipientRunsTest, CsvUnitLines) {
  struct Case {
    const char* line;
    const char* name;
    const char* postcode;
    const char* address;
  };
  // Absent fields come back empty and a fourth field is ignored.
  const Case cases[] = {
      {"甲機關,100,臺北市中正區", "甲機關", "100", "臺北市中正區"},
      {"甲機關,100", "甲機關", "100", ""},
      {"甲機關,100,臺北市,備註", "甲機關", "100", "臺北市"},
      {"甲機關", "甲機關", "", ""},
      {",100,", "", "100", ""},
      {"甲,", "", "", ""},  // three bytes: no unit
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.line).bytes);
    const CsvUnit unit = SplitCsvLine(c.line);
    EXPECT_EQ(Big5(unit.name), Big5(c.name));
    EXPECT_EQ(unit.postcode, c.postcode);
    EXPECT_EQ(Big5(unit.address), Big5(c.address));
  }
}

}  // namespace recipient_runs_test
