// Tests of the Big5 (code page 950) conversions: every code against glibc iconv's CP950 in
// both directions, the user-defined areas Windows maps to the private-use area, invalid
// Big5 and UTF-8 input, and cuts that never split a character.
#include "platform/Big5.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr char32_t kFFFD = 0xFFFD;

// A glibc iconv converter, closed at the end of the test.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; false when glibc rejects any of it.
  bool Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input(in);
    out.assign(input.size() * 4 + 16, '\0');
    char* ip = input.data();
    char* op = out.data();
    size_t il = input.size(), ol = out.size();
    const size_t r = iconv(cd_, &ip, &il, &op, &ol);
    out.resize(out.size() - ol);
    return r != static_cast<size_t>(-1) && il == 0;
  }

 private:
  iconv_t cd_;
};

std::string Bytes(std::uint16_t code) {
  if (code < 0x100) return std::string(1, static_cast<char>(code));
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string Utf32Le(char32_t ch) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((ch >> (8 * i)) & 0xFF);
  return s;
}

std::u32string FromUtf32Le(const std::string& bytes) {
  std::u32string out;
  for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
    char32_t ch = 0;
    for (int k = 3; k >= 0; --k) ch = ch << 8 | static_cast<unsigned char>(bytes[i + k]);
    out += ch;
  }
  return out;
}

// glibc's character for one code; 0 when it has none.
char32_t GlibcDecode(Iconv& cd, std::uint16_t code) {
  std::string out;
  if (!cd.Convert(Bytes(code), out) || out.size() != 4) return 0;
  return FromUtf32Le(out)[0];
}

// glibc's code for one character; -1 when it has none.
int GlibcEncode(Iconv& cd, char32_t ch) {
  std::string out;
  if (!cd.Convert(Utf32Le(ch), out) || out.empty()) return -1;
  if (out.size() == 1) return static_cast<unsigned char>(out[0]);
  return static_cast<unsigned char>(out[0]) << 8 | static_cast<unsigned char>(out[1]);
}

// Compares long texts without gtest's quadratic diff; names the first difference.
template <typename Text>
testing::AssertionResult SameText(const Text& actual, const Text& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  size_t i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  auto at = [i](const Text& t) {
    return i < t.size() ? static_cast<unsigned long>(static_cast<std::uint32_t>(t[i]) & 0xFFFFFFFF)
                        : 0xFFFFFFFFUL;
  };
  return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                     << ", first difference at " << i << ": 0x" << std::hex
                                     << at(actual) << " instead of 0x" << at(expected);
}

bool IsTrail(int trail) { return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE); }

// Windows' private-use character of a user-defined code, written out range by range; 0
// outside the user-defined areas.
char32_t WindowsPrivateUse(std::uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  if (!IsTrail(trail)) return 0;
  const int t = trail <= 0x7E ? trail - 0x40 : trail - 0xA1 + 63;  // 0..156 within a row
  if (lead >= 0xFA && lead <= 0xFE) return 0xE000 + 157 * (lead - 0xFA) + t;
  if (lead >= 0x8E && lead <= 0xA0) return 0xE311 + 157 * (lead - 0x8E) + t;
  if (lead >= 0x81 && lead <= 0x8D) return 0xEEB8 + 157 * (lead - 0x81) + t;
  if (lead == 0xC6 && trail >= 0xA1) return 0xF6B1 + (trail - 0xA1);
  if (lead == 0xC7 || lead == 0xC8) return 0xF6B1 + 94 + 157 * (lead - 0xC7) + t;
  return 0;
}

TEST(Big5Test, LeadBytes) {
  for (int b = 0; b < 0x100; ++b)
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), b >= 0x81 && b <= 0xFE) << b;
}

