// Numbered footnote symbols: the placement table of the twelve conventions and the
// conversions between code points and numbered-symbol codes.
#include "input/FootnoteCode.h"

#include <cstddef>
#include <span>

namespace {

// Which directions use a row. A few font vendors' stray code points are read but never
// written; convention 11 writes the standard circled and parenthesised digits for 1 to 10
// but reads them as ordinary characters, since they occur in ordinary text.
enum Use : std::uint8_t { kBoth, kWriteOnly, kReadOnly };

// Numbers first..last of one glyph family sit at consecutive Big5 codes firstCode..lastCode.
struct Row {
  std::uint8_t variant;
  std::uint8_t style;
  std::uint8_t first;
  std::uint8_t last;
  std::uint16_t firstCode;
  std::uint16_t lastCode;
  Use use;
};

// Columns: variant, style, first number, last number, first code, last code, use.

// 0: 研考會註腳
constexpr Row kConvention0[] = {
    {0, 1, 1, 30, 0xFDB0, 0xFDCD, kBoth},
    {0, 3, 1, 30, 0xFBE0, 0xFBFD, kBoth},
    {0, 3, 70, 99, 0xFCD7, 0xFCF4, kBoth},
    {0, 4, 1, 30, 0xFBB0, 0xFBCD, kBoth},
    {1, 3, 1, 30, 0xFB40, 0xFB5D, kBoth},
    {1, 4, 1, 30, 0xFA40, 0xFA5D, kBoth},
};

// 1: 華康註腳
constexpr Row kConvention1[] = {
    {0, 0, 1, 100, 0x96E4, 0x97AA, kBoth},
    {0, 1, 1, 100, 0x95B8, 0x965C, kBoth},
    {0, 3, 1, 100, 0x94F1, 0x95B7, kBoth},
    {0, 4, 1, 100, 0x946B, 0x94F0, kBoth},
    {1, 1, 1, 100, 0x965D, 0x96E2, kBoth},
    {1, 3, 1, 100, 0x93C6, 0x946A, kBoth},
    {1, 4, 1, 100, 0x9340, 0x93C5, kBoth},
};

// 2: 倚天註腳
constexpr Row kConvention2[] = {
    {0, 1, 1, 10, 0xC6A1, 0xC6AA, kBoth},
    {0, 3, 1, 10, 0xC6AB, 0xC6B4, kBoth},
};

// 3: Zavon註腳
constexpr Row kConvention3[] = {
    {0, 0, 1, 99, 0xFBEE, 0xFCB3, kBoth},
    {0, 1, 1, 99, 0xFA40, 0xFAC4, kBoth},
    {0, 2, 1, 50, 0xFE51, 0xFEA4, kBoth},
    {0, 3, 1, 99, 0xFAC5, 0xFB68, kBoth},
    {0, 4, 1, 99, 0xFB69, 0xFBED, kBoth},
    {1, 0, 1, 99, 0xFDAD, 0xFE50, kBoth},
    {1, 1, 1, 50, 0xFEA5, 0xFED6, kBoth},
    {1, 2, 1, 50, 0xFCB4, 0xFCE5, kBoth},
    {1, 3, 1, 50, 0xFCE6, 0xFD58, kBoth},
    {1, 4, 1, 50, 0xFD59, 0xFDAC, kBoth},
};

// 4: 藏珠註腳
constexpr Row kConvention4[] = {
    {0, 0, 10, 30, 0x92C4, 0x92D8, kBoth},
    {0, 1, 1, 10, 0x91F8, 0x9242, kBoth},
    {0, 1, 11, 30, 0x967A, 0x96AF, kBoth},
    {0, 3, 1, 10, 0x9243, 0x924C, kBoth},
    {0, 3, 11, 25, 0x92ED, 0x92FB, kBoth},
    {0, 3, 26, 30, 0x94EC, 0x94F0, kBoth},
    {0, 3, 76, 84, 0x94E3, 0x94EB, kBoth},
    {0, 3, 85, 89, 0x9740, 0x9744, kBoth},
    {0, 4, 1, 99, 0x9155, 0x91D9, kBoth},
    {0, 4, 100, 100, 0x94F1, 0x94F1, kBoth},
    {1, 1, 1, 10, 0x91EE, 0x91F7, kBoth},
    {1, 1, 11, 30, 0x9666, 0x9679, kBoth},
    {1, 3, 1, 20, 0x91DA, 0x91ED, kBoth},
    {1, 3, 21, 30, 0x92E3, 0x92EC, kBoth},
    {1, 4, 1, 20, 0x9140, 0x9153, kBoth},
    {1, 4, 21, 30, 0x92D9, 0x92E2, kBoth},
    {0, 3, 90, 90, 0x9745, 0x9745, kReadOnly},
};

// 5: 文鼎註腳
constexpr Row kConvention5[] = {
    {0, 0, 1, 100, 0xCF41, 0xCFC6, kBoth},
    {0, 1, 1, 100, 0xCD41, 0xCDC6, kBoth},
    {0, 2, 1, 100, 0xD141, 0xD1C6, kBoth},
    {0, 3, 1, 100, 0xCC41, 0xCCC6, kBoth},
    {0, 4, 1, 100, 0xCB41, 0xCBC6, kBoth},
    {1, 0, 1, 100, 0xD041, 0xD0C6, kBoth},
    {1, 1, 1, 100, 0xCE41, 0xCEC6, kBoth},
    {1, 3, 1, 100, 0xCA41, 0xCAC6, kBoth},
    {1, 4, 1, 100, 0xC941, 0xC9C6, kBoth},
};

// 6: 文鼎二註腳
constexpr Row kConvention6[] = {
    {0, 0, 1, 100, 0x9AAA, 0x9B4E, kBoth},
    {0, 1, 1, 100, 0x995B, 0x99E0, kBoth},
    {0, 2, 1, 100, 0x9BD7, 0x9C7B, kBoth},
    {0, 3, 1, 100, 0x98B5, 0x9959, kBoth},
    {0, 4, 1, 100, 0x97ED, 0x98B3, kBoth},
    {1, 0, 1, 100, 0x9B50, 0x9BD5, kBoth},
    {1, 1, 1, 100, 0x99E2, 0x9AA8, kBoth},
    {1, 3, 1, 100, 0x9766, 0x97EB, kBoth},
    {1, 4, 1, 100, 0x96C0, 0x9764, kBoth},
};

// 7: 經典註腳
constexpr Row kConvention7[] = {
    {0, 0, 1, 99, 0xFBEE, 0xFCB3, kBoth},
    {0, 1, 1, 99, 0xFA40, 0xFAC4, kBoth},
    {0, 2, 1, 50, 0xFE51, 0xFEA4, kBoth},
    {0, 3, 1, 99, 0xFAC5, 0xFB68, kBoth},
    {0, 4, 1, 99, 0xFB69, 0xFBED, kBoth},
    {1, 0, 1, 99, 0xFDAD, 0xFE50, kBoth},
    {1, 2, 1, 50, 0xFCB4, 0xFCE5, kBoth},
    {1, 3, 1, 50, 0xFCE6, 0xFD58, kBoth},
    {1, 4, 1, 50, 0xFD59, 0xFDAC, kBoth},
};

// 8: Brondel註腳
constexpr Row kConvention8[] = {
    {0, 0, 1, 99, 0xFA61, 0xFAE5, kBoth},
    {0, 1, 1, 30, 0xFDB0, 0xFDCD, kBoth},
    {0, 3, 1, 30, 0xFBE0, 0xFBFD, kBoth},
    {0, 3, 31, 99, 0xFCB0, 0xFCF4, kBoth},
    {0, 4, 1, 48, 0xFBB0, 0xFBDF, kBoth},
    {0, 4, 49, 70, 0xFC40, 0xFC55, kBoth},
    {1, 3, 1, 30, 0xFB40, 0xFB5D, kBoth},
    {1, 4, 1, 30, 0xFA40, 0xFA5D, kBoth},
};

// 9: 中國海註腳
constexpr Row kConvention9[] = {
    {0, 0, 1, 100, 0x9141, 0x91C6, kBoth},
    {0, 1, 1, 100, 0x9741, 0x97C6, kBoth},
    {0, 2, 1, 100, 0x9841, 0x98C6, kBoth},
    {0, 3, 1, 100, 0x9941, 0x99C6, kBoth},
    {0, 4, 1, 100, 0x9A41, 0x9AC6, kBoth},
    {1, 3, 1, 100, 0x9C41, 0x9CC6, kBoth},
    {1, 4, 1, 100, 0xC879, 0xC8FE, kBoth},
};

// 10: 文鼎一註腳
constexpr Row kConvention10[] = {
    {0, 0, 1, 100, 0x96E4, 0x97AA, kBoth},
    {0, 1, 1, 100, 0x95B8, 0x965C, kBoth},
    {0, 2, 1, 100, 0x83A4, 0x8448, kBoth},
    {0, 3, 1, 100, 0x94F1, 0x95B7, kBoth},
    {0, 4, 1, 100, 0x946B, 0x94F0, kBoth},
    {1, 0, 1, 100, 0x82A8, 0x834C, kBoth},
    {1, 1, 1, 100, 0x965D, 0x96E2, kBoth},
    {1, 3, 1, 100, 0x93C6, 0x946A, kBoth},
    {1, 4, 1, 100, 0x9340, 0x93C5, kBoth},
};

// 11: 主計處註腳
constexpr Row kConvention11[] = {
    {0, 0, 1, 99, 0x8EFD, 0x8FC2, kBoth},
    {0, 1, 1, 10, 0xC6A1, 0xC6AA, kWriteOnly},
    {0, 1, 11, 20, 0x93FA, 0x9444, kBoth},
    {0, 1, 21, 50, 0x9448, 0x9465, kBoth},
    {0, 1, 51, 71, 0xFEEA, 0xFEFE, kBoth},
    {0, 1, 72, 99, 0x8E40, 0x8E5B, kBoth},
    {0, 2, 1, 49, 0x96A6, 0x96D6, kBoth},
    {0, 3, 1, 10, 0xC6AB, 0xC6B4, kWriteOnly},
    {0, 3, 11, 30, 0x90FB, 0x914F, kBoth},
    {0, 3, 31, 50, 0x9466, 0x9479, kBoth},
    {0, 3, 51, 59, 0x94FC, 0x9545, kBoth},
    {0, 3, 60, 60, 0x94FB, 0x94FB, kBoth},
    {0, 3, 61, 78, 0x9546, 0x9557, kBoth},
    {0, 3, 79, 80, 0x94F9, 0x94FA, kBoth},
    {0, 3, 81, 85, 0x96DB, 0x96DF, kBoth},
    {0, 3, 86, 99, 0x8E5C, 0x8E69, kBoth},
    {0, 4, 1, 20, 0x9164, 0x9177, kBoth},
    {0, 4, 21, 50, 0x947A, 0x94B9, kBoth},
    {0, 4, 51, 78, 0x956C, 0x95A9, kBoth},
    {0, 4, 79, 85, 0x94F2, 0x94F8, kBoth},
    {0, 4, 86, 99, 0x95AA, 0x95B7, kBoth},
    {1, 0, 11, 20, 0x93F0, 0x93F9, kBoth},
    {1, 0, 21, 99, 0x95F4, 0x96A5, kBoth},
    {1, 1, 1, 50, 0x95B8, 0x95E9, kBoth},
    {1, 3, 1, 30, 0x90DD, 0x90FA, kBoth},
    {1, 3, 31, 50, 0x94BA, 0x94CD, kBoth},
    {1, 3, 51, 60, 0x99E6, 0x99EF, kBoth},
    {1, 4, 1, 10, 0x8E73, 0x8E7C, kBoth},
    {1, 4, 11, 30, 0x93DC, 0x93EF, kBoth},
    {1, 4, 31, 40, 0x9744, 0x974D, kBoth},
    {1, 4, 41, 50, 0x95EA, 0x95F3, kBoth},
    {0, 2, 50, 50, 0x96D7, 0x96D7, kReadOnly},
    {0, 3, 100, 100, 0x99F0, 0x99F0, kReadOnly},
};

constexpr std::span<const Row> kConventions[kFootnoteTypeCount] = {
    kConvention0, kConvention1, kConvention2, kConvention3,  kConvention4,  kConvention5,
    kConvention6, kConvention7, kConvention8, kConvention9, kConvention10, kConvention11,
};

constexpr std::uint32_t kMarker = 0x1000;
constexpr int kLowTrailCount = 0x7E - 0x40 + 1;  // trail bytes 0x40-0x7E, then 0xA1-0xFE
constexpr int kTrailCount = kLowTrailCount + (0xFE - 0xA1 + 1);

// The place of a double-byte code in Big5 order, or -1 when its trail byte is no trail byte.
constexpr int Ordinal(std::uint32_t code) {
  const int lead = static_cast<int>(code >> 8);
  const int trail = static_cast<int>(code & 0xFF);
  if (trail >= 0x40 && trail <= 0x7E) return lead * kTrailCount + trail - 0x40;
  if (trail >= 0xA1 && trail <= 0xFE) return lead * kTrailCount + kLowTrailCount + trail - 0xA1;
  return -1;
}

constexpr std::uint32_t CodeAt(int ordinal) {
  const int lead = ordinal / kTrailCount;
  const int index = ordinal % kTrailCount;
  const int trail = index < kLowTrailCount ? 0x40 + index : 0xA1 + index - kLowTrailCount;
  return static_cast<std::uint32_t>(lead << 8 | trail);
}

constexpr bool Reads(const Row& row) { return row.use != kWriteOnly; }
constexpr bool Writes(const Row& row) { return row.use != kReadOnly; }

// A row is well formed when its code run holds exactly one code per number.
constexpr bool RowIsSound(const Row& row) {
  const int firstOrdinal = Ordinal(row.firstCode);
  const int lastOrdinal = Ordinal(row.lastCode);
  return row.variant <= 1 && row.style <= 4 && row.first >= 1 && row.first <= row.last &&
         row.last <= 100 && row.firstCode >= 0x8000 && firstOrdinal >= 0 && lastOrdinal >= 0 &&
         lastOrdinal - firstOrdinal == row.last - row.first;
}

constexpr bool RunsOverlap(const Row& a, const Row& b) {
  return Ordinal(a.firstCode) <= Ordinal(b.lastCode) &&
         Ordinal(b.firstCode) <= Ordinal(a.lastCode);
}

constexpr bool NumbersOverlap(const Row& a, const Row& b) {
  return a.variant == b.variant && a.style == b.style && a.first <= b.last && b.first <= a.last;
}

// Every code of a convention reads as one number and every number writes as one code.
constexpr bool ConventionIsSound(std::span<const Row> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!RowIsSound(rows[i])) return false;
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (Reads(rows[i]) && Reads(rows[j]) && RunsOverlap(rows[i], rows[j])) return false;
      if (Writes(rows[i]) && Writes(rows[j]) && NumbersOverlap(rows[i], rows[j])) return false;
    }
  }
  return true;
}

