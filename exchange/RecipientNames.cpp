// Recipient names split at the separator codes.
#include "exchange/RecipientNames.h"

#include "base/Big5View.h"
#include "exchange/RecipientSeparators.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/FrameTextWord.h"

namespace {

// The 0 that ends the list is not compared, so a code of 0 never counts as a separator.
bool IsSeparator(int code) {
  for (const std::uint16_t* p = GetRecipientSeparatorCodes(); *p != 0; ++p)
    if (*p == code) return true;
  return false;
}

/// Whether the word is text of the field: no object, marker or word of the layout.
bool IsTextWord(const BaseWord& word) {
  const int code = word.GetCode();
  if (code >= 256 && code < BaseWord::kFirstDoubleByte) return false;
  const auto* frameWord = dynamic_cast<const FrameTextWord*>(&word);
  return frameWord == nullptr || !frameWord->HasMark(FrameTextWord::kGenerated);
}

void AddName(std::vector<std::string>& names, std::string& name, std::size_t maxBytes) {
  // Separators side by side, or at either end of the field, arrive here with an empty name and add
  // nothing.
  if (name.empty()) return;
  name.resize(Big5View(std::string_view(name)).CutLength(maxBytes));
  names.push_back(std::move(name));
  // The move leaves the string in an unspecified state; clearing it gives the next name an empty
  // start.
  name.clear();
}

}  // namespace

std::vector<std::string> SplitRecipientNames(BaseTextStream* field, std::size_t maxBytes) {
  std::vector<std::string> names;
  if (field == nullptr) return names;
  std::string name;
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const BaseWord* word = field->GetWord(i);
    if (word == nullptr || !IsTextWord(*word)) continue;
    const int code = word->GetCode();
    // Tested before the byte ranges, so that a comma ends the name instead of joining it.
    if (IsSeparator(code)) {
      AddName(names, name, maxBytes);
    } else if (code >= 256) {
      // First byte, then second: code 0xA440 appends A4 and 40.
      name += static_cast<char>(code >> 8);
      name += static_cast<char>(code & 0xFF);
    } else if ((code >= 32 && code < 128) || code == BaseWord::kTab) {
      name += static_cast<char>(code);
    }
  }
  // The last name may have no separator after it.
  AddName(names, name, maxBytes);
  return names;
}
