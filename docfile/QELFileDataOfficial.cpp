// The document number, type, nature, subject and dates of an official document, read in the
// structured form that the exchange writers need.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/Big5View.h"
#include "base/ChineseNumber.h"
#include "base/DateTime.h"
#include "base/StringExtras.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "text/BaseTextStream.h"

namespace {

/// The full-width letter O that is often typed for the numeral zero.
constexpr std::uint16_t kFullWidthO = 0xA2DD;
constexpr std::uint16_t kFullWidthZero = 0xA2AF;
/// The bytes of the stream's text that the number readers look at.
constexpr int kNumberTextSize = 80;

/// The first kNumberTextSize - 1 bytes of the stream's text, line ends as LF.
std::string StreamText(BaseTextStream& stream) {
  char buffer[kNumberTextSize];
  stream.GetText(buffer, kNumberTextSize, false, 0, stream.GetCount() - 1, false);
  return buffer;
}

/// Where the pattern stands in the text from `from` (a character boundary) on; npos when
/// it does not.
std::size_t Find(const std::string& text, const char* pattern, std::size_t from = 0) {
  int position = 0;
  if (!QELFileData::FindSubstring(text.c_str() + from, pattern, position)) return std::string::npos;
  return from + static_cast<std::size_t>(position);
}

/// A year's last two digits, a month's or a day's, as the records hold them.
int TwoDigits(int value) { return value < 0 ? 0 : value % 100; }

/// The number of two digits at `p` (a non-digit is 0); stops at the terminator.
int ReadTwoDigits(const char*& p) {
  int value = 0;
  for (int i = 0; i < 2; ++i) {
    const char c = *p;
    value = value * 10 + (IsDigit(c) ? c - '0' : 0);
    if (c != '\0') ++p;
  }
  return value;
}

std::string ChineseNumber(int value) {
  char text[80];
  FormatChineseNumberLower(value, text);
  return text;
}

/// The text of a field as the catalogue look-ups compare it: its first 39 bytes.
std::string CatalogueText(QELFileData& document, const char* name) {
  char text[40];
  document.GetFieldText(name, text, sizeof text, false, false);
  return text;
}

/// The field of the first name that the document has, with the name found.
LinkTextStream* FirstField(QELFileData& document, std::initializer_list<const char*> names,
                           const char*& found) {
  for (const char* name : names) {
    if (LinkTextStream* field = document.FindField(name)) {
      found = name;
      return field;
    }
  }
  return nullptr;
}

/// Where "說明：" starts in the field from `from` on; -1 when it does not occur.
std::int32_t FindDescriptionMark(LinkTextStream& field, std::int32_t from) {
  std::int32_t first = 0, last = 0;
  if (!field.Find("說明：", first, last, false, true, from, field.GetCount() - 1)) return -1;
  return first;
}

/// The catalogue index of the type, every index above 9 lowered by one: the subject and
/// description look-ups number the types so.
int SubjectTypeIndex(QELFileData& document) {
  const int type = document.GetDocType();
  return type > 9 ? type - 1 : type;
}

}  // namespace

void QELFileData::NormalizeNumberText(std::string& text, bool fixVariant) {
  std::string out;
  out.reserve(text.size());
  for (const Big5Char c : Big5View(std::string_view(text))) {
    int digit = ChineseDigitValue(c.code);
    if (digit < 0 && IsFullWidthDigit(c.code)) digit = c.code - kFullWidthZero;
    if (digit < 0 && fixVariant && c.code == kFullWidthO) digit = 0;
    if (digit >= 0)
      out += static_cast<char>('0' + digit);
    else
      out.append(text, c.offset, c.length);
  }
  text = std::move(out);
}

void QELFileData::ParseIssueNumber(BaseTextStream* stream, char* out) {
  ParseIssueNumberText(stream, out);
  const std::size_t length = std::strlen(out);
  if (length < kIssueNumberWidth) std::memset(out + length, ' ', kIssueNumberWidth - length);
}

