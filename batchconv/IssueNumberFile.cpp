/*
 * Writes the document's non-empty main fields as plain text, each under its label, and splits the
 * issue number into its word and its number. WriteIssueNumberFile walks the fields inside the
 * callback of ReplaceFileContents; a failed write makes the callback return false, and that ends
 * the walk.
 */
#include "batchconv/IssueNumberFile.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "base/ReplaceFileContents.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "text/BaseWord.h"

namespace {

constexpr const char* kNumberField = "發文字號";

int CodeOf(const char* character) {
  // Joins the two bytes high byte first, the form compared with GetCode: 0xA4 and 0x40 give
  // 0xA440.
  return static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1]);
}

// The word where "字第" starts; -1 when the text has none.
std::int32_t FindIssueMark(LinkTextStream& field) {
  const int first = CodeOf("字");
  const int second = CodeOf("第");
  // Stops one word early because each step also looks at the next word.
  for (std::int32_t i = 0; i + 1 < field.GetCount(); ++i) {
    if (field.GetWord(i)->GetCode() == first && field.GetWord(i + 1)->GetCode() == second) {
      return i;
    }
  }
  return -1;
}

}  // namespace

bool WriteIssueNumberParts(BaseFileIO& file, LinkTextStream& field) {
  const std::int32_t last = field.GetCount() - 1;
  if (std::strcmp(field.GetName(), kNumberField) != 0) {
    return file.WriteLine((std::string(field.GetName()) + "：").c_str()) &&
           field.WritePlainText(file, 0, last);
  }
  const std::int32_t mark = FindIssueMark(field);
  // For "北字第12" the mark is 1: word 0 goes under the first label and the text from word 3 under
  // the second. Without a mark the first label is left out and the whole field counts as the
  // number.
  if (mark >= 0 && !(file.WriteLine("發文字：") && field.WritePlainText(file, 0, mark - 1))) {
    return false;
  }
  return file.WriteLine("發文號：") && field.WritePlainText(file, mark >= 0 ? mark + 2 : 0, last);
}

bool WriteIssueNumberFile(const char* path, QELFileData& document) {
  // Text typed inside a host field belongs to the field embedded there.
  document.PullEmbeddedFields();
  return ReplaceFileContents(path, [&document](BaseFileIO& file) {
    QELTextStreamList& fields = document.GetMainFields();
    for (Object* object = fields.First(); object != nullptr; object = fields.Next(object)) {
      auto* field = static_cast<LinkTextStream*>(object);
      if (field->GetCount() > 0 && !WriteIssueNumberParts(file, *field)) return false;
    }
    return true;
  });
}
