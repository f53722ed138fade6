// The text stream's plain text: Big5/ASCII text in and out, and the punctuation forms of
// horizontal and vertical writing.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"

// Turns Big5 or ASCII text into words of the stream and the stream's words back into bytes. On the
// way in, InsertText lets NextTextCode cut the bytes into codes, may swap punctuation for the
// writing direction, and inserts one word per code. On the way out, GetText fills a caller's
// buffer piece by piece, while WritePlainText and WriteFirstLine build a string and write it to a
// file. The two punctuation tables are parallel: entry i of one is the counterpart of entry i of
// the other, so they must be changed together.
const std::array<std::uint16_t, BaseTextStream::kPunctuationCount>
    BaseTextStream::kHorizontalPunctuation = {
        Big5Code("（"), Big5Code("）"), Big5Code("｛"), Big5Code("｝"), Big5Code("〔"),
        Big5Code("〕"), Big5Code("【"), Big5Code("】"), Big5Code("《"), Big5Code("》"),
        Big5Code("〈"), Big5Code("〉"), Big5Code("「"), Big5Code("」"), Big5Code("『"),
        Big5Code("』"), Big5Code("﹙"), Big5Code("﹚"), Big5Code("﹛"), Big5Code("﹜"),
        Big5Code("﹝"), Big5Code("﹞")};

// Entries 16 to 21 repeat entries 0 to 5, since the small brackets share the vertical forms of the
// large ones. The way back is therefore not exact: ﹙ becomes ︵, and ︵ becomes （, the first match.
const std::array<std::uint16_t, BaseTextStream::kPunctuationCount>
    BaseTextStream::kVerticalPunctuation = {
        Big5Code("︵"), Big5Code("︶"), Big5Code("︷"), Big5Code("︸"), Big5Code("︹"),
        Big5Code("︺"), Big5Code("︻"), Big5Code("︼"), Big5Code("︽"), Big5Code("︾"),
        Big5Code("︿"), Big5Code("﹀"), Big5Code("﹁"), Big5Code("﹂"), Big5Code("﹃"),
        Big5Code("﹄"), Big5Code("︵"), Big5Code("︶"), Big5Code("︷"), Big5Code("︸"),
        Big5Code("︹"), Big5Code("︺")};

namespace {

bool IsLetter(char c, char lower) { return c == lower || c == lower - 'a' + 'A'; }

/// The word code of the character at `at`, and where the next one starts; -1 for bytes
/// that make no word (control bytes, a byte that starts no character).
int NextTextCode(const Big5View& view, std::size_t& at) {
  const Big5Char character = view.CharAt(at);
  // Stepping on before any test means that skipped bytes also advance `at`, which the loop in
  // InsertText relies on to end.
  at += character.length;
  if (character.IsDoubleByte()) return character.code;
  const std::string_view text = view.Text();
  const char byte = static_cast<char>(character.code);
  if (character.code >= 0x80) return -1;  // a lead byte with no trail byte, or 0x80, 0xFF
  // The three characters "&ln", in either case, stand for a line end. `at` is already past the
  // '&', so both letters must lie inside the text; a '&' near the end stays an ordinary character.
  if (byte == '&' && at + 1 < text.size() && IsLetter(text[at], 'l') &&
      IsLetter(text[at + 1], 'n')) {
    at += 2;
    return BaseWord::kLineEnd;
  }
  if (byte == '\r') {
    // A CR LF pair gives one line end, and a lone CR or LF gives one as well.
    if (at < text.size() && text[at] == '\n') ++at;
    return BaseWord::kLineEnd;
  }
  if (byte == '\n') return BaseWord::kLineEnd;
  if (character.code == BaseWord::kFrameBreak || character.code >= 32) return character.code;
  return -1;
}

bool IsLineBreak(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

/// The bytes of a character code in a text file: none for control marks and objects.
void AppendCharacter(std::string& out, int code) {
  // The lead byte is the high half of the code and goes out first: 0xA440 becomes A4 40. Codes
  // from 256 up to kFirstDoubleByte add nothing.
  if (code >= BaseWord::kFirstDoubleByte) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  } else if (code >= 32 && code < 256) {
    out += static_cast<char>(code);
  }
}

}  // namespace

// Inserts the text before word `index`, in the default format, as one step: either the whole text
// goes in or the stream gets its earlier words back. `direction` only picks the punctuation forms;
// the direction stored in the words comes from GetDefaultFormat. A null text counts as success.
bool BaseTextStream::InsertText(const char* text, std::int32_t index, bool convertPunctuation,
                                int direction, int blockAttr, int shade, std::uint32_t shadeColor) {
  if (text == nullptr) return true;
  int chineseFont = 0, englishFont = 0, size = 0, scale = 0, style = 0, wordDirection = 0;
  std::uint32_t color = 0, backColor = 0;
  GetDefaultFormat(chineseFont, englishFont, size, scale, style, wordDirection, color, backColor);
  index = std::clamp(index, 0, count);
  const std::int32_t start = index;
  // The view ends at the terminating zero, even where a lead byte precedes it.
  const Big5View view(text);
  for (std::size_t at = 0; at < view.Size();) {
    int code = NextTextCode(view, at);
    if (code < 0) continue;
    if (convertPunctuation) code = PunctuationForDirection(direction, code);
    const int font = code > 256 ? chineseFont : englishFont;
    BaseWord* word = NewWord(code, color, font, size, scale, style, wordDirection, 0, nullptr,
                             blockAttr, shade, shadeColor);
    if (word == nullptr || !InsertWord(index, word, nullptr)) {
      PostError(ERR_NO_MEMORY);
      // A word that was not inserted still belongs to this method; deleting a null pointer is
      // harmless when NewWord was what failed.
      delete word;
      // Each deletion moves the next inserted word down to `start`, so the same position is
      // deleted index - start times.
      for (std::int32_t i = start; i < index; ++i) static_cast<void>(DeleteWord(start));
      return false;
    }
    ++index;
  }
  return true;
}

