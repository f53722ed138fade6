// The form's data check (1922): the named cells a form offers for filling in, tested for
// what would go wrong when the form is filled. The check reads plain facts of the cells, so
// its rules are tested as a table; the view gathers the facts and shows the message.
#pragma once

#include <string>
#include <vector>

class TableList;

namespace form_data_check {

/// What the check reads of a named cell.
struct Field {
  std::string name;  ///< Big5
  bool hasText = false;
  int direction = 0;  ///< the text's direction; 5 is free placement
  bool shrinkToFit = false;
};

enum class Problem { kNone, kNoText, kFreePlacement, kEmptyName, kTrailingBlank, kShrinkingBody };

/// The first problem of the fields in their order; kNone when there is none.
Problem Check(const std::vector<Field>& fields);
/// The message the check shows for the problem (Big5), kNone's included.
const char* MessageOf(Problem problem);
/// The named cells of the tables, in table and cell order.
std::vector<Field> FieldsOf(TableList& tables);

}  // namespace form_data_check