TEST(Big5Test, SingleBytesAgreeWithGlibc) {
  Iconv cd("UTF-32LE", "CP950");
  ASSERT_TRUE(cd.ok());
  for (int b = 1; b < 0x80; ++b) {
    EXPECT_EQ(Big5ToUnicode(static_cast<std::uint16_t>(b)), static_cast<char32_t>(b));
    EXPECT_EQ(GlibcDecode(cd, static_cast<std::uint16_t>(b)), static_cast<char32_t>(b));
  }
  EXPECT_EQ(Big5ToUnicode(0), 0U);
  // 0x80 is U+0080 for glibc and for Windows alike.
  EXPECT_EQ(GlibcDecode(cd, 0x80), 0x80U);
  EXPECT_EQ(Big5ToUnicode(0x80), 0x80U);
  EXPECT_EQ(Big5ToUtf32("\x80"), U"\x80");
  EXPECT_EQ(Big5ToUtf8("\x80"), "\xC2\x80");
  // 0xFF: glibc has no character (Windows gives U+F8F8); we follow glibc.
  EXPECT_EQ(GlibcDecode(cd, 0xFF), 0U);
  EXPECT_EQ(Big5ToUnicode(0xFF), 0U);
  EXPECT_EQ(Big5ToUtf32("\xFF"), std::u32string(1, kFFFD));
  // A lead byte is no character on its own.
  for (int b = 0x81; b <= 0xFE; ++b) EXPECT_EQ(Big5ToUnicode(static_cast<std::uint16_t>(b)), 0U);
}

TEST(Big5Test, EveryDoubleByteCodeAgreesWithGlibc) {
  Iconv cd("UTF-32LE", "CP950");
  ASSERT_TRUE(cd.ok());
  int glibcMapped = 0, privateUse = 0, agreeingPrivateUse = 0;
  for (int lead = 0x01; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
      const char32_t ours = Big5ToUnicode(code);
      if (lead < 0x81 || lead == 0xFF || !IsTrail(trail)) {
        ASSERT_EQ(ours, 0U) << std::hex << code;
        continue;
      }
      const char32_t glibc = GlibcDecode(cd, code);
      const char32_t windows = WindowsPrivateUse(code);
      if (glibc != 0) {
        ++glibcMapped;
        ASSERT_EQ(ours, glibc) << std::hex << code;
        if (windows != 0) {
          ++agreeingPrivateUse;
          ASSERT_EQ(glibc, windows) << std::hex << code;
        }
      } else if (windows != 0) {
        ++privateUse;
        ASSERT_EQ(ours, windows) << std::hex << code;
      } else {
        ASSERT_EQ(ours, 0U) << std::hex << code;
      }
    }
  }
  EXPECT_EQ(glibcMapped, 13911);
  EXPECT_EQ(privateUse, 5809);
  EXPECT_EQ(agreeingPrivateUse, 408);  // glibc maps all of C6A1..C8FE as Windows does
}

TEST(Big5Test, UserDefinedAreas) {
  struct Anchor {
    std::uint16_t code;
    char32_t ch;
  };
  const Anchor anchors[] = {
      {0xFA40, 0xE000}, {0xFA7E, 0xE03E}, {0xFAA1, 0xE03F}, {0xFAFE, 0xE09C}, {0xFB40, 0xE09D},
      {0xFEFE, 0xE310}, {0x8E40, 0xE311}, {0xA0FE, 0xEEB7}, {0x8140, 0xEEB8}, {0x8DFE, 0xF6B0},
      {0xC6A1, 0xF6B1}, {0xC6FE, 0xF70E}, {0xC740, 0xF70F}, {0xC8FE, 0xF848},
  };
  for (const Anchor& a : anchors) {
    EXPECT_EQ(Big5ToUnicode(a.code), a.ch) << std::hex << a.code;
    EXPECT_EQ(UnicodeToBig5(a.ch), a.code) << std::hex << a.code;
  }
  // The whole private-use run U+E000..U+F848 is taken, each character once.
  for (char32_t ch = 0xE000; ch <= 0xF848; ++ch) {
    const std::uint16_t code = UnicodeToBig5(ch);
    ASSERT_NE(code, 0) << std::hex << static_cast<std::uint32_t>(ch);
    ASSERT_EQ(Big5ToUnicode(code), ch) << std::hex << static_cast<std::uint32_t>(ch);
  }
  EXPECT_EQ(UnicodeToBig5(0xDFFF), 0);
  EXPECT_EQ(UnicodeToBig5(0xF849), 0);
  EXPECT_EQ(UnicodeToBig5(0xF8F8), 0);
  // Row C6 below trail 0xA1 holds ordinary characters.
  EXPECT_NE(Big5ToUnicode(0xC640), 0U);
  EXPECT_LT(Big5ToUnicode(0xC640), 0xE000U);
}

