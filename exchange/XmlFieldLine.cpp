// The lines of a form field: found between frame and page breaks, written as element text or
// read as plain text.
#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlText.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

bool SeparatesLines(int code) {
  return code == BaseWord::kFrameBreak || code == BaseWord::kPageBreak;
}

// Block ends and line ends inside a line are no text of it.
bool IsLineText(int code) { return code != BaseWord::kBlockEnd && code != BaseWord::kLineEnd; }

}  // namespace

bool FindFieldLine(BaseTextStream* field, int line, std::int32_t& first, std::int32_t& last,
                   bool (*separates)(int code)) {
  if (field == nullptr || line < 0) return false;
  if (separates == nullptr) separates = SeparatesLines;
  const std::int32_t count = field->GetCount();
  std::int32_t start = 0;
  for (int n = 0;; ++n) {
    std::int32_t end = start;
    while (end < count && !separates(field->GetWord(end)->GetCode())) ++end;
    if (n == line) {
      first = start;
      last = end - 1;
      return true;
    }
    // The last line has no separator after it, so reaching the end here means the requested line
    // does not exist.
    if (end >= count) return false;
    start = end + 1;
  }
}

bool WriteFieldLine(QELFileData& document, BaseFileIO& file, LinkTextStream* field, int line,
                    bool write) {
  std::int32_t first = 0;
  std::int32_t last = -1;
  const bool found = FindFieldLine(field, line, first, last);
  // A missing field or line counts as success when writing, so the caller's element stays empty
  // and the export goes on.
  if (write) return !found || WriteXmlText(document, file, field, first, last);
  if (!found) return false;
  for (std::int32_t i = first; i <= last; ++i) {
    if (IsLineText(field->GetWord(i)->GetCode())) return true;
  }
  return false;
}

std::string FieldRangeText(BaseTextStream& field, std::int32_t first, std::int32_t last) {
  std::string text;
  // The range is clamped to the field; an empty line (last < first) skips the loop and gives an
  // empty text.
  if (first < 0) first = 0;
  if (last >= field.GetCount()) last = field.GetCount() - 1;
  for (std::int32_t i = first; i <= last; ++i) {
    const int code = field.GetWord(i)->GetCode();
    // Control codes and objects are no characters; a single byte above ASCII starts none.
    if (code < 32 || (code >= 128 && code < BaseWord::kFirstDoubleByte)) continue;
    // A double-byte code holds its lead byte in the high half: 0xA440 gives the bytes A4, 40.
    if (code >= 256) text += static_cast<char>((code >> 8) & 0xFF);
    text += static_cast<char>(code & 0xFF);
  }
  return text;
}

void GetFieldLineText(QELFileData& /*document*/, LinkTextStream* field, int line,
                      std::string& text) {
  text.clear();
  std::int32_t first = 0;
  std::int32_t last = -1;
  if (FindFieldLine(field, line, first, last)) text = FieldRangeText(*field, first, last);
}

bool WriteXmlLineElement(QELFileData& document, BaseFileIO& file, const char* opening,
                         const char* closing, const char* fieldName, int line) {
  // The && chain stops at the first failed write, so the closing is not attempted after it.
  // XmlField counts the field as carried even when it lacks this line.
  return WriteXmlBytes(file, opening) &&
         WriteFieldLine(document, file, XmlField(document, fieldName), line, true) &&
         file.WriteLine(closing);
}
