// The data check's rules over the named cells: each problem alone, the first of several, and
// the message each one shows.
#include "formeditor/FormDataCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using form_data_check::Field;
using form_data_check::Problem;

const Field kGood{"金額", true, 0, false};

TEST(FormDataCheckTest, EachRuleFindsItsProblem) {
  struct Case {
    Field field;
    Problem problem;
  } cases[] = {
      {kGood, Problem::kNone},
      {{"欄3", true, 0, false}, Problem::kNone},
      {{"金額", false, 0, false}, Problem::kNoText},
      {{"金額", true, 5, false}, Problem::kFreePlacement},
      {{"123", true, 0, false}, Problem::kEmptyName},  // digits only
      {{" 12", true, 0, false}, Problem::kEmptyName},  // digits and blanks
      {{"金額 ", true, 0, false}, Problem::kTrailingBlank},
      {{"本文", true, 0, true}, Problem::kShrinkingBody},
      {{"本文2", true, 0, true}, Problem::kShrinkingBody},  // the base is what counts
      {{"本文", true, 0, false}, Problem::kNone},
      {{"金額", true, 0, true}, Problem::kNone},  // only the body may not shrink
  };
  for (const Case& c : cases)
    EXPECT_EQ(form_data_check::Check({c.field}), c.problem) << c.field.name;
}

TEST(FormDataCheckTest, TheFirstProblemInCellOrderIsReported) {
  EXPECT_EQ(form_data_check::Check({}), Problem::kNone);
  EXPECT_EQ(form_data_check::Check({kGood, {"金額 ", true, 0, false}, {"x", false, 0, false}}),
            Problem::kTrailingBlank);
  // A cell without text is reported before its name is looked at.
  EXPECT_EQ(form_data_check::Check({{"123", false, 0, false}}), Problem::kNoText);
}

TEST(FormDataCheckTest, EachProblemHasItsMessage) {
  const struct {
    Problem problem;
    const char* start;
  } cases[] = {
      {Problem::kNone, "資料檢驗完畢，未發現任何問題"},
      {Problem::kNoText, "表格中有某些欄位，只有欄名而無文字定義"},
      {Problem::kFreePlacement, "表格中有某些欄位，其文字走向設成了自行排版"},
      {Problem::kEmptyName, "表格中有某些欄位的欄名是空的"},
      {Problem::kTrailingBlank, "表格中有某些欄位的欄名後面多打了空白字元"},
      {Problem::kShrinkingBody, "有某個本文欄位使用了字滿縮字的屬性"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(form_data_check::MessageOf(c.problem)).rfind(c.start, 0), 0u)
        << static_cast<int>(c.problem);
}

}  // namespace
