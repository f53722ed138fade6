// The writer of the open exchange file.
#include "exchange/ExportOFM.h"

#include <string>
#include <utility>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/ReplaceFileContents.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdText.h"
#include "exchange/ExchangeFieldNames.h"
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

/// The text character by character: the second byte of a Big5 character may be the code of
/// "|" and stays as it is.
void AppendEscaped(std::string& out, const std::string& text) {
  const Big5View view(text);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = view.Next(at);
    if (next - at == 1)
      AppendByte(out, text[at]);
    else
      out.append(text, at, next - at);
    at = next;
  }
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

/// The content of the entry's field; a name too long for a name of the file is cut to its
/// room, and `cut` says so.
std::string FieldContent(LinkTextStream& field, const TCAForm& entry,
                         std::vector<std::string>& cut) {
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
    const std::vector<std::string> names = SplitRecipientNames(&field, std::string::npos);
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) out += "|@";
      if (names[i].size() <= TCAForm::kMaxFieldName) {
        AppendEscaped(out, names[i]);
        continue;
      }
      cut.push_back(NameTooLongText(field.GetName(), names[i], TCAForm::kMaxFieldName));
      AppendEscaped(out, CutOnCharacter(names[i], TCAForm::kMaxFieldName));
    }
  } else {
    AppendFieldText(out, field);
  }
  return out;
}

bool IsWritten(const LinkTextStream* field) {
  return field != nullptr && field->GetCount() > 0 && !field->IsImported();
}

/// The field the entry takes its content from: the first of the entry's names (its own
/// first) whose field holds a text the file carries; null when none does.
LinkTextStream* EntryField(QELFileData& document, const TCAForm& entry) {
  if (LinkTextStream* own = document.FindField(entry.GetFieldName()); IsWritten(own)) return own;
  for (const char* name : ExchangeFieldNamesOf(entry.GetFieldName()))
    if (LinkTextStream* field = document.FindField(name); IsWritten(field)) return field;
  return nullptr;
}

/// The names the table's lists of names may be held under, for the refusal of a document
/// that fills none of them.
FieldNames ReceiverNames(LinkList& table) {
  FieldNames names;
  for (Object* object = table.First(); object != nullptr; object = table.Next(object)) {
    const auto& entry = *static_cast<TCAForm*>(object);
    if (!entry.IsMultiValue()) continue;
    for (const char* name : ExchangeFieldNamesOf(entry.GetFieldName())) names.push_back(name);
  }
  return names;
}

}  // namespace

bool WriteOFM(QELFileData& document, BaseFileIO& stream, LinkList& table, ExportReport* report) {
  std::string out = "|#AJ02\r\n";
  ExportReport told;
  bool numberNoted = false;
  bool receivers = false;
  for (Object* object = table.First(); object != nullptr; object = table.Next(object)) {
    const auto& entry = *static_cast<TCAForm*>(object);
    LinkTextStream* field = EntryField(document, entry);
    if (field == nullptr) continue;
    told.carried.emplace_back(field->GetName());
    const bool numberPart =
        entry.GetKind() == TCAForm::kIssueNumber || entry.GetKind() == TCAForm::kIssueWord;
    if (numberPart && !numberNoted) {
      // The document number's parts have rooms of their own, which cut it: said once.
      numberNoted = true;
      if (std::string tooLong = IssueNumberTooLongText(document); !tooLong.empty())
        told.cut.push_back(std::move(tooLong));
    }
    const std::string content = FieldContent(*field, entry, told.cut);
    receivers = receivers || (entry.IsMultiValue() && !content.empty());
    out += "|#";
    out += entry.GetCode();
    out += '1';
    out += content;
    out += "\r\n";
  }
  out += "|%";
  if (const FieldNames names = ReceiverNames(table); !receivers && !names.empty()) {
    SetErrorText(NoReceiverText(names).c_str());
    return false;
  }
  if (!stream.Write(out.data(), static_cast<std::int32_t>(out.size()))) return false;
  if (report != nullptr) *report = std::move(told);
  return true;
}

bool ExportOFM(QELFileData& document, const char* path, ExportReport* report) {
  document.PullEmbeddedFields();
  const std::unique_ptr<LinkList> table = LoadTcaTable(document);
  if (table == nullptr) return false;
  return ReplaceFileContents(
      path, [&](BaseFileIO& stream) { return WriteOFM(document, stream, *table, report); });
}
