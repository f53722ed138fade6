// Pages of the special-symbol palette: code ranges stepped in Big5 order and cut into lines.
#include "input/SymbolPalettePage.h"

#include <cstdio>
#include <cstring>

#include "base/Big5View.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "input/FootnoteCode.h"

namespace {

// Builds palette pages as lines of raw Big5 bytes. SpecialCodePageLines picks the page by kind;
// fixed and user ranges are walked by AddRange with NextBig5Code, footnote symbols come from a
// numbering loop, and all of them pass through PageBuilder, which does the line breaks. User
// ranges are read from the settings each time their page is built.
constexpr const char* kSection = "SpecialCode";

// Both ends are inclusive.
struct CodeRange {
  std::uint32_t first;
  std::uint32_t last;
};

constexpr CodeRange kSymbols[] = {{0xA140, 0xA3BF}};
constexpr CodeRange kKana[] = {{0xC6E7, 0xC7F2}};
constexpr CodeRange kRareSet0[] = {{0x8E40, 0x92B4}};
constexpr CodeRange kRareSet1[] = {
    {0x9549, 0x9567}, {0x956A, 0x95AB}, {0x95AD, 0x95F1}, {0x9651, 0x9665}, {0x96F8, 0x96F9}};
constexpr CodeRange kRareSet2[] = {{0xFA40, 0xFCFE}};
// Ranges are shown in table order, so the higher codes come first here.
constexpr CodeRange kRareSet3[] = {{0xFA41, 0xFCFE}, {0x9165, 0x96BE}};

// Appends codes to the page, starting a new line whenever the last one is full.
class PageBuilder {
 public:
  // Only sets a flag, so a range that adds no code leaves no empty line. The flag starts out true,
  // which keeps Add from calling back() on an empty vector.
  void StartRange() { startNew_ = true; }
  void Add(std::uint32_t code) {
    // Sizes are in bytes: 20 characters fill 40, and the 21st opens a new line.
    if (startNew_ || lines_.back().size() >= 2 * kSpecialCodeLineChars) {
      lines_.emplace_back();
      startNew_ = false;
    }
    lines_.back() += static_cast<char>(code >> 8);
    lines_.back() += static_cast<char>(code & 0xFF);
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
  bool startNew_ = true;
};

void AddRange(PageBuilder& page, CodeRange range) {
  page.StartRange();
  // The step always increases the code, so the loop ends; a range whose first code lies above its
  // last gives nothing. The test inside matters for typed or stored starts such as 0xA480, which
  // step by one through invalid trail bytes up to 0xA4A1.
  for (std::uint32_t code = range.first; code <= range.last; code = NextBig5Code(code)) {
    if (IsBig5Code(code)) page.Add(code);
  }
}

template <std::size_t N>
std::vector<std::string> RangesPage(const CodeRange (&ranges)[N]) {
  PageBuilder page;
  for (const CodeRange& range : ranges) AddRange(page, range);
  return page.Take();
}

std::vector<std::string> FootnotePage(int convention) {
  PageBuilder page;
  for (std::uint32_t family = 0; family < 10; ++family) {
    for (std::uint32_t n = 1; n <= 100; ++n) {
      // Packs family and number into one code: family 7 with n 3 gives 0x1000 | 0x800 | 0x200 | 3
      // = 0x1A03. NumberToFootnoteCode then replaces it in place. No range is started between
      // families, so they run on in the same lines.
      std::uint32_t code = 0x1000 | (family / 5) << 11 | (family % 5) << 8 | n;
      if (NumberToFootnoteCode(convention, code)) page.Add(code);
    }
  }
  return page.Take();
}

std::vector<std::string> UserPage(int index) {
  std::uint16_t first = 0;
  std::uint16_t last = 0;
  GetUserCodeRange(index, first, last);
  PageBuilder page;
  AddRange(page, {first, last});
  return page.Take();
}

std::vector<std::string> RarePage(int set) {
  switch (set) {
    case 0:
      return RangesPage(kRareSet0);
    case 1:
      return RangesPage(kRareSet1);
    case 2:
      return RangesPage(kRareSet2);
    case 3:
      return RangesPage(kRareSet3);
    default:
      break;
  }
  if (set >= kFirstUserCodeSet && set < kFirstUserCodeSet + kUserCodeRangeCount) {
    return UserPage(set - kFirstUserCodeSet);
  }
  return {};
}

std::uint16_t ReadCode(const char* key, int index, std::uint16_t fallback) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%d", key, index);
  // Codes above 0x7FFF are negative as signed 16-bit numbers: 0xA440 is kept as -23488, and the
  // cast on return restores it. WriteCode must use the same form.
  std::int16_t value = static_cast<std::int16_t>(fallback);
  GetSettingInt(kSection, name, value);
  return static_cast<std::uint16_t>(value);
}

bool WriteCode(const char* key, int index, std::uint16_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%d", key, index);
  return SetSettingInt(kSection, name, static_cast<std::int16_t>(code));
}

}  // namespace

std::uint32_t NextBig5Code(std::uint32_t code) {
  ++code;
  // Skips the two gaps between trail bytes: 0xA47E goes to 0xA47F and on to 0xA4A1, and 0xA4FE
  // goes to 0xA4FF and on to 0xA540.
  if ((code & 0xFF) == 0x7F) code += 0x22;
  if ((code & 0xFF) == 0xFF) code += 0x41;
  return code;
}

bool IsBig5Code(std::uint32_t code) {
  // The size test comes first because the casts keep only 8 bits: 0x1A440 would otherwise pass as
  // 0xA440.
  return code <= 0xFFFF && Big5View::IsLeadByte(static_cast<unsigned char>(code >> 8)) &&
         Big5View::IsTrailByte(static_cast<unsigned char>(code & 0xFF));
}

std::vector<std::string> SpecialCodePageLines(int kind, int set, int convention,
                                              bool footnoteInput) {
  switch (kind) {
    case kSymbolPage:
      return RangesPage(kSymbols);
    case kFootnotePage:
      return footnoteInput ? std::vector<std::string>{} : FootnotePage(convention);
    case kKanaPage:
      return RangesPage(kKana);
    case kRareCodePage:
      return RarePage(set);
    default:
      return {};
  }
}

void GetUserCodeRange(int index, std::uint16_t& first, std::uint16_t& last) {
  // Index 1 gives 0xA540, and adding 0xBE gives its end, 0xA5FE.
  const auto base = static_cast<std::uint16_t>(0xA440 + 0x100 * index);
  first = ReadCode("UserStart", index, base);
  last = ReadCode("UserEnd", index, static_cast<std::uint16_t>(base + 0xBE));
}

bool SetUserCodeRange(int index, std::uint16_t first, std::uint16_t last) {
  return WriteCode("UserStart", index, first) && WriteCode("UserEnd", index, last);
}

bool ParseUserCode(const char* text, std::uint16_t& code) {
  // Exactly four digits keep the value within 16 bits. "A47F" passes here but fails the Big5 test
  // below because of its trail byte.
  if (std::strlen(text) != 4 || !IsHexText(text)) return false;
  const std::uint32_t value = ParseHex(text);
  if (!IsBig5Code(value)) return false;
  code = static_cast<std::uint16_t>(value);
  return true;
}
