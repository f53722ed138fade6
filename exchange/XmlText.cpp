#include "exchange/XmlText.h"

#include <cstdio>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/DateTime.h"
#include "exchange/XmlName.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

// The codes that end a paragraph and the ones that may stand before a heading.
bool EndsParagraph(int code) { return code == BaseWord::kLineEnd || code == BaseWord::kPageBreak; }

bool StandsBeforeHeading(int code) {
  return code == BaseWord::kFullWidthSpace || code == ' ' || EndsParagraph(code);
}

/// The entity that stands for the byte, null for a byte written as it is.
const char* EscapeOf(char c, bool attribute) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return attribute ? nullptr : "&gt;";
    case '"':
      return attribute ? "&quot;" : nullptr;
    default:
      return nullptr;
  }
}

void AppendEscaped(std::string& out, char c, bool attribute) {
  if (const char* entity = EscapeOf(c, attribute))
    out += entity;
  else
    out += c;
}

/// The most bytes one code of a text takes in element text: the longest entity.
constexpr std::size_t kMostCodeBytes = 5;

/// Writes the code's bytes in element text at `at` (room for kMostCodeBytes); returns their
/// end. Object words and the codes up to the first double-byte character are no characters;
/// written as two bytes they would put control bytes into the file. Single bytes above ASCII
/// start no Big5 character on their own.
char* PutXmlCode(char* at, int code) {
  if (code >= 256 && code < BaseWord::kFirstDoubleByte) return at;
  if (code >= 128 && code < 256) return at;
  code = BaseTextStream::ConvertPunctuation(false, code);
  if (code < 32) return at;
  if (code >= 256) {
    *at++ = static_cast<char>((code >> 8) & 0xFF);
    *at++ = static_cast<char>(code & 0xFF);
    return at;
  }
  const char* entity = EscapeOf(static_cast<char>(code), false);
  if (entity == nullptr) {
    *at++ = static_cast<char>(code);
    return at;
  }
  while (*entity != '\0') *at++ = *entity++;
  return at;
}

std::string Escape(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  // A Big5 trail byte is never one of the escaped ASCII bytes, so bytes can be taken singly.
  for (char c : text) AppendEscaped(out, c, attribute);
  return out;
}

}  // namespace

void AppendXmlCode(std::string& out, int code) {
  char bytes[kMostCodeBytes];
  out.append(bytes, static_cast<std::size_t>(PutXmlCode(bytes, code) - bytes));
}

void AppendXmlText(QELFileData& /*document*/, std::string& out, BaseTextStream* field,
                   std::int32_t from, std::int32_t to) {
  if (field == nullptr || to < 0) return;
  if (from < 0) from = 0;
  if (to >= field->GetCount()) to = field->GetCount() - 1;
  if (from > to) return;
  // Room for the longest form of every word, written in place and cut to what was written:
  // a long letter's paragraphs would otherwise grow the string a byte at a time.
  const std::size_t start = out.size();
  out.resize(start + kMostCodeBytes * static_cast<std::size_t>(to - from + 1));
  char* const begin = out.data();
  char* at = begin + start;
  for (std::int32_t i = from; i <= to; ++i) {
    if (BaseWord* word = field->GetWord(i)) at = PutXmlCode(at, word->GetCode());
  }
  out.resize(static_cast<std::size_t>(at - begin));
}

bool WriteXmlText(QELFileData& document, BaseFileIO& file, BaseTextStream* field, std::int32_t from,
                  std::int32_t to) {
  std::string bytes;
  AppendXmlText(document, bytes, field, from, to);
  return WriteXmlBytes(file, bytes);
}

bool WriteXmlBytes(BaseFileIO& file, std::string_view bytes) {
  return bytes.empty() || file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

std::string EscapeXmlText(std::string_view text) { return Escape(text, false); }

std::string EscapeXmlAttribute(std::string_view text) { return Escape(text, true); }

std::string XmlDatedComment(std::string_view title) {
  std::string line = "<!--   ";
  for (const Big5Char c : Big5View(title)) {
    // A hyphen is never the second byte of a Big5 character.
    if (c.code == '-' && line.back() == '-') line += ' ';
    // A byte no parser takes would spoil the whole file for a comment's sake.
    if (!IsXmlPrintable(c)) {
      line += '_';
      continue;
    }
    line.append(title.substr(c.offset, c.length));
  }
  int year = 0;
  int month = 0;
  int day = 0;
  GetDateNow(year, month, day);
  char date[48];
  std::snprintf(date, sizeof date, "   %04d.%02d.%02d  -->", year, month, day);
  return line + date;
}

std::int32_t FindParagraphEnd(QELFileData& /*document*/, BaseTextStream* field, std::int32_t from) {
  if (field == nullptr) return 0;
  const std::int32_t count = field->GetCount();
  if (from < 0) from = 0;
  for (std::int32_t i = from; i < count; ++i) {
    if (EndsParagraph(field->GetWord(i)->GetCode())) return i == from ? count : i;
  }
  return count;
}

bool FindHeading(QELFileData& /*document*/, BaseTextStream* field, const char* label,
                 std::int32_t& from, std::int32_t& to) {
  if (field == nullptr || label == nullptr) return false;
  // A text without the label holds none of its headings: one search for the label spares a
  // search for each of the three colons, each through the whole of a long field.
  std::int32_t labelFirst = 0;
  std::int32_t labelLast = 0;
  if (!field->Find(label, labelFirst, labelLast, false, true, from, to)) return false;
  const std::string base = label;
  const std::string patterns[3] = {base + "：", base + "︰", base + "﹕"};
  // Each round passes over one match that does not stand at a line start; the number of
  // rounds is bounded so that a text full of such matches ends the search.
  constexpr int kRounds = 49;
  std::int32_t start = labelFirst;  // no heading starts before the label's first place
  for (int round = 0; round < kRounds; ++round) {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool found = false;
    for (const std::string& pattern : patterns) {
      if (field->Find(pattern.c_str(), first, last, false, true, start, to)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
    BaseWord* before = first >= 1 ? field->GetWord(first - 1) : nullptr;
    if (first <= 1 || (before != nullptr && StandsBeforeHeading(before->GetCode()))) {
      from = first;
      to = last;
      return true;
    }
    start = first + 1;
  }
  return false;
}