constexpr bool TableIsSound() {
  for (const auto& rows : kConventions) {
    if (!ConventionIsSound(rows)) return false;
  }
  return true;
}

static_assert(TableIsSound(), "footnote placement table: a run and its numbers disagree");

bool IsNumberedSymbolCode(std::uint32_t code) {
  const std::uint32_t n = code & 0xFF;
  const std::uint32_t style = code >> 8 & 0x7;
  return (code >> 12) == 1 && n >= 1 && n <= 100 && style <= 4;
}

}  // namespace

bool FootnoteCodeToNumber(int convention, std::uint32_t& code) {
  if (convention < 0 || convention >= kFootnoteTypeCount) return false;
  if (code < 0x8000 || code > 0xFFFF) return false;
  const int ordinal = Ordinal(code);
  if (ordinal < 0) return false;
  for (const Row& row : kConventions[convention]) {
    const int firstOrdinal = Ordinal(row.firstCode);
    if (!Reads(row) || ordinal < firstOrdinal || ordinal > Ordinal(row.lastCode)) continue;
    const std::uint32_t n = row.first + static_cast<std::uint32_t>(ordinal - firstOrdinal);
    code = kMarker | std::uint32_t{row.variant} << 11 | std::uint32_t{row.style} << 8 | n;
    return true;
  }
  return false;
}

