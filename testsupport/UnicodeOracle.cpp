/*
 * Wraps glibc's iconv and ICU behind plain functions, so that tests can ask them for decoded text
 * and character properties. On the iconv side the code-point look-ups build a one-character input
 * and go through the same decoding loop as whole texts, so both treat refused bytes alike. On the
 * ICU side text passes through UTF-16 strings and is copied back to UTF-32. Failures come back as
 * an empty value or -1 rather than as an error. Each call opens or builds what it needs, and the
 * functions share no state of their own.
 */
#include "testsupport/UnicodeOracle.h"

#include <errno.h>
#include <iconv.h>
#include <unicode/calendar.h>
#include <unicode/normalizer2.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <bit>
#include <memory>

namespace testsupport {

namespace {

// Converts the characters at the front of `input` until iconv stops; appends what it made.
// Returns false when iconv stopped on a byte it refuses (or a cut-off sequence).
bool ConvertRun(iconv_t cd, char*& in, std::size_t& left, std::u32string& out) {
  char32_t buffer[256];
  // Each round empties the 1024-byte buffer into `out`, and E2BIG only means that it was full.
  // `in` and `left` are references, so the next round, and the caller after a refusal, go on
  // exactly where iconv stopped.
  for (;;) {
    char* op = reinterpret_cast<char*>(buffer);
    std::size_t room = sizeof buffer;
    errno = 0;
    const std::size_t result = iconv(cd, &in, &left, &op, &room);
    const auto made = static_cast<std::size_t>(op - reinterpret_cast<char*>(buffer));
    // Appended before the result is looked at, because a call that ends in an error may still have
    // converted characters first.
    out.append(buffer, made / sizeof(char32_t));
    if (result != static_cast<std::size_t>(-1)) return true;
    if (errno != E2BIG) return false;
  }
}

icu::UnicodeString FromUtf32(std::u32string_view text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

// `bytes` in glibc's `charset` decoded as DecodeCp950 says.
Cp950Decoding DecodeWith(const char* charset, std::string_view bytes) {
  Cp950Decoding decoding;
  // UTF-32 in the machine's order, so the output bytes are char32_t values as they stand.
  const char* target = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
  // Naming the byte order also keeps iconv from writing a byte order mark, which would count as an
  // extra character in `text`.
  iconv_t cd = iconv_open(target, charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    for (std::size_t i = 0; i < bytes.size(); ++i) decoding.refused.push_back(i);
    return decoding;
  }
  // iconv wants a pointer to non-const characters, hence the copy; offsets are measured from its
  // start.
  std::string input(bytes);
  char* in = input.data();
  std::size_t left = input.size();
  while (left > 0) {
    if (ConvertRun(cd, in, left, decoding.text)) break;
    // Refused: note the byte, step over it, and start afresh after it.
    decoding.refused.push_back(static_cast<std::size_t>(in - input.data()));
    ++in;
    --left;
    // Puts the converter back in its initial state, so nothing of the refused sequence affects the
    // bytes after it.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return decoding;
}

std::optional<char32_t> CodePointWith(const char* charset, std::uint16_t code) {
  std::string bytes;
  // 0xA440 becomes the bytes A4 40, but 0x41 just 41: a leading zero byte would decode as a
  // character of its own and make the size check below fail.
  if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
  bytes.push_back(static_cast<char>(code & 0xFF));
  const Cp950Decoding decoding = DecodeWith(charset, bytes);
  if (!decoding.refused.empty() || decoding.text.size() != 1) return std::nullopt;
  return decoding.text[0];
}

}  // namespace

Cp950Decoding DecodeCp950(std::string_view bytes) { return DecodeWith("CP950", bytes); }

std::optional<char32_t> Cp950CodePoint(std::uint16_t code) { return CodePointWith("CP950", code); }

std::optional<char32_t> Big5HkscsCodePoint(std::uint16_t code) {
  return CodePointWith("BIG5-HKSCS", code);
}

std::u32string Nfkc(char32_t c) { return Nfkc(std::u32string_view(&c, 1)); }

std::u32string Nfkc(std::u32string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this shared instance; it must not be deleted.
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return {};
  const icu::UnicodeString normal = nfkc->normalize(FromUtf32(text), status);
  if (U_FAILURE(status)) return {};
  // Counts code points, not UTF-16 units: a character above U+FFFF is two units but one element
  // here. The exact fit leaves no room for a terminator, which ICU reports as a warning, not a
  // failure.
  std::u32string out(static_cast<std::size_t>(normal.countChar32()), U'\0');
  status = U_ZERO_ERROR;
  normal.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
  return U_FAILURE(status) ? std::u32string() : out;
}

PairedBracketType BidiPairedBracketType(char32_t c) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_BIDI_PAIRED_BRACKET_TYPE)) {
    case U_BPT_OPEN:
      return PairedBracketType::kOpen;
    case U_BPT_CLOSE:
      return PairedBracketType::kClose;
    default:
      return PairedBracketType::kNone;
  }
}

char32_t BidiPairedBracket(char32_t c) {
  return static_cast<char32_t>(u_getBidiPairedBracket(static_cast<UChar32>(c)));
}

std::optional<double> NumericValue(char32_t c) {
  const double value = u_getNumericValue(static_cast<UChar32>(c));
  // ICU returns this exact marker value for a character without a number, so comparing doubles
  // with == is sound.
  if (value == U_NO_NUMERIC_VALUE) return std::nullopt;
  return value;
}

std::string LineBreakClass(char32_t c) {
  const int value = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_LINE_BREAK);
  const char* name = u_getPropertyValueName(UCHAR_LINE_BREAK, value, U_SHORT_PROPERTY_NAME);
  return name != nullptr ? name : "";
}

// --- spelled-out numbers ---
std::u32string SpelloutZhHant(long n, bool financial) {
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("zh_Hant"), status);
  if (U_FAILURE(status)) return {};
  const icu::UnicodeString ruleSet(
      financial ? "%spellout-cardinal-financial" : "%spellout-numbering", -1, US_INV);
  icu::UnicodeString out;
  icu::FieldPosition position;
  format.format(static_cast<int64_t>(n), ruleSet, out, position, status);
  if (U_FAILURE(status)) return {};
  std::u32string text(static_cast<std::size_t>(out.countChar32()), U'\0');
  UErrorCode copied = U_ZERO_ERROR;
  out.toUTF32(reinterpret_cast<UChar32*>(text.data()), static_cast<int32_t>(text.size()), copied);
  return U_FAILURE(copied) ? std::u32string() : text;
}
// --- end of spelled-out numbers ---

// --- calendar years ---
int RocYear(int year, int month, int day) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> gregorian(
      icu::Calendar::createInstance(icu::Locale("zh_TW"), status));
  std::unique_ptr<icu::Calendar> roc(
      icu::Calendar::createInstance(icu::Locale("zh_TW@calendar=roc"), status));
  // One check covers both calendars, since ICU passes a failed status through the second call
  // unchanged.
  if (U_FAILURE(status)) return -1;
  // Clears the current time of day, leaving only the date set next. ICU counts months from 0,
  // hence `month - 1`. The instant then carries the date across: 2024 gives 113.
  gregorian->clear();
  gregorian->set(year, month - 1, day);
  roc->setTime(gregorian->getTime(status), status);
  const int rocYear = roc->get(UCAL_YEAR, status);
  return U_FAILURE(status) ? -1 : rocYear;
}
// --- end of calendar years ---

}  // namespace testsupport
