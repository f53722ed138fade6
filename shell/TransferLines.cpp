/*
 * Turns a document's fields and exchange settings into text lines for a transfer list. The date
 * line builds on the first-line lookup, which in turn fetches each field with its embedded stream
 * pulled in before any text is read. The exchange lines need no document and are appended to what
 * the caller's list already holds.
 */
#include "shell/TransferLines.h"

#include "base/DateTime.h"
#include "docfile/LinkTextStream.h"
#include "shell/FieldItems.h"

namespace {

/// The Gregorian year, two-digit month and day: "%d/%c%c/%c%c".
constexpr int kSlashDate = 12;
constexpr std::size_t kDateBytes = 79;

}  // namespace

LinkTextStream* TransferField(QELFileData& document, const char* name) {
  LinkTextStream* field = document.FindField(name);
  if (field != nullptr) document.PullEmbeddedStream(field);
  return field;
}

bool TransferFirstLine(QELFileData& document, std::initializer_list<const char*> names,
                       std::size_t maxBytes, std::string& out) {
  // The first field that exists decides, even when its text is empty; later names are tried only
  // while fields are missing.
  for (const char* name : names) {
    if (LinkTextStream* field = TransferField(document, name)) {
      out = FieldFirstRun(field, maxBytes);
      return true;
    }
  }
  out.clear();
  return false;
}

std::string TransferDateLine(QELFileData& document, std::initializer_list<const char*> names,
                             bool& readable) {
  std::string text;
  char out[64];
  readable = true;
  if (!TransferFirstLine(document, names, kDateBytes, text)) {
    FormatToday(kSlashDate, out);
    return out;
  }
  int year, month, day;
  ParseDateText(text.c_str(), year, month, day);
  // Year 0 passes, but a month or day below 1 makes the whole line empty.
  readable = year >= 0 && month >= 1 && day >= 1;
  if (!readable) return {};
  FormatDate(kSlashDate, year, month, day, out);
  return out;
}

void TransferExchangeLines(const QELFileData::ExchangeSettings& exchange,
                           const TransferExchangeForm& form, std::vector<std::string>& lines) {
  const int category = form.alwaysExchange ? 3 : exchange.category;
  const auto other = [&](const char* line) {
    lines.push_back(line);
    if (form.padPaperAndFax) lines.insert(lines.end(), {"", ""});
  };
  switch (category) {
    case 1:
      other("電子交換屬性：紙本");
      return;
    case 2:
      other("電子交換屬性：傳真");
      return;
    case 3:
      break;
    default:
      return;
  }
  lines.push_back("電子交換屬性：電子交換");
  // The stored class counts from 0: class 0 gives "1", while class 2 gives postingClassNumber, a
  // comma and the deadline.
  std::string classLine = std::to_string(exchange.exchangeClass + 1);
  if (exchange.exchangeClass == 2)
    classLine = std::to_string(form.postingClassNumber) + "," + exchange.deadline;
  lines.push_back(classLine);
  std::string options;
  for (int bit = 0; bit < 5; ++bit)
    if (exchange.services & (1 << bit)) options += static_cast<char>('1' + bit);
  // Services 5 (bits 1 and 4) gives "13". Without options the empty line still goes in, so
  // exchange adds three lines, as padded paper and fax do.
  lines.push_back(options);
}
