// The checks of a reply document and the fixed-width upload record written from it: a head
// with the dispatch date, the issue word's year and rest, the issue number and the control
// number in numerals, then the body in lines of 68 columns grouped in blocks of 118 lines,
// each block headed by the six-byte category code.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "input/FootnoteCode.h"
#include "text/BracketPairs.h"
#include "text/FrameTextWord.h"

namespace {

constexpr int kColumns = 68;
constexpr int kMaxIndent = 64;
constexpr int kBlockLines = 118;
constexpr int kCategoryWidth = 6;
constexpr std::size_t kCategoryBytes = 40;
constexpr const char* kCrLf = "\r\n";
// ROC years the checks take: from 71 (1982) on, three-digit years included.
constexpr int kFirstYear = 71;
constexpr int kLastYear = 199;

/// The issue word's year and what follows it.
struct IssueYear {
  bool found = false;
  int year = 0;
  std::string rest;
};

/// One line of the body: its 68 columns and, on the first line of a paragraph that names a
/// category, that category.
struct BodyLine {
  std::string columns;
  std::string category;
};

std::string FieldText(QELFileData& document, const char* name) {
  char text[256];
  document.GetFieldText(name, text, sizeof text, false, false);
  return text;
}

/// The text made digits, line ends made blanks, blanks at the end removed.
std::string Normalized(std::string text) {
  QELFileData::NormalizeNumberText(text, true);
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool AllDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

/// A number's digits as numerals, each zero two blanks, cut or padded to `width` bytes.
std::string Numerals(std::string digits, std::size_t width) {
  ExpandZerosToBlanks(digits);
  char out[NumeralTextSize];
  DigitsToChineseLower(Big5Cut(digits.c_str(), NumeralTextSize / 2 - 1).c_str(), out);
  std::string text = out;
  if (width == 0) return text;
  text = Big5Cut(text.c_str(), width);
  text.resize(width, ' ');
  return text;
}

/// Chinese numbers with units are read whole (九十, 一百零三); digits one by one.
int RunValue(std::string run) {
  run = ChineseNumbersToDigits(run);
  QELFileData::NormalizeNumberText(run, true);
  int value = 0;
  for (const char c : run) {
    if (!IsDigit(c)) break;
    value = std::min(value * 10 + (c - '0'), 100000);
  }
  return value;
}

/// Whether the character continues a run of Chinese numerals of that kind (units inside a
/// number such as 一百零三 too).
bool ContinuesRun(int kind, std::uint16_t code) {
  if (DigitCodeKind(code) == kind) return true;
  if (kind != 1 && kind != 2) return false;
  const char* units = kind == 1 ? LowerUnits : UpperUnits;
  for (int i = 0; i < 7; ++i) {
    if (code == (static_cast<unsigned char>(units[2 * i]) << 8 |
                 static_cast<unsigned char>(units[2 * i + 1])))
      return true;
  }
  return false;
}

IssueYear FindIssueYear(const std::string& word, int convention) {
  IssueYear result;
  const Big5View view{std::string_view(word)};
  for (auto at = view.begin(); at != view.end(); ++at) {
    const Big5Char c = *at;
    std::uint32_t symbol = c.code;
    std::uint16_t partner = 0;
    std::size_t end = c.offset + c.length;
    if (FootnoteCodeToNumber(convention, symbol)) {
      result.year = static_cast<int>(symbol & 0xFF);
    } else if (GetClosingBracket(c.code, &partner)) {
      std::size_t close = end;
      while (close < word.size() && view.CharAt(close).code != partner) close = view.Next(close);
      result.year = RunValue(word.substr(end, close - end));
      end = close < word.size() ? view.Next(close) : word.size();
    } else if (const int kind = DigitCodeKind(c.code); kind >= 0) {
      while (end < word.size() && ContinuesRun(kind, view.CharAt(end).code)) end = view.Next(end);
      result.year = RunValue(word.substr(c.offset, end - c.offset));
    } else {
      continue;
    }
    result.found = true;
    result.rest = word.substr(end);
    return result;
  }
  return result;
}

IssueYear IssueWordYear(QELFileData& document) {
  char word[QELFileData::kIssueWordSize];
  document.GetIssueWord(word, false);
  std::string text = word;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return FindIssueYear(text, document.GetFootnoteType());
}

/// The message for a category code, null when it is sound.
const char* CategoryError(const std::string& code) {
  if (!AllDigits(code)) return "類別代碼必須全部都是數字";
  if (code.size() < 2) return "每個類別代碼長度至少要2位數";
  if (code.size() > kCategoryWidth) return "類別代碼最多只能6位數";
  return nullptr;
}

/// The code between the "%" at `index` and the next one (at most 40 bytes), made digits;
/// `index` moves to the closing "%" (the last word when there is none).
std::string ReadCategory(LinkTextStream& body, std::int32_t& index) {
  std::string code;
  for (++index; index < body.GetCount(); ++index) {
    const int c = body.GetWord(index)->GetCode();
    if (c == '%') break;
    if (code.size() + 2 > kCategoryBytes) continue;
    if (c > 0xFF) code += static_cast<char>(c >> 8);
    code += static_cast<char>(c);
  }
  index = std::min(index, body.GetCount() - 1);
  return Normalized(code);
}

bool EndsParagraph(int code) { return code == BaseWord::kLineEnd || code == 3 || code == 4; }

/// Lays the body out in lines of 68 columns: an indent unit is two columns, a double-byte
/// character never starts at an odd column. With categories, a paragraph beginning with
/// "%" names a category. The first message of a fault, null when the body is sound.
const char* LayBody(LinkTextStream& body, bool categories, std::vector<BodyLine>* lines) {
  std::string line;
  std::string category;
  bool open = false;
  bool paragraphStart = true;
  const auto flush = [&] {
    line.resize(kColumns, ' ');
    if (lines != nullptr) lines->push_back({line, category});
    category.clear();
    line.clear();
  };
  for (std::int32_t i = 0; i < body.GetCount(); ++i) {
    const auto* word = static_cast<FrameTextWord*>(body.GetWord(i));
    const int code = word->GetCode();
    if (paragraphStart) {
      paragraphStart = false;
      open = true;
      const int indent = 2 * word->GetFirstIndent();
      if (indent > kMaxIndent) return "段首縮太大了";
      line.assign(static_cast<std::size_t>(indent), ' ');
      if (categories && code == '%') {
        const bool first = i == 0;
        category = ReadCategory(body, i);
        if (const char* error = CategoryError(category)) return error;
        // The body's first code is the record's own, not a change.
        if (first) category.clear();
        continue;
      }
    }
    if (EndsParagraph(code)) {
      flush();
      open = false;
      paragraphStart = true;
      continue;
    }
    if (code < 32 || (code >= 256 && code <= 1023)) continue;
    const int shown = BaseTextStream::ConvertPunctuation(true, code);
    const std::size_t width = shown > 0xFF ? 2 : 1;
    if (width == 2 && line.size() % 2 == 1) line += ' ';
    if (line.size() + width > kColumns) {
      flush();
      const int indent = 2 * word->GetStartIndent();
      if (indent > kMaxIndent) return "行首縮太大了";
      line.assign(static_cast<std::size_t>(indent), ' ');
    }
    if (width == 2) line += static_cast<char>(shown >> 8);
    line += static_cast<char>(shown);
  }
  if (open) flush();
  return nullptr;
}

/// The category code at the start of the body, blank-padded to six bytes.
std::string FirstCategory(LinkTextStream& body) {
  std::int32_t index = 0;
  std::string code = body.GetCount() > 0 && body.GetWord(0)->GetCode() == '%'
                         ? ReadCategory(body, index)
                         : std::string();
  code.resize(kCategoryWidth, ' ');
  return code;
}

/// The body lines in blocks of 118, the first two lines of each headed by the category
/// code; "AA" marks a block that starts a new code or follows a full block.
std::string BodyBlocks(const std::vector<BodyLine>& lines, std::string category) {
  std::string out;
  int inBlock = 0;
  std::string mark = "  ";
  const auto put = [&](const std::string& columns) {
    if (inBlock == 0)
      out += mark + category.substr(0, 3) + "  " + columns + kCrLf;
    else if (inBlock == 1)
      out += "  " + category.substr(3, 3) + "  " + columns + kCrLf;
    else
      out += "   " + columns + kCrLf;
    ++inBlock;
  };
  for (const BodyLine& line : lines) {
    if (!line.category.empty() && inBlock >= 2) {
      category = line.category;
      category.resize(kCategoryWidth, ' ');
      inBlock = 0;
      mark = "AA";
    } else if (inBlock == kBlockLines) {
      inBlock = 0;
      mark = "AA";
    }
    put(line.columns);
  }
  while (inBlock < 2) put(std::string(kColumns, ' '));
  return out;
}

std::string Repeat(const char* text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

/// The rest of the issue word as the record holds it: 2 bytes for kind 1, else 4 with a
/// "質" as its second character blanked; then blanks up to 10 bytes.
std::string RestPiece(std::string rest, bool kindOne) {
  const std::size_t width = kindOne ? 2 : 4;
  rest = Big5Cut(rest.c_str(), width);
  if (!kindOne && rest.size() == 4 && rest.compare(2, 2, "質") == 0) rest.replace(2, 2, "  ");
  rest.resize(10, ' ');
  return rest;
}

}  // namespace

bool QELFileData::CheckExportFields() {
  if (kind < 1 || kind > 3) return true;
  return CheckReplyFields();
}

bool QELFileData::CheckReplyFields() {
  const auto fail = [](const char* message) {
    PostErrorText(message);
    return false;
  };
  char message[80];
  const bool kindOne = kind == 1;

  int year = 0, month = 0, day = 0;
  ParseDateText(FieldText(*this, "發文日期").c_str(), year, month, day);
  const int rocYear = year - 1911;
  if (year < 0 || rocYear < kFirstYear || rocYear > kLastYear || month < 1 || month > 12 ||
      day < 1 || day > 31)
    return fail("發文日期的資料不正確");

  const std::string control = Normalized(FieldText(*this, "列管編號"));
  if (!AllDigits(control)) return fail("列管編號必須全部都是數字");
  if (control.size() != 7) return fail("列管編號長度應為7位數");

  char number[kIssueNumberSize];
  GetIssueNumber10(number);
  const std::string digits(number, std::strcspn(number, " "));
  if (!AllDigits(digits)) return fail("發文號必須全部都是數字");
  const std::size_t wanted = kindOne ? 6 : 7;
  if (digits.size() != wanted) {
    std::snprintf(message, sizeof message, "發文號長度應為%d位數", static_cast<int>(wanted));
    return fail(message);
  }
  if (!kindOne && digits != control) return fail("發文號應與列管編號相同");

  const IssueYear issueYear = IssueWordYear(*this);
  if (!issueYear.found) return fail("找不到發文字中的年別字串");
  if (issueYear.year < kFirstYear || issueYear.year > kLastYear)
    return fail("發文字中的年別太大或太小");
  if (issueYear.rest.size() < (kindOne ? 2u : 4u)) {
    std::snprintf(message, sizeof message, "發文字長度至少應為%d個中文字", kindOne ? 1 : 2);
    return fail(message);
  }

  LinkTextStream* body = FindField("本文");
  if (body == nullptr) return fail("找不到本文欄");
  if (!kindOne) {
    if (body->GetCount() == 0 || body->GetWord(0)->GetCode() != '%')
      return fail("找不到類別代碼，請在段首處加上%類別代碼%");
    std::int32_t index = 0;
    if (const char* error = CategoryError(ReadCategory(*body, index))) return fail(error);
  }
  if (const char* error = LayBody(*body, !kindOne, nullptr)) return fail(error);
  return true;
}

bool QELFileData::WriteReplyRecord(const char* path) {
  // Only fields that pass the checks make a record, whatever the kind says: a document of
  // another kind may lack the body or the numbers the record is made of.
  if (!CheckReplyFields()) return false;
  const bool kindOne = kind == 1;
  LinkTextStream* body = FindField("本文");
  std::vector<BodyLine> lines;
  if (LayBody(*body, !kindOne, &lines) != nullptr) return false;

  char date[kRocDateSize];
  FormatRocDate(FieldText(*this, "發文日期").c_str(), date);
  const IssueYear issueYear = IssueWordYear(*this);
  char yearDigits[4];
  std::snprintf(yearDigits, sizeof yearDigits, "%02d", issueYear.year % 100);
  char number[kIssueNumberSize];
  GetIssueNumber10(number);

  std::string record = Repeat(kCrLf, 3);
  record += kindOne ? '1' : ' ';
  record += std::string(kColumns, ' ') + date + kCrLf;
  record += Repeat(kCrLf, 3);
  record += std::string(kMaxIndent, ' ') + Numerals(yearDigits, 4) + ' ';
  record += RestPiece(issueYear.rest, kindOne);
  record += Numerals(std::string(number, std::strcspn(number, " ")), kindOne ? 12 : 14) + kCrLf;
  record += Repeat(kCrLf, 21);
  record += std::string(55, ' ') + Numerals(Normalized(FieldText(*this, "列管編號")), 0) + kCrLf;
  record += BodyBlocks(lines, kindOne ? std::string("111111") : FirstCategory(*body));
  return ReplaceFileContents(path, record);
}

void ExpandZerosToBlanks(std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    if (c == '0')
      out += "  ";
    else
      out += c;
  }
  text = std::move(out);
}