TEST(Big5Test, EveryCharacterEncodesAsGlibcDoes) {
  Iconv cd("CP950", "UTF-32LE");
  ASSERT_TRUE(cd.ok());
  int mapped = 0;
  for (char32_t ch = 0; ch <= 0xFFFF; ++ch) {
    if (ch >= 0xD800 && ch <= 0xDFFF) {
      ASSERT_EQ(UnicodeToBig5(ch), 0) << std::hex << static_cast<std::uint32_t>(ch);
      continue;
    }
    const int glibc = GlibcEncode(cd, ch);
    const std::uint16_t ours = UnicodeToBig5(ch);
    if (glibc >= 0) {
      ++mapped;
      ASSERT_EQ(ours, glibc) << std::hex << static_cast<std::uint32_t>(ch);
    } else if (ch >= 0xE000 && ch <= 0xF848) {
      ASSERT_EQ(Big5ToUnicode(ours), ch) << std::hex << static_cast<std::uint32_t>(ch);  // user-defined, checked above
    } else {
      ASSERT_EQ(ours, 0) << std::hex << static_cast<std::uint32_t>(ch);
    }
  }
  EXPECT_EQ(mapped, 0x80 + 1 + 13911 - 10);  // ASCII, U+0080, double bytes less duplicates
  // Nothing outside the BMP has a code. (glibc silently drops the tag characters
  // U+E0000..U+E007F; we give them '?' like any other unmapped character.)
  for (char32_t ch = 0x10000; ch <= 0x10FFFF; ch += 0x3F) ASSERT_EQ(UnicodeToBig5(ch), 0);
  EXPECT_EQ(UnicodeToBig5(0x10FFFF), 0);
  EXPECT_EQ(UnicodeToBig5(0x110000), 0);
  EXPECT_EQ(UnicodeToBig5(0xFFFFFFFF), 0);
  EXPECT_EQ(Utf32ToBig5(U"\U000E0001"), "?");
}

TEST(Big5Test, DuplicatesEncodeToGlibcsChoice) {
  // Codes that decode to a character that has another code; glibc picks the other one.
  const std::uint16_t decodeOnly[] = {0xA2CC, 0xA2CE, 0xF9E9, 0xF9EA, 0xF9EB,
                                      0xF9F9, 0xF9FA, 0xF9FB, 0xF9FC, 0xF9FD};
  for (std::uint16_t code : decodeOnly) {
    const char32_t ch = Big5ToUnicode(code);
    ASSERT_NE(ch, 0U);
    const std::uint16_t back = UnicodeToBig5(ch);
    EXPECT_NE(back, code);
    EXPECT_EQ(Big5ToUnicode(back), ch);
  }
  EXPECT_EQ(UnicodeToBig5(0x5341), 0xA451);
  EXPECT_EQ(UnicodeToBig5(0x5345), 0xA4CA);
  EXPECT_EQ(UnicodeToBig5(0x2550), 0xA2A4);
  // Every other code goes there and back.
  int roundTrips = 0;
  for (int code = 0x8140; code <= 0xFEFE; ++code) {
    const char32_t ch = Big5ToUnicode(static_cast<std::uint16_t>(code));
    if (ch == 0) continue;
    bool dup = false;
    for (std::uint16_t d : decodeOnly) dup = dup || d == code;
    if (dup) continue;
    ASSERT_EQ(UnicodeToBig5(ch), code) << std::hex << code;
    ++roundTrips;
  }
  EXPECT_EQ(roundTrips, 13911 + 5809 - 10);
}

TEST(Big5Test, KnownCharacters) {
  EXPECT_EQ(Big5ToUnicode(0xA440), 0x4E00U);  // one
  EXPECT_EQ(Big5ToUnicode(0xA3E1), 0x20ACU);  // euro sign, added to code page 950 in 2000
  EXPECT_EQ(Big5ToUnicode(0xA145), 0x2027U);  // code page 950, not plain Big5's U+2022
  EXPECT_EQ(Big5ToUnicode(0xF9FE), 0x2593U);  // the ETEN extension row
  EXPECT_EQ(Big5ToUnicode(0xA3C0), 0U);       // unassigned
  EXPECT_EQ(UnicodeToBig5(0x3000), 0xA140);
  EXPECT_EQ(UnicodeToBig5(U'A'), 'A');
  EXPECT_EQ(UnicodeToBig5(0x80), 0x80);
  EXPECT_EQ(UnicodeToBig5(0xFFFD), 0);
  EXPECT_EQ(UnicodeToBig5(0xA2), 0);
}

