// Splitting and unquoting the lines of the group import's tables. A comma or a double quote
// is never the second byte of a Big5 character, so bytes can be compared.
#include "input/GroupTableLines.h"

#include <vector>

#include "base/Big5View.h"
#include "input/OrgGroup.h"

namespace {

/// The fields before the first `needed` commas; the rest of the line after them is the last
/// element. Fewer elements when the line has fewer commas.
std::vector<std::string_view> SplitFields(std::string_view line, std::size_t needed) {
  std::vector<std::string_view> fields;
  while (fields.size() < needed) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) break;
    fields.push_back(line.substr(0, comma));
    line.remove_prefix(comma + 1);
  }
  fields.push_back(line);
  return fields;
}

std::string Code(const std::string& text) { return Big5Cut(text.c_str(), OrgGroup::kMaxCode); }
std::string Name(const std::string& text) { return Big5Cut(text.c_str(), OrgGroup::kMaxName); }

}  // namespace

std::string UnquoteField(std::string_view field) {
  if (field.empty() || field.front() != '"') return std::string(field);
  if (field == "\"\"") return {};
  field.remove_prefix(1);
  if (!field.empty() && field.back() == '"') field.remove_suffix(1);
  return std::string(field);
}

bool ParseGroupLine(std::string_view line, GroupTableRow& row) {
  const auto fields = SplitFields(line, 2);
  if (fields.size() < 3) return false;
  row.name = Name(UnquoteField(fields[0]));
  row.code = Code(UnquoteField(fields[1]));
  return true;
}

bool ParseMemberLine(std::string_view line, GroupTableRow& row) {
  const auto fields = SplitFields(line, 15);
  if (fields.size() < 16) return false;
  row.name = Name(UnquoteField(fields[2]));
  row.code = Code(UnquoteField(fields[6]) + UnquoteField(fields[14]));
  return true;
}

bool ParseLinkLine(std::string_view line, GroupTableRow& row) {
  const auto fields = SplitFields(line, 2);
  if (fields.size() < 3) return false;
  row.code = Code(UnquoteField(fields[0]));
  row.name = Code(UnquoteField(fields[1]) + UnquoteField(fields[2]));
  return true;
}
