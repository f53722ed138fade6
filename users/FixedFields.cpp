// The text fields of a fixed-layout record.
#include "users/FixedFields.h"

#include <cstring>
#include <numeric>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/StringExtras.h"

// Keeps a record's texts in memory without padding and converts them to and from full-width fields
// on a stream. Set does all the cutting, for callers and Read alike, so Write and CopyOut can rely
// on each text being shorter than its width.
FixedFields::FixedFields(std::span<const std::uint16_t> widths)
    : widths(widths), texts(widths.size()) {}

std::int32_t FixedFields::RecordSize() const {
  return std::accumulate(widths.begin(), widths.end(), std::int32_t{0});
}

void FixedFields::Set(std::size_t index, const char* text) {
  const Big5View view(OrEmpty(text));
  texts[index].assign(view.Text().substr(0, view.CutLength(widths[index] - 1u)));
}

void FixedFields::CopyOut(std::size_t index, char* out) const {
  std::memcpy(out, texts[index].c_str(), texts[index].size() + 1);
}

bool FixedFields::Write(BaseFileIO& stream) const {
  for (std::size_t i = 0; i < widths.size(); ++i) {
    std::string field = texts[i];
    // This only pads: a 3-byte text in a field of 12 gains nine zero bytes.
    field.resize(widths[i], '\0');
    if (!stream.Write(field.data(), widths[i])) return false;
  }
  return true;
}

bool FixedFields::Read(BaseFileIO& stream) {
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // The extra byte stays zero, so c_str() ends even when the stored field fills its whole width.
    std::string field(widths[i] + 1u, '\0');
    if (stream.Read(field.data(), widths[i]) != widths[i]) return false;
    // A field without a zero byte is cut as a set text would be.
    Set(i, field.c_str());
  }
  return true;
}
