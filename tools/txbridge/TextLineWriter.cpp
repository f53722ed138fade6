// Reading the tags of a text line and writing its runs.
#include "tools/txbridge/TextLineWriter.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Big5View.h"

namespace {

constexpr double kPointsPerCentimetreTenth = 0.39370078740157;  // the size tag's unit: 1/2.54
constexpr std::size_t kFacePrefix = 6;                          // face="
constexpr std::size_t kSizePrefix = 5;                          // size=
constexpr std::size_t kValuePrefix = 3;

// Blank- or tab-separated words. Blanks between a pair of double quotes belong to their
// word, so that a face such as "Times New Roman" is one word and the size stays the third.
std::vector<std::string> SplitBlanks(const std::string& text) {
  const Big5View view(text);
  std::vector<std::string> tokens;
  std::string token;
  std::size_t closingQuote = Big5View::npos;
  for (std::size_t at = 0; at < text.size(); at = view.Next(at)) {
    const char c = text[at];
    if (c == '"' && closingQuote == Big5View::npos)
      closingQuote = view.FindFirstOf("\"", at + 1);
    else if (at == closingQuote)
      closingQuote = Big5View::npos;
    if ((c == ' ' || c == '\t') && closingQuote == Big5View::npos) {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token.append(text, at, view.CharLengthAt(at));
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

// Digits after an optional sign, as atoi reads them; 0 when none.
int ReadInteger(const std::string& text, std::size_t from) {
  std::size_t i = from;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min(value * 10 + (text[i] - '0'), 1000000L);
  return static_cast<int>(negative ? -value : value);
}

std::string UpperAscii(std::string text) {
  for (std::size_t i = 0; i < text.size(); i += Big5View::CharLength(text.c_str() + i))
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  return text;
}

// The tags this bridge reads, by their first word: the font tag (and the lower-case p, which
// has always set the font too), the paragraph tag, the paragraph end and the closings that
// are passed over. Anything else between '<' and '>' is the clerk's text: "a<b" in a formula,
// say, must not be taken for a tag and lose what follows.
bool IsKnownTag(std::string_view tag) {
  const std::string_view name = tag.substr(0, tag.find_first_of(" \t"));
  const std::string upper = UpperAscii(std::string(name));
  return upper == "FONT" || upper == "/FONT" || upper == "P" || upper == "/P";
}

// A tag in a line: where its '<' and its '>' stand.
struct TagSpan {
  std::size_t open = 0;
  std::size_t close = 0;
};

// The first known tag from `from` on, closed on its line; a '<' that opens none is text.
std::optional<TagSpan> FindTag(const std::string& line, std::size_t from) {
  const Big5View view(line);
  for (std::size_t open = view.FindFirstOf("<", from); open != Big5View::npos;
       open = view.FindFirstOf("<", open + 1)) {
    const std::size_t close = view.FindFirstOf(">", open + 1);
    if (close == Big5View::npos) break;  // no later '<' is closed either
    if (IsKnownTag(std::string_view(line).substr(open + 1, close - open - 1)))
      return TagSpan{open, close};
  }
  return std::nullopt;
}

// Characters of a run: a byte of 0x80 or more takes the next byte with it.
int CountCharacters(const std::string& text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++count)
    i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
  return count;
}

}  // namespace

void TextLineWriter::WriteTextLine(const std::string& line) {
  std::optional<TagSpan> tag = FindTag(line, 0);
  // What stands before a line's first tag, or on a line without one, is the clerk's text as
  // much as what follows a tag: it goes in with the font and indents in force.
  WriteRun(line.substr(0, tag ? tag->open : line.size()));
  while (tag) {
    ApplyTag(line.substr(tag->open + 1, tag->close - tag->open - 1));
    const std::size_t run = tag->close + 1;
    tag = FindTag(line, run);
    WriteRun(line.substr(run, (tag ? tag->open : line.size()) - run));
  }
}

void TextLineWriter::ApplyTag(const std::string& tag) {
  if (tag.size() >= 2 && tag[0] == '/' && tag[1] == 'P') return EndParagraph();
  if (!tag.empty() && tag[0] == '/') return;
  if (!tag.empty() && tag[0] == 'P') return ParagraphTag(tag);
  FontTag(tag);
}

void TextLineWriter::FontTag(const std::string& tag) {
  const std::vector<std::string> tokens = SplitBlanks(tag);
  // A token too short for its prefix leaves the value as it was.
  if (tokens.size() > 1 && tokens[1].size() > kFacePrefix + 1)
    fontFace = tokens[1].substr(kFacePrefix, tokens[1].size() - kFacePrefix - 1);
  if (tokens.size() > 2 && tokens[2].size() > kSizePrefix) {
    const int value = ReadInteger(tokens[2], kSizePrefix);
    const int points = static_cast<int>(value * kPointsPerCentimetreTenth + 0.5);
    // A size of no points would make the text vanish.
    if (points > 0) fontSize = points;
  }
}

void TextLineWriter::ParagraphTag(const std::string& tag) {
  if (tag.size() <= 2) return;
  const std::vector<std::string> tokens = SplitBlanks(UpperAscii(tag));
  if (tokens.empty() || tokens[0][0] != 'P') return;
  std::size_t next = 1;
  if (next < tokens.size() && tokens[next][0] == 'A') ++next;
  for (int& value : paragraphValues) {
    const bool given = next < tokens.size();
    value =
        given && tokens[next].size() > kValuePrefix ? ReadInteger(tokens[next], kValuePrefix) : 0;
    if (given) ++next;
  }
}

void TextLineWriter::EndParagraph() {
  document.paragraphs.emplace_back();
  position += 1;
}

void TextLineWriter::WriteRun(const std::string& text) {
  if (text.empty()) return;
  position += CountCharacters(text);
  TextParagraph& paragraph = document.paragraphs.back();
  // The font of the run is the one its tag set; the indents go to the whole paragraph.
  paragraph.runs.push_back(TextRun{text, fontFace, fontSize});
  const int left = paragraphValues[2] * fontSize;
  int first = paragraphValues[0] * fontSize;
  if (first < left) first -= left;
  paragraph.leftIndent = left;
  paragraph.firstLineIndent = first;
}