bool NumberToFootnoteCode(int convention, std::uint32_t& code) {
  if (convention < 0 || convention >= kFootnoteTypeCount) return false;
  if (!IsNumberedSymbolCode(code)) return false;
  const std::uint32_t variant = code >> 11 & 1;
  const std::uint32_t style = code >> 8 & 0x7;
  const std::uint32_t n = code & 0xFF;
  for (const Row& row : kConventions[convention]) {
    if (!Writes(row) || row.variant != variant || row.style != style) continue;
    if (n < row.first || n > row.last) continue;
    code = CodeAt(Ordinal(row.firstCode) + static_cast<int>(n - row.first));
    return true;
  }
  return false;
}

bool ConvertFootnoteCode(int fromConvention, int toConvention, std::uint32_t& code) {
  std::uint32_t converted = code;
  if (!FootnoteCodeToNumber(fromConvention, converted)) return false;
  if (!NumberToFootnoteCode(toConvention, converted)) return false;
  code = converted;
  return true;
}

int DisplayTypeToFootnoteType(int displayType) {
  constexpr int kTargets[kDisplayTypeCount] = {-1, 1, 4, 5, 6, 7, 9, 10, 11};
  if (displayType < 0 || displayType >= kDisplayTypeCount) return -1;
  return kTargets[displayType];
}
