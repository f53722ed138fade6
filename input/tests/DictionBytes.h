// Dictionary files built byte by byte for the reader tests: the header, the dictionary
// records and the phrase records as the format lays them out, with the phrase texts
// scrambled by the keystream seeded with each counter.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/LFSR.h"
#include "testsupport/Big5Print.h"

namespace dictiontest {

struct PhraseBytes {
  std::int32_t count;
  std::string text;  ///< the stored bytes before scrambling (40 of them in old files)
  bool operator==(const PhraseBytes&) const = default;
};

struct FieldBytes {
  std::string name;
  std::vector<PhraseBytes> phrases;
  bool operator==(const FieldBytes&) const = default;
};

inline void PrintTo(const FieldBytes& field, std::ostream* os) {
  PrintTo(Big5(field.name), os);
  for (const PhraseBytes& phrase : field.phrases) {
    *os << " " << phrase.count << ":";
    PrintTo(Big5(phrase.text), os);
  }
}

inline void PutInt(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

/// `text` padded with zero bytes (or cut) to `width`.
inline std::string Padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, '\0');
  return out;
}

inline std::string Scrambled(std::string text, std::int32_t count) {
  LFSR key;
  key.Seed(static_cast<std::uint32_t>(count));
  for (char& c : text) c = static_cast<char>(c ^ static_cast<char>(key.Next()));
  return text;
}

/// A phrase record: files up to version 256 store the text in 40 bytes, later ones give its
/// length first.
inline std::string PhraseRecord(int version, const PhraseBytes& phrase) {
  std::string out;
  PutInt(out, static_cast<std::uint32_t>(phrase.count), 4);
  const std::string stored = version > 256 ? phrase.text : Padded(phrase.text, 40);
  if (version > 256) PutInt(out, static_cast<std::uint32_t>(stored.size()), 2);
  return out + Scrambled(stored, phrase.count);
}

inline std::string FieldRecord(int version, const FieldBytes& field) {
  std::string out = Padded(field.name, 80) + std::string(4, '\0');  // name, reserved
  PutInt(out, static_cast<std::uint32_t>(field.phrases.size()), 4);
  for (const PhraseBytes& phrase : field.phrases) out += PhraseRecord(version, phrase);
  return out;
}

inline std::string DictionBytes(int version, std::string_view title,
                                const std::vector<FieldBytes>& fields) {
  std::string out("ZAVON\0DIC\0", 10);                        // magic, kind
  PutInt(out, static_cast<std::uint32_t>(version), 2);        // version
  out += Padded(title, 80);                                   // title
  PutInt(out, static_cast<std::uint32_t>(fields.size()), 4);  // dictionaries
  for (const FieldBytes& field : fields) out += FieldRecord(version, field);
  return out;
}

}  // namespace dictiontest
