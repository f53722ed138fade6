// The number elements: 發文字號 (and 收文字號, 來文字號) with 字, 年度 and 流水號, read from a
// copy of the field whose numerals are made full-width digits.
#include <memory>
#include <string>

#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlPartyWriters.h"
#include "exchange/XmlText.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/CharacterConversion.h"

namespace {

/// How far the end of the number's 字第 may lie from its start, and how many characters
/// may lie between 第 and 號.
constexpr std::int32_t kNumberReach = 12;
/// The serial's width; one more character is kept when there is one.
constexpr std::int32_t kSerialWidth = 7;
/// From this many characters between 第 and 號 the year has three characters.
constexpr std::int32_t kLongNumber = 10;
constexpr std::int32_t kWordTextMax = 255;

const char* const kNumberElements[] = {"發文字號", "收文字號", "來文字號"};

bool IsNumberLineEnd(int code) {
  return code == BaseWord::kLineEnd || code == BaseWord::kPageBreak ||
         code == BaseWord::kFrameBreak || code == BaseWord::kBlockEnd || code == BaseWord::kTab;
}

/// Every numeral of the copy becomes a full-width digit.
void MakeDigitsFull(LinkTextStream& copy) {
  copy.ConvertRange(kNumeralsToDigits, 0, copy.GetCount() - 1);
  copy.ConvertRange(kDigitsToFull, 0, copy.GetCount() - 1);
}

std::string Element(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + text + "</" + name + ">";
}

/// The 年度 of the characters s..p-1 of the copy, s moved past it.
std::string YearPart(LinkTextStream& copy, std::int32_t& s, std::int32_t p) {
  const std::int32_t n = p - s;
  const int first = copy.GetWord(s) != nullptr ? copy.GetWord(s)->GetCode() : 0;
  const bool zero = first == Big5Code("○") || first == kFullWidthDigitZero;
  if (n >= kLongNumber || (zero && n >= 6)) {
    s += 3;
    return Element("年度", EscapeXmlText(PlainWordText(copy, s - 3, s - 1, kWordTextMax)));
  }
  if (n >= 5) {
    s += 2;
    return Element("年度", "０" + EscapeXmlText(PlainWordText(copy, s - 2, s - 1, kWordTextMax)));
  }
  return "";
}

/// The 流水號 of the characters s..p-1 of the copy: seven, zero-filled, or eight.
std::string SerialPart(LinkTextStream& copy, std::int32_t s, std::int32_t p) {
  const std::int32_t r = p - s;
  if (r < 2) return "";
  std::string serial;
  if (r >= kSerialWidth) {
    const std::int32_t last = s + (r >= kSerialWidth + 1 ? kSerialWidth : kSerialWidth - 1);
    serial = PlainWordText(copy, s, last, kWordTextMax);
  } else {
    for (std::int32_t i = r; i < kSerialWidth; ++i) serial += "０";
    serial += PlainWordText(copy, s, p - 1, kWordTextMax);
  }
  return Element("流水號", EscapeXmlText(serial));
}

/// The element of the number beginning at word i into `line`, `next` after its 號. False
/// when 字第 or 號 is not within reach.
bool NumberElement(LinkTextStream& field, LinkTextStream& copy, std::int32_t i, int type,
                   std::string& line, std::int32_t& next) {
  std::int32_t z = 0, d = 0, p = 0, end = 0;
  if (!copy.Find("字第", z, d, false, true, i, i + kNumberReach)) return false;
  if (!copy.Find("號", p, end, false, true, d, d + 1 + kNumberReach)) return false;
  std::int32_t s = d + 1;
  const std::string year = YearPart(copy, s, p);
  const std::string serial = SerialPart(copy, s, p);
  const char* name = kNumberElements[type];
  line = std::string("<") + name + "><字>" +
         EscapeXmlText(PlainWordText(field, i, z - 1, kWordTextMax)) + "</字><文號>" + year +
         serial + "</文號></" + name + ">";
  next = p + 1;
  return true;
}

/// One element per number that starts within first..last; separators between numbers are
/// passed over.
bool WriteNumbers(BaseFileIO& file, LinkTextStream& field, LinkTextStream& copy, std::int32_t first,
                  std::int32_t last, int type, bool (*isSeparator)(int)) {
  for (std::int32_t i = first; i <= last;) {
    if (isSeparator(copy.GetWord(i)->GetCode())) {
      ++i;
      continue;
    }
    std::string line;
    if (!NumberElement(field, copy, i, type, line, i) || !file.WriteLine(line.c_str())) {
      return false;
    }
  }
  return true;
}

bool IsFieldLineEnd(int code) { return code == BaseWord::kLineEnd || code == BaseWord::kPageBreak; }
bool IsNoSeparator(int) { return false; }

}  // namespace

bool WriteXmlDocNumber(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                       const char* /*parentPath*/, const char* name, const char* key) {
  const std::string element = XmlElementName(name).name;
  if (FindXmlForm(dtd, element.c_str()) == nullptr) return false;
  LinkTextStream* field = FindMappedField(document, key, element);
  if (field == nullptr) return true;
  std::unique_ptr<LinkTextStream> copy = CopyFieldWords(*field);
  if (copy == nullptr) return false;
  MakeDigitsFull(*copy);
  return WriteNumbers(file, *field, *copy, 0, copy->GetCount() - 1, kXmlIssueNumber,
                      &IsFieldLineEnd);
}

bool WriteXmlNumberLine(QELFileData& /*document*/, BaseFileIO& file, LinkTextStream* field,
                        int line, int numberType) {
  if (field == nullptr || numberType < kXmlIssueNumber || numberType > kXmlIncomingNumber) {
    return false;
  }
  std::int32_t first = 0, last = -1;
  if (!FindFieldLine(field, line, first, last, IsNumberLineEnd) || last - first + 1 <= 3) {
    const char* name = kNumberElements[numberType];
    const std::string empty =
        std::string("<") + name + "><字></字><文號><流水號></流水號></文號></" + name + ">";
    return file.WriteLine(empty.c_str());
  }
  std::unique_ptr<LinkTextStream> copy = CopyFieldWords(*field);
  if (copy == nullptr) return false;
  MakeDigitsFull(*copy);
  return WriteNumbers(file, *field, *copy, first, last, numberType, &IsNoSeparator);
}
