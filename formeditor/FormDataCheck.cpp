/*
 * Tests the named cells of a form for what would spoil filling it in. FieldsOf walks the tables
 * and reduces each named cell to a Field, Check returns the first problem found in that order, and
 * MessageOf turns the result into the text to show. Check and MessageOf need no table objects,
 * only the plain values.
 */
#include "formeditor/FormDataCheck.h"

#include "content/SplitNameNumber.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "text/FrameText.h"

namespace form_data_check {
namespace {

constexpr int kFreePlacement = 5;

// The order of the tests decides which problem a field reports: one with free placement and a
// trailing blank gives kFreePlacement. The base name is tested before `name.back()`, which needs a
// name that is not empty.
Problem ProblemOf(const Field& field) {
  if (!field.hasText) return Problem::kNoText;
  if (field.direction == kFreePlacement) return Problem::kFreePlacement;
  std::string base;
  int number = 0;
  // Only the base name matters here, so neither the result nor the number is used.
  static_cast<void>(SplitNameNumber(field.name, base, number));
  if (base.empty()) return Problem::kEmptyName;
  if (field.name.back() == ' ') return Problem::kTrailingBlank;
  if (base == "本文" && field.shrinkToFit) return Problem::kShrinkingBody;
  return Problem::kNone;
}

}  // namespace

Problem Check(const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    const Problem problem = ProblemOf(field);
    if (problem != Problem::kNone) return problem;
  }
  return Problem::kNone;
}

const char* MessageOf(Problem problem) {
  switch (problem) {
    case Problem::kNoText:
      return "表格中有某些欄位，只有欄名而無文字定義，\n當做為格式用紙填表時，在編排上可能會出問題";
    case Problem::kFreePlacement:
      return "表格中有某些欄位，其文字走向設成了自行排版，\n當做為格式用紙填表時，在編排上可能會出"
             "問題";
    case Problem::kEmptyName:
      return "表格中有某些欄位的欄名是空的，\n當做為格式用紙填表時，該欄位將無法填入文字";
    case Problem::kTrailingBlank:
      return "表格中有某些欄位的欄名後面多打了空白字元，\n當做為格式用紙填表時，該欄位將無法填入文"
             "字";
    case Problem::kShrinkingBody:
      return "有某個本文欄位使用了字滿縮字的屬性，\n當做為格式用紙填表時，將造成無法正常串欄";
    case Problem::kNone:
      break;
  }
  // Reached by kNone, which leaves the switch through its break.
  return "資料檢驗完畢，未發現任何問題";
}

std::vector<Field> FieldsOf(TableList& tables) {
  std::vector<Field> fields;
  for (Table* table = tables.FirstTable(); table != nullptr; table = tables.NextTable(table)) {
    LinkList& cells = table->GetCells();
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
      auto* cell = static_cast<TableFrame*>(o);
      // Cells without a name are not offered for filling. kEmptyName therefore concerns names that
      // have characters but yield an empty base.
      if (cell->GetName().empty()) continue;
      const FrameText* text = cell->GetOwnText();
      // A cell without text gets direction 0 and no shrinking as fillers; ProblemOf returns
      // kNoText before it reads either.
      fields.push_back({cell->GetName(), text != nullptr,
                        text != nullptr ? text->GetDirection() : 0,
                        text != nullptr && text->IsShrinkToFit()});
    }
  }
  return fields;
}

}  // namespace form_data_check
