// A reference "[＠name＠]" in the text of a new-document template's field: the field whose
// text the template field shows at that place.
#pragma once

#include <cstdint>
#include <string>

class BaseTextStream;

struct FieldReference {
  /// The longest name in bytes (field names are 80-byte texts with their terminator).
  static constexpr std::size_t kMaxName = 79;

  /// The "[" word of the opening mark; its "＠" word follows.
  std::int32_t open = 0;
  /// The "＠" word of the closing mark; its "]" word follows.
  std::int32_t close = 0;
  /// The text between the marks, cut to kMaxName bytes on a character boundary.
  std::string name;

  /// The first reference whose opening mark stands at or after `from` and whose name is not
  /// empty; false when there is none. An opening mark without a closing one ends the search.
  static bool Find(BaseTextStream& text, std::int32_t from, FieldReference& found);
};
