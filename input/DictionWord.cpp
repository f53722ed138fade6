// One phrase: its text, its counter, its record in a dictionary file and its line in the
// text form.
#include "input/DictionWord.h"

#include <cstring>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/LFSR.h"
#include "input/DictionTextLine.h"
#include "input/LittleEndian.h"

namespace {

// Up to this version every phrase text fills a field of this many bytes.
constexpr int kFixedTextVersion = 256;
constexpr int kFixedTextSize = 40;

/// XORs the bytes with the low bytes of the keystream seeded by the counter; the same call
/// scrambles and unscrambles.
void Scramble(unsigned char* bytes, int n, std::int32_t count) {
  LFSR key;
  key.Seed(static_cast<std::uint32_t>(count));
  for (int i = 0; i < n; ++i) bytes[i] ^= static_cast<unsigned char>(key.Next());
}

}  // namespace

DictionWord::DictionWord(const char* text) {
  if (text != nullptr) static_cast<void>(SetText(text));
}

bool DictionWord::SetText(const char* newText) {
  try {
    std::string copy = Big5Cut(newText, kMaxText);
    text.swap(copy);
    hasText = true;
    return true;
  } catch (const std::bad_alloc&) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
}

bool DictionWord::Read(BaseFileIO& stream, int version) {
  const bool withLength = version > kFixedTextVersion;
  unsigned char head[6];
  const std::int32_t headSize = withLength ? 6 : 4;
  if (stream.Read(head, headSize) != headSize) return false;
  count = Int32At(head);
  const int length = withLength ? Int16At(head + 4) : kFixedTextSize;
  if (length < 0 || length > kMaxText) {
    PostError(ERR_BAD_DATA, "詞庫");
    return false;
  }
  unsigned char bytes[kMaxText + 1] = {};
  if (length > 0 && stream.Read(bytes, length) != length) return false;
  Scramble(bytes, length, count);
  bytes[length] = '\0';
  return SetText(reinterpret_cast<const char*>(bytes));
}

std::int32_t DictionWord::LeastRecordSize(int version) {
  return version > kFixedTextVersion ? 4 + 2 : 4 + kFixedTextSize;
}

bool DictionWord::Write(BaseFileIO& stream) const {
  // A phrase made without text is written as the empty text.
  const auto length = static_cast<std::int32_t>(text.size());
  unsigned char record[6 + kMaxText];
  const auto value = static_cast<std::uint32_t>(count);
  for (int i = 0; i < 4; ++i) record[i] = static_cast<unsigned char>(value >> (8 * i));
  record[4] = static_cast<unsigned char>(length);
  record[5] = static_cast<unsigned char>(length >> 8);
  std::memcpy(record + 6, text.data(), static_cast<std::size_t>(length));
  Scramble(record + 6, length, count);
  return stream.Write(record, 6 + length);
}

bool DictionWord::ReadText(BaseFileIO& stream) {
  char line[kPhraseLineLimit + 1];
  return ReadDictionLine(stream, line, kPhraseLineLimit) && SetText(line);
}

bool DictionWord::WriteText(BaseFileIO& stream) const { return stream.WriteLine(text.c_str()); }
