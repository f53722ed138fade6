// What the exchange settings dialog's buttons and fields make of a document's exchange
// settings: the method, the class of electronic exchange, the certification services and the
// posting deadline, decided without the window so that every combination is checked as a
// table.
#pragma once

#include <cstdint>
#include <string>

#include "docfile/QELFileData.h"

/// The services that are always on: communication records, agency groups, negligence
/// handling and certified deposit. Only envelope encryption is the clerk's choice.
inline constexpr std::int32_t kAlwaysOnServices = 1 | 4 | 8 | 16;
/// The longest posting deadline and issuing agency the dialog takes, in bytes.
inline constexpr int kExchangeTextBytes = 79;

/// The text cut to kExchangeTextBytes on a character boundary.
std::string CutExchangeText(const std::string& text);

/// The state of the dialog's controls when the clerk confirms.
struct ExchangeChoice {
  /// The checked method button: 1 paper, 2 fax, 3 electronic exchange, 0 none.
  std::int32_t method = 0;
  /// The checked class button: 0 first, 1 second, 2 third (posting), -1 none.
  std::int32_t exchangeClass = -1;
  /// The bits of the checked service boxes.
  std::int32_t services = 0;
  /// The text of the deadline field.
  std::string deadline;
};

/// The settings the choice makes of `settings`. False, with `settings` untouched, when the
/// posting class is chosen without a deadline: nothing of a refused choice is kept.
[[nodiscard]] bool ApplyExchangeChoice(const ExchangeChoice& choice,
                                       QELFileData::ExchangeSettings& settings);
