// The writer of the open exchange file.
#include "exchange/ExportOFM.h"

#include <string>

#include "base/BaseFileIO.h"
#include "base/ReplaceFileContents.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/RecipientNames.h"
#include "exchange/TCAForm.h"
#include "text/BaseWord.h"
#include "text/FrameTextWord.h"

namespace {

/// The full-width vertical bar that stands for a "|" of the text.
constexpr const char* kWideBar = "｜";

/// A byte of the text: "|" ends a field and has no escape, so it goes out full-width.
void AppendByte(std::string& out, char byte) {
  if (byte == '|')
    out += kWideBar;
  else
    out += byte;
}

void AppendEscaped(std::string& out, const std::string& text) {
  for (const char byte : text) AppendByte(out, byte);
}

/// Every character of the field with the escapes. Objects and markers (256 to 1023), words
/// of the layout, control codes and lone bytes above 127 (no Big5 character) are left out.
void AppendFieldText(std::string& out, LinkTextStream& field) {
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const BaseWord* word = field.GetWord(i);
    if (word == nullptr) continue;
    const auto* frameWord = dynamic_cast<const FrameTextWord*>(word);
    if (frameWord != nullptr && frameWord->HasMark(FrameTextWord::kGenerated)) continue;
    if (frameWord != nullptr && frameWord->HasMark(FrameTextWord::kBlockStart)) out += "|<";
    const int code = word->GetCode();
    if (code == BaseWord::kBlockEnd) {
      out += "|>";
    } else if (code == BaseWord::kLineEnd) {
      out += "|&";
    } else if (code >= BaseWord::kFirstDoubleByte) {
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    } else if (code >= 32 && code < 128) {
      AppendByte(out, static_cast<char>(code));
    }
  }
}

std::string FieldContent(LinkTextStream& field, const TCAForm& entry) {
  std::string out;
  if (entry.GetKind() == TCAForm::kIssueNumber) {
    char number[QELFileData::kIssueNumberSize];
    QELFileData::ParseIssueNumber(&field, number);
    AppendEscaped(out, number);
  } else if (entry.GetKind() == TCAForm::kIssueWord) {
    char word[QELFileData::kIssueWordSize];
    QELFileData::ParseIssueWord(&field, word, true);
    AppendEscaped(out, word);
  } else if (entry.IsMultiValue()) {
    const std::vector<std::string> names = SplitRecipientNames(&field, TCAForm::kMaxFieldName);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) out += "|@";
      AppendEscaped(out, names[i]);
    }
  } else {
    AppendFieldText(out, field);
  }
  return out;
}

}  // namespace

bool WriteOFM(QELFileData& document, BaseFileIO& stream, LinkList& table) {
  std::string out = "|#AJ02\r\n";
  for (Object* object = table.First(); object != nullptr; object = table.Next(object)) {
    const auto& entry = *static_cast<TCAForm*>(object);
    LinkTextStream* field = document.FindField(entry.GetFieldName());
    if (field == nullptr || field->GetCount() == 0 || field->IsImported()) continue;
    out += "|#";
    out += entry.GetCode();
    out += '1';
    out += FieldContent(*field, entry);
    out += "\r\n";
  }
  out += "|%";
  return stream.Write(out.data(), static_cast<std::int32_t>(out.size()));
}

bool ExportOFM(QELFileData& document, const char* path) {
  document.PullEmbeddedFields();
  const std::unique_ptr<LinkList> table = LoadTcaTable(document);
  if (table == nullptr) return false;
  return ReplaceFileContents(
      path, [&](BaseFileIO& stream) { return WriteOFM(document, stream, *table); });
}