// The whole-text conversions against glibc over a text holding every mapped code.
TEST(Big5Test, WholeTextsAgreeWithGlibc) {
  std::string big5;
  for (int b = 1; b <= 0x80; ++b) big5 += static_cast<char>(b);
  for (int code = 0x8140; code <= 0xFEFE; ++code) {
    if (Big5ToUnicode(static_cast<std::uint16_t>(code)) != 0 && WindowsPrivateUse(code) == 0)
      big5 += Bytes(static_cast<std::uint16_t>(code));
  }
  Iconv toUtf32("UTF-32LE", "CP950"), toUtf8("UTF-8", "CP950"), fromUtf8("CP950", "UTF-8");
  ASSERT_TRUE(toUtf32.ok() && toUtf8.ok() && fromUtf8.ok());
  std::string glibc32, glibc8, glibcBack;
  ASSERT_TRUE(toUtf32.Convert(big5, glibc32));
  ASSERT_TRUE(toUtf8.Convert(big5, glibc8));
  EXPECT_TRUE(SameText(Big5ToUtf32(big5), FromUtf32Le(glibc32)));
  EXPECT_TRUE(SameText(Big5ToUtf8(big5), glibc8));
  ASSERT_TRUE(fromUtf8.Convert(glibc8, glibcBack));
  EXPECT_TRUE(SameText(Utf8ToBig5(glibc8), glibcBack));
  EXPECT_TRUE(SameText(Utf32ToBig5(Big5ToUtf32(big5)), glibcBack));
}

TEST(Big5Test, RoundTripsEveryCodeThroughUtf8AndUtf32) {
  std::string big5;
  for (int b = 0; b <= 0x80; ++b) big5 += static_cast<char>(b);
  for (int code = 0x8140; code <= 0xFEFE; ++code) {
    const char32_t ch = Big5ToUnicode(static_cast<std::uint16_t>(code));
    if (ch != 0 && UnicodeToBig5(ch) == code) big5 += Bytes(static_cast<std::uint16_t>(code));
  }
  EXPECT_TRUE(SameText(Utf8ToBig5(Big5ToUtf8(big5)), big5));
  EXPECT_TRUE(SameText(Utf32ToBig5(Big5ToUtf32(big5)), big5));
}

TEST(Big5Test, InvalidBig5BecomesReplacementCharacters) {
  using namespace std::string_literals;
  // A lead byte at the end.
  EXPECT_EQ(Big5ToUtf32("A\xA4"), U"A\uFFFD");
  EXPECT_EQ(Big5ToUtf8("A\xA4"), "A\xEF\xBF\xBD");
  // A lead byte before an ASCII byte or a zero: one U+FFFD, and the ASCII byte survives.
  EXPECT_EQ(Big5ToUtf32("\xA4\n"), U"\uFFFD\n");
  EXPECT_EQ(Big5ToUtf32("\xA4\"x"), U"\uFFFD\"x");
  EXPECT_EQ(Big5ToUtf32("\xA4\x7F"), U"\uFFFD\x7F");
  EXPECT_EQ(Big5ToUtf32("\xA4?"), U"\uFFFD?");
  // ASCII bytes 0x40..0x7E are trail bytes.
  EXPECT_EQ(Big5ToUtf32("\xA4@"), std::u32string(1, 0x4E00));
  EXPECT_EQ(Big5ToUtf32("\x81@"), std::u32string(1, 0xEEB8));
  EXPECT_EQ(Big5ToUtf32("\xA4\0"s), U"\uFFFD\0"s);
  // A lead byte before a byte that is no trail byte and no ASCII: one U+FFFD for the pair.
  EXPECT_EQ(Big5ToUtf32("\xA4\x80" "A"), U"\uFFFDA");
  EXPECT_EQ(Big5ToUtf32("\xA4\xA0" "A"), U"\uFFFDA");
  EXPECT_EQ(Big5ToUtf32("\xA4\xFF" "A"), U"\uFFFDA");
  EXPECT_EQ(Big5ToUtf32("\xA3\xC0\xA4"), U"\uFFFD\uFFFD");  // an unmapped pair, a lone lead
  // A well-formed pair without a character.
  EXPECT_EQ(Big5ToUtf32("\xA3\xC0" "A"), U"\uFFFDA");
  EXPECT_EQ(Big5ToUtf32("\xF9\xD5"), std::u32string(1, Big5ToUnicode(0xF9D5)));
  // 0xFF alone.
  EXPECT_EQ(Big5ToUtf32("\xFF\xFF"), U"\uFFFD\uFFFD");
  EXPECT_EQ(Big5ToUtf32(""), U"");
  EXPECT_EQ(Big5ToUtf8(""), "");
}

