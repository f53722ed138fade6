/*
 * Reads lines and cuts or splits text for the exchange readers and writers; cuts go through
 * Big5View, so no two-byte character is halved, while blanks and letter case are tested byte by
 * byte.
 */
#include "exchange/DtdText.h"

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/StringExtras.h"

bool ReadWholeLine(BaseFileIO& file, std::string& line, std::size_t keep, bool* cut) {
  line.clear();
  bool dropped = false;
  bool any = false;
  char piece[256];
  // The stream's line reader hands a long line over in pieces, each ending on a character
  // boundary; a piece that ends with the line feed is the last of its line.
  while (file.ReadLine(piece, static_cast<int>(sizeof piece), false)) {
    any = true;
    std::string_view text(piece);
    const bool complete = !text.empty() && text.back() == '\n';
    if (complete) text.remove_suffix(1);
    // Once a piece has been cut, later pieces are still read, to move past the line, but not
    // appended, or text would follow a gap. With keep 300 and a first piece of 255 bytes, the next
    // has room for 45.
    if (!dropped) {
      const std::size_t room = keep - line.size();
      const std::size_t take = text.size() <= room ? text.size() : Big5View(text).CutLength(room);
      line.append(text.substr(0, take));
      dropped = take < text.size();
    }
    if (complete) break;
  }
  if (cut != nullptr) *cut = dropped;
  return any;
}

std::vector<std::string> SplitBlankTokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // Blanks at the end of the text leave i equal to start, so no empty token is added.
    if (i > start) tokens.emplace_back(text.substr(start, i - start));
  }
  return tokens;
}

std::string CutOnCharacter(std::string_view text, std::size_t maxBytes) {
  return std::string(text.substr(0, Big5View(text).CutLength(maxBytes)));
}

bool SameAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}
