/*
 * Builds the new settings in a copy: the fields that depend on the method are cleared, then the
 * chosen method and class fill in theirs. The copy is assigned back only where the choice is
 * accepted.
 */
#include "dispatch/ExchangeChoice.h"

#include "base/Big5View.h"

namespace {
constexpr std::int32_t kPaper = 1;
constexpr std::int32_t kFax = 2;
constexpr std::int32_t kElectronic = 3;
constexpr std::int32_t kPostingClass = 2;
}  // namespace

std::string CutExchangeText(const std::string& text) {
  // Forty two-byte characters, 80 bytes, are cut to 39 characters, 78 bytes, as byte 79 would
  // split the last one.
  return text.substr(0, Big5View(std::string_view(text)).CutLength(kExchangeTextBytes));
}

bool ApplyExchangeChoice(const ExchangeChoice& choice, QELFileData::ExchangeSettings& settings) {
  QELFileData::ExchangeSettings result = settings;
  result.deadline.clear();
  result.exchangeClass = 0;
  result.services = 0;
  if (choice.method != kElectronic) {
    // Paper and fax keep no class, service or deadline; the posting options stay as they were.
    result.category = choice.method == kFax ? kFax : kPaper;
    settings = result;
    return true;
  }
  result.category = kElectronic;
  if (choice.exchangeClass == kPostingClass) {
    if (choice.deadline.empty()) return false;
    result.deadline = CutExchangeText(choice.deadline);
    result.exchangeClass = kPostingClass;
    result.board = 0;
    result.mailNotice = 0;
  } else if (choice.exchangeClass == 1) {
    // First class and no class need no branch, as exchangeClass is already 0.
    result.exchangeClass = 1;
  }
  result.services = choice.services;
  settings = result;
  return true;
}
