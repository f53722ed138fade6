// Tests of footnote-number input: digits, candidates, picks, and which keys the editor keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "input/FootnoteCode.h"
#include "input/FootnoteInput.h"
#include "input/SymbolPalettePage.h"

namespace {

// Sends keys to FootnoteInput one at a time and checks each Outcome together with the line shown.
// Digits gather in the line, a blank looks up the number's symbols in the current convention, and
// a further key picks from the candidates and closes them. In the Outcome, pick holds the bytes to
// send, and consumed tells whether the key is kept from the editor. Expected symbols are computed
// with NumberToFootnoteCode.
constexpr int kCtrlF10 = 0x2879;

// Gives the character as both character and key code; the Ctrl+F10 test calls Key directly, with 0
// as the character.
FootnoteInput::Outcome Type(FootnoteInput& input, int ch) {
  return input.Key(kFootnotePage, ch, ch);
}

// A new input is off until enabled, and while off it leaves digits to the editor.
FootnoteInput Started(int convention) {
  FootnoteInput input;
  input.SetConvention(convention);
  input.SetEnabled(true);
  return input;
}

// Lead byte first: 0x95B8 becomes the bytes 95 and B8.
std::string Bytes(std::uint32_t code) {
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

// The symbol codes of a candidate line "0.XX1.YY...".
std::vector<std::uint32_t> Candidates(const std::string& line) {
  std::vector<std::uint32_t> codes;
  // Each candidate takes four bytes: digit, dot and two code bytes. The bound keeps all four
  // inside the line, so an empty line gives no codes.
  for (std::size_t i = 0; i + 3 < line.size(); i += 4) {
    EXPECT_EQ(line[i], static_cast<char>('0' + i / 4));
    EXPECT_EQ(line[i + 1], '.');
    // Without the casts, bytes from 0x80 up could be negative and spoil the upper bits of the
    // code.
    codes.push_back(static_cast<unsigned char>(line[i + 2]) << 8 |
                    static_cast<unsigned char>(line[i + 3]));
  }
  return codes;
}

TEST(FootnoteInputTest, BlankOffersTheNumbersSymbolsAndADigitPicksOne) {
  FootnoteInput input = Started(1);
  Type(input, '1');
  EXPECT_EQ(Type(input, '2').pick, "");
  EXPECT_EQ(input.Line(), "12");
  EXPECT_TRUE(Type(input, ' ').consumed);
  ASSERT_TRUE(input.CandidatesShown());
  const std::vector<std::uint32_t> shown = Candidates(input.Line());
  // Convention 1 has symbols for 12 in seven families, so digits 0 to 6 pick one and the 9 below
  // has no candidate.
  ASSERT_EQ(shown.size(), 7u);

  const FootnoteInput::Outcome picked = Type(input, '3');
  EXPECT_TRUE(picked.consumed);
  EXPECT_FALSE(picked.scrollKey);
  EXPECT_EQ(picked.pick, Bytes(shown[3]));
  EXPECT_FALSE(input.CandidatesShown());
  EXPECT_EQ(input.Line(), "");

  // A digit without its candidate sends candidate 0 and also scrolls.
  for (int ch : {'1', '2', ' '}) Type(input, ch);
  const FootnoteInput::Outcome beyond = Type(input, '9');
  EXPECT_TRUE(beyond.scrollKey);
  EXPECT_EQ(beyond.pick, Bytes(shown[0]));
}

// Every candidate of every convention and number is that number's symbol in that convention.
TEST(FootnoteInputTest, CandidatesAreTheConventionsSymbolsOfTheNumber) {
  for (int convention = 0; convention < kFootnoteTypeCount; ++convention) {
    for (int n = 1; n <= 100; ++n) {
      FootnoteInput input = Started(convention);
      for (char ch : std::to_string(n)) Type(input, ch);
      const FootnoteInput::Outcome outcome = Type(input, ' ');
      std::vector<std::uint32_t> codes = Candidates(input.Line());
      // The blank may send a symbol at once instead of listing it; adding it here lets both
      // outcomes be compared alike.
      if (!outcome.pick.empty()) {
        codes.push_back(static_cast<unsigned char>(outcome.pick[0]) << 8 |
                        static_cast<unsigned char>(outcome.pick[1]));
      }
      std::vector<std::uint32_t> expected;
      for (std::uint32_t family = 0; family < 10; ++family) {
        // Family 8 with number 5 gives variant 1, style 3 and the code 0x1B05. Candidates must
        // come in this family order, and ten families at most fit the digits 0 to 9.
        std::uint32_t code = 0x1000 | (family / 5) << 11 | (family % 5) << 8 | n;
        if (NumberToFootnoteCode(convention, code)) expected.push_back(code);
      }
      EXPECT_EQ(codes, expected) << convention << " " << n;
    }
  }
}

TEST(FootnoteInputTest, NumbersWithoutSymbolsAndFourDigits) {
  // Convention 2 has two families that stop at 10, so 5 offers two symbols and 11 none. Both 0 and
  // 300 lie outside 1 to 100. The fourth digit of 1234 sends all four as plain text, without a
  // blank.
  struct Case {
    int convention;
    const char* typed;
    std::size_t candidates;
    const char* pick;
  } const cases[] = {
      {2, "5 ", 2, ""}, {2, "11 ", 0, ""},      {1, "300 ", 0, ""},
      {1, "0 ", 0, ""}, {1, "1234", 0, "1234"},
  };
  for (const Case& c : cases) {
    FootnoteInput input = Started(c.convention);
    FootnoteInput::Outcome last;
    for (const char* p = c.typed; *p != '\0'; ++p) last = Type(input, *p);
    EXPECT_TRUE(last.consumed) << c.typed;
    EXPECT_EQ(last.pick, c.pick) << c.typed;
    // The line is parsed only while candidates are shown, as typed digits would fail the format
    // checks.
    EXPECT_EQ(Candidates(input.CandidatesShown() ? input.Line() : "").size(), c.candidates)
        << c.typed;
    if (c.candidates == 0) {
      EXPECT_EQ(input.Line(), "") << c.typed;
    }
  }
}

TEST(FootnoteInputTest, KeysTheEditorKeeps) {
  FootnoteInput input = Started(1);
  EXPECT_FALSE(Type(input, 27).consumed) << "Esc with nothing typed";
  EXPECT_FALSE(Type(input, 8).consumed) << "Backspace with nothing typed";
  EXPECT_FALSE(Type(input, 'a').consumed);
  EXPECT_FALSE(input.Key(kSymbolPage, '1', '1').consumed) << "other pages";

  Type(input, '4');
  Type(input, '2');
  EXPECT_TRUE(Type(input, 8).consumed);
  EXPECT_EQ(input.Line(), "4");
  EXPECT_TRUE(Type(input, 27).consumed);
  EXPECT_EQ(input.Line(), "");

  // A letter with candidates shown sends candidate 0 and stays the editor's.
  for (int ch : {'1', '2', ' '}) Type(input, ch);
  // Read before the letter is typed, because that key closes the candidates.
  const std::uint32_t first = Candidates(input.Line()).at(0);
  const FootnoteInput::Outcome letter = Type(input, 'a');
  EXPECT_FALSE(letter.consumed);
  EXPECT_EQ(letter.pick, Bytes(first));
  EXPECT_FALSE(input.CandidatesShown());
}

TEST(FootnoteInputTest, CtrlF10TogglesOnEveryPage) {
  FootnoteInput input;
  const FootnoteInput::Outcome on = input.Key(kSymbolPage, 0, kCtrlF10);
  EXPECT_TRUE(on.consumed);
  EXPECT_TRUE(input.Enabled());
  // The second press comes on another page and still switches off, so the pages share one state.
  EXPECT_TRUE(input.Key(kFootnotePage, 0, kCtrlF10).consumed);
  EXPECT_FALSE(input.Enabled());
  EXPECT_FALSE(Type(input, '1').consumed) << "input off";
}

}  // namespace