// Every two-byte input decodes to one or two characters, never reading past the end.
TEST(Big5Test, EveryBytePairDecodesWithoutOverrun) {
  for (int a = 0; a < 0x100; ++a) {
    for (int b = 0; b < 0x100; ++b) {
      // Exactly-sized heap buffers, so that the sanitizer build catches an overrun.
      auto buffer = std::make_unique<char[]>(2);
      buffer[0] = static_cast<char>(a);
      buffer[1] = static_cast<char>(b);
      const std::u32string text = Big5ToUtf32(std::string_view(buffer.get(), 2));
      ASSERT_GE(text.size(), 1U);
      ASSERT_LE(text.size(), 2U);
      const std::uint16_t code = static_cast<std::uint16_t>(a << 8 | b);
      if (IsLeadByte(static_cast<unsigned char>(a)) && (b >= 0x80 || IsTrail(b))) {
        ASSERT_EQ(text.size(), 1U);
        const char32_t ch = Big5ToUnicode(code);
        ASSERT_EQ(text[0], ch != 0 ? ch : kFFFD);
      } else if (IsLeadByte(static_cast<unsigned char>(a))) {
        ASSERT_EQ(text, (std::u32string{kFFFD, static_cast<char32_t>(b)}));
      }
      const std::string utf8 = Big5ToUtf8(std::string_view(buffer.get(), 2));
      ASSERT_FALSE(utf8.empty());
      auto one = std::make_unique<char[]>(1);
      one[0] = static_cast<char>(a);
      ASSERT_EQ(Big5ToUtf32(std::string_view(one.get(), 1)).size(), 1U);
    }
  }
}

TEST(Big5Test, InvalidUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToBig5("\xE4\xB8\x80"), "\xA4\x40");  // U+4E00
  EXPECT_EQ(Utf8ToBig5("\xC2\x80"), "\x80");
  EXPECT_EQ(Utf8ToBig5("a\xC0\xAF" "b"), "a??b");           // overlong '/'
  EXPECT_EQ(Utf8ToBig5("\xC1\xBF"), "??");                  // overlong
  EXPECT_EQ(Utf8ToBig5("\xE0\x80\xAF"), "???");             // overlong, three bytes
  EXPECT_EQ(Utf8ToBig5("\xE0\x9F\xBF"), "???");             // overlong, three bytes
  EXPECT_EQ(Utf8ToBig5("\xF0\x80\x80\xAF"), "????");        // overlong, four bytes
  EXPECT_EQ(Utf8ToBig5("\xED\xA0\x80"), "???");             // high surrogate
  EXPECT_EQ(Utf8ToBig5("\xED\xBF\xBF"), "???");             // low surrogate
  EXPECT_EQ(Utf8ToBig5("\xED\x9F\xBF"), "?");               // U+D7FF, unmapped but valid
  EXPECT_EQ(Utf8ToBig5("\xF4\x90\x80\x80"), "????");        // above U+10FFFF
  EXPECT_EQ(Utf8ToBig5("\xF5\x80\x80\x80"), "????");
  EXPECT_EQ(Utf8ToBig5("\xF0\xA0\x80\x80"), "?");           // U+20000, valid, unmapped
  EXPECT_EQ(Utf8ToBig5("\xE4\xB8" "A"), "?A");              // truncated, then ASCII
  EXPECT_EQ(Utf8ToBig5("\xE4\xB8"), "?");                   // truncated at the end
  EXPECT_EQ(Utf8ToBig5("\xF0\xA0\x80"), "?");               // truncated four-byte sequence
  EXPECT_EQ(Utf8ToBig5("\x80\xBF"), "??");                  // stray continuation bytes
  EXPECT_EQ(Utf8ToBig5("\xFE\xFF"), "??");
  EXPECT_EQ(Utf8ToBig5("\xEF\xBF\xBD"), "?");               // U+FFFD itself
  EXPECT_EQ(Utf8ToBig5("\xEE\x80\x80"), "\xFA\x40");        // U+E000, user-defined
  EXPECT_EQ(Utf8ToBig5(""), "");
}

