/*
 * Cuts a recipient field into runs, and a unit-list line into its three texts; the two functions
 * share no state.
 */
#include "dispatch/RecipientRuns.h"

#include <cstdint>

#include "exchange/RecipientSeparators.h"
#include "text/BaseTextStream.h"

std::vector<std::string> RecipientRuns(BaseTextStream* field, std::size_t maxBytes) {
  std::vector<std::string> runs;
  if (field == nullptr) return runs;
  // One byte more than maxBytes, for the terminating zero.
  std::vector<char> buffer(maxBytes + 1);
  const std::uint16_t* separators = GetRecipientSeparatorCodes();
  std::int32_t index = 0;
  while (index < field->GetCount()) {
    // end starts before index, so a search that leaves it there ends the loop instead of repeating
    // forever.
    std::int32_t end = index - 1;
    field->FindDelimitedRun(index, end, separators, true);
    if (end < index) break;
    buffer[0] = 0;
    field->GetText(buffer.data(), static_cast<std::int32_t>(buffer.size()), true, index, end,
                   false);
    if (buffer[0] != 0) runs.emplace_back(buffer.data());
    index = end + 1;
  }
  return runs;
}

CsvUnit SplitCsvLine(const std::string& line) {
  CsvUnit unit;
  if (line.size() <= 3) return unit;
  std::string* const outs[] = {&unit.name, &unit.postcode, &unit.address};
  std::size_t start = 0;
  for (std::string* out : outs) {
    const std::size_t comma = line.find(',', start);
    *out = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // For "AB,100" the second round finds no comma, takes "100" as postcode and leaves the address
    // empty.
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return unit;
}