void QELFileData::ParseIssueNumberText(BaseTextStream* stream, char* out) {
  std::memset(out, 0, kIssueNumberSize);
  if (stream == nullptr) return;
  std::string text = StreamText(*stream);
  NormalizeNumberText(text, true);
  // Only a single-byte character can stand in the one byte the record has for it.
  char suffix = ' ';
  const std::size_t bar = Find(text, "│");
  if (bar != std::string::npos) {
    const std::size_t after = bar + std::strlen("│");
    if (after < text.size() && Big5View::CharLength(text.c_str() + after) == 1 &&
        text[after] >= 0x20 && text[after] < 0x7F)
      suffix = text[after];
  }
  const std::size_t mark = Find(text, "字第");
  if (mark == std::string::npos) return;
  const std::size_t start = mark + std::strlen("字第");
  const std::size_t end = std::min(Find(text, "號", start), text.size());
  // Room for the suffix and the terminator.
  const std::string number = Big5Cut(text.substr(start, end - start).c_str(), kIssueNumberSize - 2);
  std::memcpy(out, number.data(), number.size());
  out[number.size()] = suffix;
}

const char* QELFileData::ParseIssueWord(BaseTextStream* stream, char* out, bool convert) {
  std::memset(out, ' ', kIssueWordSize - 1);
  out[kIssueWordSize - 1] = '\0';
  if (stream == nullptr) return nullptr;
  std::string text = StreamText(*stream);
  const std::size_t mark = Find(text, "字第");
  if (mark == std::string::npos) return nullptr;
  text.resize(mark);
  if (convert) NormalizeNumberText(text, false);
  const std::string word = Big5Cut(text.c_str(), kIssueWordSize - 1);
  std::memcpy(out, word.data(), word.size());
  return out;
}

void QELFileData::FormatRocDate(const char* dateText, char* out) {
  int year = 0, month = 0, day = 0;
  ParseDateText(dateText, year, month, day);
  const int rocYear = year < 0 ? 0 : year - 1911;
  std::snprintf(out, kRocDateSize, "%02d%02d%02d", TwoDigits(rocYear), TwoDigits(month),
                TwoDigits(day));
}

void QELFileData::FormatTime(const char* timeText, char* out) {
  int hour = 0, minute = 0, second = 0;
  ParseTimeText(timeText, hour, minute, second);
  std::snprintf(out, kTimeSize, "%02d%02d", TwoDigits(hour), TwoDigits(minute));
}

std::string QELFileData::FormatRocDateText(const char* digits) {
  const char* p = OrEmpty(digits);
  int year = ReadTwoDigits(p);
  const int month = ReadTwoDigits(p);
  const int day = ReadTwoDigits(p);
  // Two digits cannot tell 1911 + 2 from 2011 + 2: years up to 70 are read as the later ones.
  if (year <= 70) year += 100;
  return "中華民國" + ChineseNumber(year) + "年" + ChineseNumber(month) + "月" +
         ChineseNumber(day) + "日";
}

std::string QELFileData::FormatTimeText(const char* digits) {
  const char* p = OrEmpty(digits);
  int hour = ReadTwoDigits(p);
  const int minute = ReadTwoDigits(p);
  std::string text = hour < 12 ? "上午" : "下午";
  if (hour > 12) hour -= 12;
  return text + ChineseNumber(hour) + "時" + ChineseNumber(minute) + "分";
}

bool QELFileData::FindSubstring(const char* text, const char* pattern, int& position) {
  const Big5View want(pattern);
  if (want.Empty()) return false;
  const Big5View view(text);
  const Big5Char first = *want.begin();
  for (auto at = view.begin(); at != view.end(); ++at) {
    if ((*at).code != first.code) continue;
    auto t = at;
    auto w = want.begin();
    for (++t, ++w; w != want.end() && t != view.end(); ++t, ++w) {
      const Big5Char a = *t, b = *w;
      const bool same =
          a.length == b.length && (a.length == 1 ? UpperAscii(static_cast<char>(a.code)) ==
                                                       UpperAscii(static_cast<char>(b.code))
                                                 : a.code == b.code);
      if (!same) break;
    }
    if (w == want.end()) {
      position = static_cast<int>(at.Offset());
      return true;
    }
  }
  return false;
}

