// Pieces of the transfer-information lists that the send programs read: the first line of a
// field, the issue date line and the exchange attribute lines. The dispatch-data upload and
// the exchange packages of the converter and of the view build their lists on them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "docfile/QELFileData.h"

/// The first line of the first of the fields that exists, at most `maxBytes`; whether one
/// did (empty otherwise).
bool TransferFirstLine(QELFileData& document, std::initializer_list<const char*> names,
                       std::size_t maxBytes, std::string& out);

/// The date of the first of `names` that exists as year/month/day with the full year; today
/// without any. `readable` is false (and the line empty) when the text is no full date.
std::string TransferDateLine(QELFileData& document, std::initializer_list<const char*> names,
                             bool& readable);

/// How the exchange lines are written.
struct TransferExchangeForm {
  /// Paper and fax are followed by two empty lines, where exchange has class and options.
  bool padPaperAndFax = false;
  /// Every attribute is written as exchange (a posting on the bulletin board).
  bool alwaysExchange = false;
  /// The number written for class 2 (posting), before "," and the deadline.
  int postingClassNumber = 3;
};

/// The attribute line, and for exchange its class line ("%d", for class 2 the number and
/// ",deadline") and its option digits "1".."5" for the bits 1, 2, 4, 8, 16.
void TransferExchangeLines(const QELFileData::ExchangeSettings& exchange,
                           const TransferExchangeForm& form, std::vector<std::string>& lines);

/// The field of that name, its embedded text pulled into its own stream; null without it.
LinkTextStream* TransferField(QELFileData& document, const char* name);
