// The generated pages of the text-drawing benchmarks.
#include "render/bench/TextPages.h"

#include <random>
#include <string_view>

namespace textbench {
namespace {

// Two cells of a line are kept for the margin's sake; a line holds at most this many
// full-width cells (a half-width character takes half of one).
constexpr int kCellsPerLine = (kPageWidth - 2 * kMargin) / 42 - 2;

void Append(TextLine& line, int code) {
  line.codes.push_back(code);
  if (code >= 0x100) line.big5 += static_cast<char>(code >> 8);
  line.big5 += static_cast<char>(code & 0xFF);
}

// One line: runs of Chinese characters with a comma or a full stop now and then, and an
// ASCII word or number in one run of ten; a paragraph's last line is shorter.
TextLine MakeLine(std::mt19937& random, int font) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> lead(0xA4, 0xC5);  // frequent characters
  std::uniform_int_distribution<int> trail(0, 156);     // index among 40-7E, A1-FE
  std::uniform_int_distribution<int> wordLength(2, 8);
  static constexpr std::string_view kWordCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> wordCharacter(0, kWordCharacters.size() - 1);

  const int halfCells = percent(random) < 15
                            ? 2 * std::uniform_int_distribution<int>(8, kCellsPerLine)(random)
                            : 2 * kCellsPerLine;
  TextLine line;
  line.font = font;
  int used = 0;
  while (used + 2 <= halfCells) {
    const int kind = percent(random);
    if (kind < 8) {
      Append(line, kind < 5 ? 0xA141 : 0xA143);  // full-width comma, full stop
      used += 2;
    } else if (kind < 12) {
      const int length = wordLength(random);
      if (used + length + 2 > halfCells) break;
      Append(line, ' ');
      for (int i = 0; i < length; ++i) Append(line, kWordCharacters[wordCharacter(random)]);
      Append(line, ' ');
      used += length + 2;
    } else {
      const int t = trail(random);
      Append(line, lead(random) << 8 | (t < 63 ? 0x40 + t : 0x62 + t));
      used += 2;
    }
  }
  return line;
}

std::vector<TextPage> MakePages() {
  std::mt19937 random(950);  // the engine's sequence is fixed by the standard
  std::uniform_int_distribution<int> lineCount(30, 40);
  std::vector<TextPage> pages(kPages);
  for (TextPage& page : pages) {
    const int lines = lineCount(random);
    for (int i = 0; i < lines; ++i)
      page.push_back(MakeLine(random, i % static_cast<int>(TextFonts().size())));
  }
  return pages;
}

}  // namespace

const std::vector<TextFont>& TextFonts() {
  // Body text, headings and notes in the two faces a government document uses.
  static const std::vector<TextFont> fonts = {
      {false, 42, false}, {true, 42, false}, {false, 50, true}, {true, 36, false},
      {false, 36, false}, {true, 50, true},  {false, 42, true}, {true, 42, true},
  };
  return fonts;
}

const std::vector<TextPage>& TextPages() {
  static const std::vector<TextPage> pages = MakePages();
  return pages;
}

int DrawnCharacters() {
  int count = 0;
  for (const TextPage& page : TextPages()) {
    for (const TextLine& line : page) {
      for (const int code : line.codes) count += code != ' ';
    }
  }
  return count;
}

}  // namespace textbench
