// String variables found in a field's text, with the markers that are no variables.
#include "dispatch/StringVariable.h"

#include <gtest/gtest.h>

#include <vector>

#include "testsupport/Big5Print.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace string_variable_test {

struct Found {
  std::int32_t first, last;
  int number;
  friend bool operator==(const Found&, const Found&) = default;
};

// Every variable of the text, each search starting after the last one found.
std::vector<Found> Variables(const char* text) {
  BaseTextStream stream;
  EXPECT_TRUE(stream.InsertText(text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  std::vector<Found> found;
  std::int32_t from = 0, first = 0, last = 0;
  int number = 0;
  while (FindStringVariable(stream, from, first, last, number)) {
    found.push_back({first, last, number});
    from = last;
  }
  return found;
}

TEST(StringVariableTest, MarkersAndTheirNumbers) {
  struct Case {
    const char* text;
    std::vector<Found> found;
  };
  const Case cases[] = {
      {"〔字串變數2〕", {{0, 6, 2}}},
      {"〔字串變數〕與〔字串變數0〕", {{0, 5, 1}, {7, 13, 1}}},  // none or 0 mean 1
      {"甲︹字串變數12︺", {{1, 8, 12}}},
      {"〔字串變數3︺", {{0, 6, 3}}},  // either closing form closes
      {"〔字串變數9999〕", {{0, 9, 9999}}},
      {"〔字串變數2x〕〔字串變數4〕", {{8, 14, 4}}},  // "2x" stays text
      {"〔字串變數12345〕", {}},                      // five digits are no number
      {"字串變數1〕（字串變數2〕", {}},               // no opening bracket
      {"〔字串變數3", {}},                            // the text ends first
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.text).bytes);
    EXPECT_EQ(Variables(c.text), c.found);
  }
}

}  // namespace string_variable_test