// Random bytes never overrun, and well-formed UTF-8 survives a trip through UTF-32.
TEST(Big5Test, RandomUtf8AgreesWithGlibcWhereValid) {
  Iconv check("UTF-32LE", "UTF-8");
  ASSERT_TRUE(check.ok());
  std::mt19937 rng(950);
  for (int round = 0; round < 20000; ++round) {
    const size_t n = rng() % 8;
    auto buffer = std::make_unique<char[]>(n);
    for (size_t i = 0; i < n; ++i) {
      const unsigned r = rng();
      buffer[i] = static_cast<char>(r % 3 == 0 ? 0x80 | (r >> 8) % 0x40 : (r >> 8) & 0xFF);
    }
    const std::string_view in(buffer.get(), n);
    const std::string ours = Utf8ToBig5(in);
    std::string utf32;
    if (check.Convert(in, utf32)) {
      // glibc accepts it as UTF-8, so we must find the same characters.
      std::string expected;
      for (char32_t ch : FromUtf32Le(utf32)) {
        const std::uint16_t code = UnicodeToBig5(ch);
        expected += code == 0 && ch != 0 ? std::string("?") : Bytes(code);
      }
      ASSERT_EQ(ours, expected) << round;
    }
  }
}

TEST(Big5Test, Utf8IsToldFromBig5) {
  struct Case {
    const char* what;
    std::string text;
    bool cut;
    bool utf8;
  };
  const Case cases[] = {
      {"Big5 Chinese", "\xA4\xBD\xA4\xE5\r\n", false, false},
      {"Big5 with user-defined codes and a lone 0x80", "\xFA\x40\x81\x40\x80", false, false},
      {"ASCII", "IN_FILE=a.txt\r\n", false, false},
      {"UTF-8 Chinese", "\xE5\x85\xAC\xE6\x96\x87\r\n", false, true},
      {"UTF-8 that is also well-formed Big5", "\xE4\xB8\xAD\xE4\xB8\xAD", false, false},
      {"no Big5, no UTF-8 (Latin-1)", "caf\xE9\r\n", false, false},
      {"UTF-8 cut inside a character", "\xE5\x85\xAC\xE6\x96", true, true},
      {"the same, not cut: ill-formed", "\xE5\x85\xAC\xE6\x96", false, false},
      {"a Big5 lead byte where the text was cut", "a\xA4", true, false},
      {"U+FFFD written as UTF-8", "\xEF\xBF\xBD\n", false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsUtf8NotBig5(c.text, c.cut), c.utf8) << c.what;

  // Long random Chinese texts: Big5 is never taken for UTF-8, their UTF-8 always is.
  std::mt19937 rng(950);
  for (int round = 0; round < 200; ++round) {
    std::string big5;
    while (big5.size() < 200) {
      const auto code = static_cast<std::uint16_t>(0xA440 + rng() % (0xC67E - 0xA440));
      if (Big5ToUnicode(code) != 0) big5 += Bytes(code) + (rng() % 8 == 0 ? "\r\n" : "");
    }
    ASSERT_FALSE(IsUtf8NotBig5(big5, false)) << round;
    ASSERT_TRUE(IsUtf8NotBig5(Big5ToUtf8(big5), false)) << round;
  }
}

TEST(Big5Test, Utf32ToBig5ReplacesWhatHasNoCode) {
  using namespace std::string_literals;
  EXPECT_EQ(Utf32ToBig5(U"A\x4E00" "B"), "A\xA4\x40" "B");
  EXPECT_EQ(Utf32ToBig5(std::u32string(1, 0xD800)), "?");
  EXPECT_EQ(Utf32ToBig5(std::u32string(1, 0x110000)), "?");
  EXPECT_EQ(Utf32ToBig5(U"\uFFFD"), "?");
  EXPECT_EQ(Utf32ToBig5(U"\uF8F8"), "?");
  EXPECT_EQ(Utf32ToBig5(U"\uF849"), "?");
  EXPECT_EQ(Utf32ToBig5(U"\uF848"), "\xC8\xFE");
  EXPECT_EQ(Utf32ToBig5(U"\0x"s), "\0x"s);
}

TEST(Big5Test, ExactConversionRefusesTheWholeTextForOneCharacterWithoutCode) {
  using namespace std::string_literals;
  std::string out = "untouched";
  ASSERT_TRUE(Utf32ToBig5Exactly(U"A\x4E00\r\n\uF848\0"s, out));
  EXPECT_EQ(out, "A\xA4\x40\r\n\xC8\xFE\0"s);  // a zero is kept, not refused
  for (const char32_t refused : {char32_t{0x20000}, char32_t{0xFFFD}, char32_t{0xD800}}) {
    out = "untouched";
    EXPECT_FALSE(Utf32ToBig5Exactly(U"A\x4E00"s + refused + U"B", out))
        << std::hex << static_cast<std::uint32_t>(refused);
    EXPECT_EQ(out, "untouched");
  }
}

TEST(Big5Test, CutLengthNeverSplitsACharacter) {
  using namespace std::string_literals;
  const std::string text = "AB\xA4\x40" "CD";
  EXPECT_EQ(Big5CutLength(text, 0), 0U);
  EXPECT_EQ(Big5CutLength(text, 2), 2U);
  EXPECT_EQ(Big5CutLength(text, 3), 2U);
  EXPECT_EQ(Big5CutLength(text, 4), 4U);
  EXPECT_EQ(Big5CutLength(text, 5), 5U);
  EXPECT_EQ(Big5CutLength(text, 100), 6U);
  // A trail byte that looks like ASCII is still part of its character.
  EXPECT_EQ(Big5CutLength("\xA4\x40\xA4\x41", 3), 2U);
  EXPECT_EQ(Big5CutLength("\xA4\x41\x41", 1), 0U);
  // Stops at a terminating zero, also one right after a lead byte.
  EXPECT_EQ(Big5CutLength("\xA4\x40\0xyz"s, 10), 2U);
  EXPECT_EQ(Big5CutLength("A\xA4\0xyz"s, 10), 1U);
  EXPECT_EQ(Big5CutLength("\0abc"s, 10), 0U);
  // A lead byte at the end of the text has no second byte: left out.
  EXPECT_EQ(Big5CutLength("A\xA4", 10), 1U);
  // A lead byte goes with whatever byte follows it (as CharNext does).
  EXPECT_EQ(Big5CutLength("\xA4" "AB", 1), 0U);
  EXPECT_EQ(Big5CutLength("\xA4" "AB", 2), 2U);
  // 0x80 and 0xFF are single bytes.
  EXPECT_EQ(Big5CutLength("\x80\xFF\x80", 2), 2U);
  EXPECT_EQ(Big5CutLength("", 5), 0U);
}

// Random texts: the cut is a boundary of the lead-byte walk, at most maxBytes, before any
// terminating zero, and the longest such.
TEST(Big5Test, CutLengthOnRandomTexts) {
  std::mt19937 rng(1950);
  for (int round = 0; round < 20000; ++round) {
    const size_t n = rng() % 12;
    auto buffer = std::make_unique<char[]>(n);  // exact size: the sanitizers see overruns
    for (size_t i = 0; i < n; ++i) {
      const unsigned r = rng();
      buffer[i] = static_cast<char>(r % 5 == 0 ? 0xA4 : r % 17 == 0 ? 0 : (r >> 8) & 0xFF);
    }
    const std::string_view text(buffer.get(), n);
    const size_t maxBytes = rng() % 14;
    // The walk: boundaries of characters, as a lead byte takes the byte after it.
    std::vector<size_t> boundaries{0};
    size_t i = 0;
    while (i < n && text[i] != '\0') {
      const bool lead = IsLeadByte(static_cast<unsigned char>(text[i]));
      if (lead && (i + 1 >= n || text[i + 1] == '\0')) break;
      i += lead ? 2 : 1;
      boundaries.push_back(i);
    }
    size_t expected = 0;
    for (size_t b : boundaries)
      if (b <= maxBytes) expected = b;
    ASSERT_EQ(Big5CutLength(text, maxBytes), expected) << round;
  }
}

// A whole document's worth of text converts quickly (this would time out if quadratic).
// The UTF-8 of a text of characters, through glibc.
std::string Utf8Of(Iconv& toUtf8, const std::u32string& text) {
  std::string utf32;
  for (const char32_t ch : text) utf32 += Utf32Le(ch);
  std::string utf8;
  EXPECT_TRUE(toUtf8.Convert(utf32, utf8));
  return utf8;
}

// `big5` converted as a stream converts it: in pieces of `size` bytes, each with what the
// piece before left unread in front, into an output buffer of exactly the promised size.
std::string Streamed(std::string_view big5, std::size_t size) {
  std::string out;
  std::string pending;
  for (std::size_t at = 0; at < big5.size();) {
    pending += big5.substr(at, size);
    at += size;
    const bool last = at >= big5.size();
    auto buffer = std::make_unique<char[]>(pending.size() * kMaxUtf8PerBig5Byte);
    const Big5PieceConverted done = Big5ToUtf8Piece(pending, last, buffer.get());
    EXPECT_LE(done.read, pending.size());
    EXPECT_GE(done.read + (last ? 0 : 1), pending.size());  // at most a lead byte waits
    out.append(buffer.get(), done.written);
    pending.erase(0, done.read);
  }
  return out;
}

// Big5ToUtf8 goes its own road (a table of UTF-8 pairs, a text converted in blocks, or in
// pieces as a stream): it must give what Big5ToUtf32 gives, for every byte pair, whatever
// character a block or a piece ends in.
TEST(Big5Test, Utf8AgreesWithUtf32WholeAndInPieces) {
  Iconv toUtf8("UTF-8", "UTF-32LE");
  ASSERT_TRUE(toUtf8.ok());
  std::string pairs;
  for (int a = 0x80; a <= 0xFF; ++a) {
    for (int b = 0; b <= 0xFF; ++b) {
      pairs += static_cast<char>(a);
      pairs += static_cast<char>(b);
      pairs += '\n';  // ends a lone lead byte at b, so that every pair stands alone
    }
  }
  EXPECT_TRUE(SameText(Big5ToUtf8(pairs), Utf8Of(toUtf8, Big5ToUtf32(pairs))));

  const char* const texts[] = {
      "A\xA4",
      "\xA4\n",
      "\xA4@x",
      "\xA4\xA4\xA4",
      "\xA3\xC0\xA4",
      "\x80\xFF\xA4\xFF",
      "\xFA\x40\xF9\xD5",
      "\xA4\x80"
      "A",
      "\xA4\xA1\xA4",
      "",
  };
  for (const char* text : texts) {
    const std::string expected = Utf8Of(toUtf8, Big5ToUtf32(text));
    EXPECT_EQ(Big5ToUtf8(text), expected) << text;
    for (std::size_t size = 1; size <= 4; ++size) {
      EXPECT_EQ(Streamed(text, size), expected) << text << " in pieces of " << size;
    }
    // Across a block boundary of the whole-text conversion (its blocks of 4096 bytes, or of
    // any smaller power of two).
    for (std::size_t before = 4093; before <= 4097; ++before) {
      const std::string longer = std::string(before, 'a') + text;
      EXPECT_EQ(Big5ToUtf8(longer), std::string(before, 'a') + expected) << text << before;
    }
  }
}

TEST(Big5Test, LargeTextsConvert) {
  std::string chunk;
  for (int code = 0xA440; code <= 0xC67E; ++code) {
    if (Big5ToUnicode(static_cast<std::uint16_t>(code)) != 0) chunk += Bytes(static_cast<std::uint16_t>(code));
    if (code % 40 == 0) chunk += "\r\nline text 123 ";
  }
  std::string big5;
  while (big5.size() < (8U << 20)) big5 += chunk;
  const std::string utf8 = Big5ToUtf8(big5);
  EXPECT_GT(utf8.size(), big5.size());
  EXPECT_TRUE(SameText(Utf8ToBig5(utf8), big5));
  EXPECT_TRUE(SameText(Utf32ToBig5(Big5ToUtf32(big5)), big5));
  EXPECT_EQ(Big5CutLength(big5, big5.size()), big5.size());
}

}  // namespace
}  // namespace platform