// Returns the index of the first word not copied, which is the `first` for the next call, or last
// + 1 once the range is done. With size 4, room is 3: 'a' and one Big5 character fill it, a second
// Big5 character would need 5, so the result is first + 2. A buffer too small for the first word
// returns `first` unchanged.
std::int32_t BaseTextStream::GetText(char* buffer, std::int32_t size, bool crlf, std::int32_t first,
                                     std::int32_t last, bool toHorizontal) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  if (buffer == nullptr || size <= 0) return first;
  const std::int32_t room = size - 1;  // one byte for the terminator
  std::int32_t used = 0;
  std::int32_t i = first;
  for (; i <= last; ++i) {
    int code = GetWord(i)->GetCode();
    if (toHorizontal) code = ConvertPunctuation(true, code);
    char bytes[2] = {0, 0};
    int n = 0;
    int need = 0;
    if (code >= BaseWord::kFirstDoubleByte) {
      bytes[0] = static_cast<char>(code >> 8);
      bytes[1] = static_cast<char>(code & 0xFF);
      n = need = 2;
    } else if (code >= 256) {
      need = 2;
    } else if (code >= 32 || code == BaseWord::kTab) {
      bytes[0] = static_cast<char>(code);
      n = need = 1;
    } else if (code == BaseWord::kLineEnd) {
      if (crlf) {
        bytes[0] = '\r';
        bytes[1] = '\n';
        n = need = 2;
      } else {
        bytes[0] = '\n';
        n = need = 1;
      }
    }
    // `need` is tested as a whole before copying, so neither a Big5 character nor a CR LF pair is
    // split between two calls.
    if (used + need > room) break;
    std::memcpy(buffer + used, bytes, static_cast<std::size_t>(n));
    used += n;
  }
  buffer[used] = '\0';
  return i;
}

bool BaseTextStream::WritePlainText(BaseFileIO& file, std::int32_t first, std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  std::string out;
  for (std::int32_t i = first; i <= last; ++i) {
    const int code = GetWord(i)->GetCode();
    if (IsLineBreak(code))
      out += "\r\n";
    else
      AppendCharacter(out, code);
  }
  // The closing line break is added even after an empty range, so the file gets at least two
  // bytes.
  out += "\r\n";
  return file.Write(out.data(), static_cast<std::int32_t>(out.size()));
}

// Without `runOn` the output stops at the first line, frame or page break; with it the whole range
// is joined into one line.
bool BaseTextStream::WriteFirstLine(BaseFileIO& file, bool runOn, std::int32_t first,
                                    std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  std::string out;
  for (std::int32_t i = first; i <= last; ++i) {
    const int code = GetWord(i)->GetCode();
    if (IsLineBreak(code) && !runOn) break;
    AppendCharacter(out, code);
  }
  out += "\r\n";
  return file.Write(out.data(), static_cast<std::int32_t>(out.size()));
}

int BaseTextStream::ConvertPunctuation(bool toHorizontal, int code) {
  // Every form of either direction lies in one narrow band of codes: the characters outside
  // it, nearly all of a text, go through without a search (an export asks for each one).
  static const auto [lowest, highest] = [] {
    const auto [low, high] =
        std::minmax_element(kVerticalPunctuation.begin(), kVerticalPunctuation.end());
    const auto [lowH, highH] =
        std::minmax_element(kHorizontalPunctuation.begin(), kHorizontalPunctuation.end());
    return std::pair<int, int>{std::min(*low, *lowH), std::max(*high, *highH)};
  }();
  // The bounds cover both tables, so one test serves both directions.
  if (code < lowest || code > highest) return code;
  const auto& from = toHorizontal ? kVerticalPunctuation : kHorizontalPunctuation;
  const auto& to = toHorizontal ? kHorizontalPunctuation : kVerticalPunctuation;
  const auto found = std::find(from.begin(), from.end(), code);
  return found == from.end() ? code : to[static_cast<std::size_t>(found - from.begin())];
}

int BaseTextStream::PunctuationForDirection(int direction, int code) {
  // Directions 2, 3 and 4 take the vertical forms. Any other value converts vertical forms back to
  // horizontal ones rather than leaving the text alone.
  const bool vertical = direction == 2 || direction == 3 || direction == 4;
  return ConvertPunctuation(!vertical, code);
}

// Returns the index of the first word changed, or -1 if none was.
std::int32_t BaseTextStream::ConvertRangePunctuation(bool toHorizontal, std::int32_t first,
                                                     std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  std::int32_t changed = -1;
  for (std::int32_t i = first; i <= last; ++i) {
    BaseWord* word = GetWord(i);
    const int code = ConvertPunctuation(toHorizontal, word->GetCode());
    if (code == word->GetCode()) continue;
    word->SetCode(code);
    if (changed < 0) changed = i;
  }
  // One call after the loop, from the lowest changed index, covers the later changes too; an
  // unchanged range invalidates nothing.
  if (changed >= 0) InvalidateFrom(changed);
  return changed;
}
