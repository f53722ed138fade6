// Splitting a profile line into section, key and value, and the writers' read-back test.
#include "base/ProfileLine.h"

#include <algorithm>

#include "base/Big5View.h"
#include "base/StringExtras.h"

namespace {

bool HasControlByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace

ProfileLine ProfileLine::Parse(std::string_view text) {
  ProfileLine line;
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  const std::string_view rest = text.substr(start);
  if (rest.starts_with('[')) {
    const std::size_t close = Big5View(rest).FindLastOf("]");
    if (close != Big5View::npos) {
      line.kind = Kind::kSection;
      line.name = rest.substr(1, close - 1);
    }
    return line;
  }
  // '=' is never the second byte of a character.
  const std::size_t equals = rest.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = Kind::kKey;
  line.name = rest.substr(0, equals);
  line.valueStart = start + equals + 1;
  line.value = text.substr(line.valueStart);
  return line;
}

std::string ProfileLine::SectionText(std::string_view name) {
  std::string text = "[";
  text += name;
  text += ']';
  return text;
}

std::string ProfileLine::KeyText(std::string_view key, std::string_view value) {
  std::string text(key);
  text += '=';
  text += value;
  return text;
}

bool ProfileLine::IsWritable(std::string_view section, std::string_view key,
                             std::string_view value) {
  if (HasControlByte(section) || HasControlByte(key) || HasControlByte(value)) return false;
  const std::string sectionText = SectionText(section);
  const ProfileLine sectionLine = Parse(sectionText);
  if (sectionLine.kind != Kind::kSection || sectionLine.name != section) return false;
  const std::string keyText = KeyText(key, value);
  const ProfileLine keyLine = Parse(keyText);
  return keyLine.kind == Kind::kKey && keyLine.name == key && keyLine.value == value;
}

std::string_view ProfileLine::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A trail byte may look like a letter, but both cases of a letter are trail bytes alike, so
// two names equal without case split into the same characters.
std::string ProfileLine::MatchForm(std::string_view name) {
  name = Trim(name);
  std::string form(name);
  for (const Big5Char c : Big5View(name)) {
    if (!c.IsDoubleByte()) form[c.offset] = LowerAscii(form[c.offset]);
  }
  return form;
}