void QELFileData::GetIssueNumber(char* out) { ParseIssueNumber(FindField("發文字號"), out); }

void QELFileData::GetIssueNumber10(char* out) {
  GetIssueNumber(out);
  const std::size_t keep = Big5View(std::string_view(out)).CutLength(10);
  std::memset(out + keep, 0, kIssueNumberSize - keep);
}

void QELFileData::GetIssueNumberText(char* out) {
  ParseIssueNumberText(FindField("發文字號"), out);
}

const char* QELFileData::GetIssueWord(char* out, bool convert) {
  return ParseIssueWord(FindField("發文字號"), out, convert);
}

bool QELFileData::SetDocType(int index) {
  return SetFieldText("公文文別", DocCatalogue::GetType(index));
}

bool QELFileData::SetNature(int index) {
  return SetFieldText("公文性質", DocCatalogue::GetNature(index));
}

int QELFileData::GetDocType() {
  return DocCatalogue::FindType(CatalogueText(*this, "公文文別").c_str());
}

int QELFileData::GetNature() {
  return DocCatalogue::FindNature(CatalogueText(*this, "公文性質").c_str());
}

QELFileData::CatalogueValue QELFileData::GetDocTypeValue() {
  std::string text = CatalogueText(*this, "公文文別");
  const int index = DocCatalogue::GetTypes().IndexOf(text.c_str());
  return {index, std::move(text)};
}

QELFileData::CatalogueValue QELFileData::GetNatureValue() {
  std::string text = CatalogueText(*this, "公文性質");
  const int index = DocCatalogue::GetNatures().IndexOf(text.c_str());
  return {index, std::move(text)};
}

int QELFileData::GetLetterKind() {
  return DocCatalogue::FindLetterKind(CatalogueText(*this, "公文文別").c_str());
}

int QELFileData::GetXmlKind() {
  const std::string type = CatalogueText(*this, "公文文別");
  if (DocCatalogue::FindLetterKind(type.c_str()) >= 0) return 1;
  return DocCatalogue::FindXmlKind(type.c_str());
}

LinkTextStream* QELFileData::FindSubjectField(std::int32_t& from, std::int32_t& to) {
  const char* name = "本文";
  switch (SubjectTypeIndex(*this)) {
    case 7:
      name = "開會事由";
      break;
    case 9:
      name = "來文案由";
      break;
    case 10:
      name = "事由";
      break;
    case 11:
      name = "案由";
      break;
    default:
      break;
  }
  const char* found = nullptr;
  LinkTextStream* field = FirstField(*this, {name, "主旨", "本文"}, found);
  if (field == nullptr) return nullptr;
  from = 0;
  to = field->GetCount() - 1;
  if (std::strcmp(found, "本文") == 0) {
    const std::int32_t mark = FindDescriptionMark(*field, 0);
    if (mark >= 0) to = mark - 1;
  }
  return field;
}

LinkTextStream* QELFileData::FindDescriptionField(std::int32_t& from, std::int32_t& to) {
  const char* name = "本文";
  switch (SubjectTypeIndex(*this)) {
    case 7:
      name = "開會備註";
      break;
    case 9:
    case 10:
      name = "主旨";
      break;
    case 11:
      name = "移送原因";
      break;
    default:
      break;
  }
  const char* found = nullptr;
  LinkTextStream* field = FirstField(*this, {name, "說明", "本文"}, found);
  if (field == nullptr) return nullptr;
  if (std::strcmp(found, "本文") != 0) {
    from = 0;
  } else {
    const std::int32_t mark = FindDescriptionMark(*field, std::max(from, 0));
    from = mark >= 0 ? mark : field->GetCount();
  }
  to = field->GetCount() - 1;
  return field;
}
