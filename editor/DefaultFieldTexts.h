// The texts a new document's fields start with, from the settings' [DEFAULT] section: keys
// DEF_FRAME_NAME1 to DEF_FRAME_NAME4, each "field text".
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DefaultFieldText {
  std::string field;  ///< Big5, 79 bytes at most
  std::string text;   ///< Big5, 255 bytes at most
  friend bool operator==(const DefaultFieldText&, const DefaultFieldText&) = default;
};

/// One key's value: the field name is the first token, the text the next, tokens separated
/// by blanks or tabs; each is cut to whole characters within its size. A value without a
/// field name gives an empty field.
DefaultFieldText ParseDefaultFieldText(std::string_view value);

/// The four keys from the settings, in key order, skipping those without a field name.
std::vector<DefaultFieldText> LoadDefaultFieldTexts();
