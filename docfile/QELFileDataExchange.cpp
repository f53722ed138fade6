// The print-only fields of an electronically exchanged document: the failure list returned by
// the exchange system, the exchange attributes and the note of the attached files; and the
// document's fixed-record export with the default options.
#include <cstring>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/ExchangeHooks.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"

namespace {

constexpr const char* kTitleField = "加印抄本暨發文清單";
constexpr const char* kAttributesField = "加印電子交換屬性";
constexpr const char* kNamesField = "加印電子交換名單";
constexpr const char* kNoteField = "附件說明";
constexpr const char* kNoteOpen = "︵";
constexpr const char* kSeparator = "、";

// The failure list: an 8-byte head, a 5-byte count of which the first three bytes are the
// number, then one 155-byte record per unit.
constexpr int kHeadSize = 8;
constexpr int kFirstService = 3;
constexpr int kCountSize = 5;
constexpr int kCountDigits = 3;
constexpr int kUnitSize = 155;
constexpr int kNameOffset = 1;
constexpr int kNameSize = 60;
constexpr int kExchangeOffset = 61;
constexpr int kProcessedOffset = 62;
constexpr int kAttachmentOffset = 152;
/// The first line of a field that the attributes quote is read into this much room.
constexpr int kFirstLineSize = 256;

/// One unit of the failure list.
struct FailedUnit {
  std::string name;
  bool main = false;         // 正本, else 副本
  bool electronic = false;   // takes part in electronic exchange
  bool failed = false;       // its processing failed: it falls back to paper
  bool attachments = false;  // it receives the attachments
};

bool Append(LinkTextStream& field, const std::string& text) {
  return field.InsertText(text.c_str(), field.GetCount(), false, field.GetDirection(), 0, 0,
                          BaseWord::kNoShadeColor);
}

bool AppendLine(LinkTextStream& field, const std::string& text) {
  return Append(field, text + "\n");
}

std::uint16_t CodeOf(const char* character) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                    static_cast<unsigned char>(character[1]));
}

/// The first line of the main field's text; empty when there is no such field.
std::string FirstLine(QELFileData& doc, const char* name) {
  char text[kFirstLineSize];
  doc.GetFixedText(name, text, sizeof text);
  const char* end = std::strchr(text, '\n');
  return end != nullptr ? std::string(text, static_cast<std::size_t>(end - text)) : text;
}

std::string ClassText(const char* head) {
  switch (head[0]) {
    case '1':
      return "第一類(屬第三者集中交換)";
    case '2':
      return "第二類(屬點對點直接電子交換者)";
    case '3':
      break;
    default:
      return {};
  }
  std::string text;
  switch (head[1]) {
    case '1':
      text = "第三類(登載本部對外電子公佈欄)";
      break;
    case '2':
      text = "第三類(登載本部對內電子公佈欄)";
      break;
    case '3':
      text = "第三類(逕以電子郵遞)";
      break;
    default:
      break;
  }
  if (head[2] == '1') text += "(以OA系統通知本部所有同仁)";
  return text;
}

/// The names of the service codes of the head, in their order, separated by "、".
std::string ServiceNames(const char* head) {
  static const char* const kNames[] = {"1.通信紀錄儲存", "2.電子信封加密", "3.機關群組管理",
                                       "4.怠慢處理", "5.存證"};
  std::string text;
  for (int i = kFirstService; i < kHeadSize; ++i) {
    if (head[i] < '1' || head[i] > '5') continue;
    if (!text.empty()) text += kSeparator;
    text += kNames[head[i] - '1'];
  }
  return text;
}

/// The head's lines of the attributes field.
bool AppendHeadLines(LinkTextStream& field, const char* head) {
  char today[DateTextSize];
  FormatToday(0, today);
  return AppendLine(field, "電子交換機制類別：" + ClassText(head)) &&
         AppendLine(field, "電子認證加值服務項目：" + ServiceNames(head)) &&
         AppendLine(field, "失敗原因：傳送失敗") &&
         AppendLine(field, std::string("處理日期：") + today);
}

/// The number in the first three bytes of the count record: blanks, digits, blanks. -1 when
/// they are all blanks, -2 when they hold anything else.
int UnitCount(const char* record) {
  int i = 0;
  while (i < kCountDigits && record[i] == ' ') ++i;
  if (i == kCountDigits) return -1;
  int count = 0;
  for (; i < kCountDigits && IsDigit(record[i]); ++i) count = count * 10 + (record[i] - '0');
  while (i < kCountDigits && record[i] == ' ') ++i;
  return i == kCountDigits ? count : -2;
}

FailedUnit ReadUnit(const char* record) {
  FailedUnit unit;
  const char* name = record + kNameOffset;
  std::size_t length = strnlen(name, kNameSize);
  while (length > 0 && name[length - 1] == ' ') --length;
  unit.name.assign(name, length);
  unit.main = record[0] == '1';
  unit.electronic = record[kExchangeOffset] == 'Y';
  unit.failed = record[kProcessedOffset] != ' ';
  unit.attachments = record[kAttachmentOffset] == 'Y';
  return unit;
}

/// The next record whole; false, with nothing read and no error posted, when the file holds
/// fewer bytes.
bool ReadRecord(BaseFileIO& file, char* record, std::int32_t size) {
  return file.GetSize() - file.Tell() >= size && file.Read(record, size) == size;
}

/// Reads the head (its lines go to the attributes field), the count and the units. False with
/// the message to show when the file ends early or the count is blank, or when the field
/// cannot take the lines (no message: the error is pending).
bool ReadFailureList(BaseFileIO& file, LinkTextStream& attributes, std::vector<FailedUnit>& units,
                     std::string& message) {
  char head[kHeadSize];
  if (!ReadRecord(file, head, kHeadSize)) {
    message = "失敗清單資料無法讀取";
    return false;
  }
  if (!AppendHeadLines(attributes, head)) return false;
  char countRecord[kCountSize];
  const int count = ReadRecord(file, countRecord, kCountSize) ? UnitCount(countRecord) : -2;
  if (count < 0) {
    message = count == -1 ? "單位數目不可為空白" : "單位數目無法讀取";
    return false;
  }
  for (int i = 0; i < count; ++i) {
    char record[kUnitSize];
    if (!ReadRecord(file, record, kUnitSize)) {
      message = "單位內容無法讀取";
      return false;
    }
    units.push_back(ReadUnit(record));
  }
  return true;
}

/// The units of one list joined by "、": main or copy recipients, inside or outside electronic
/// exchange. Inside, the units whose processing failed are left out; outside, they stand in
/// parentheses.
std::string UnitList(const std::vector<FailedUnit>& units, bool main, bool electronic) {
  std::string text;
  for (const FailedUnit& unit : units) {
    if (unit.main != main || unit.electronic != electronic || (electronic && unit.failed)) continue;
    if (!text.empty()) text += kSeparator;
    if (unit.attachments) text += "＊";
    text += unit.failed ? "(" + unit.name + ")" : unit.name;
  }
  return text;
}

/// A line that starts a list of names, its paragraph indented so that the names wrap under
/// themselves.
bool AppendListLine(LinkTextStream& field, const std::string& text) {
  const std::int32_t start = field.GetCount();
  if (!AppendLine(field, text)) return false;
  field.SetParagraphIndents(start, 1, 4, 0);
  return true;
}

bool WriteRecipients(LinkTextStream& field, const std::vector<FailedUnit>& units) {
  field.Clear();
  return AppendLine(field, "發文清單") && AppendLine(field, "電子交換受文單位(＊者表示有附件)") &&
         AppendListLine(field, "正本：" + UnitList(units, true, true)) &&
         AppendListLine(field, "副本：" + UnitList(units, false, true)) &&
         AppendLine(field,
                    "非電子交換受文單位(＊者表示有附件，括號( )者表示處理失敗改紙本之受文單位)") &&
         AppendListLine(field, "正本：" + UnitList(units, true, false)) &&
         AppendListLine(field, "副本：" + UnitList(units, false, false));
}

std::string AttributesText(const QELFileData::ExchangeSettings& exchange, bool listHeading) {
  std::string text = listHeading ? "發文清單\n" : "本文卷處理方式：\n適用電子交換：";
  text += "\n一、電子交換機制類別：";
  switch (exchange.exchangeClass) {
    case 0:
      text += "第一類︵屬第三者集中交換︶";
      break;
    case 1:
      text += "第二類︵屬點對點直接電子交換者︶";
      break;
    case 2:
      text += "第三類︵登載於電子公布欄者，登載期限至：" + exchange.deadline + "︶";
      break;
    default:
      break;
  }
  text += "\n二、電子認證加值服務：";
  if ((exchange.services & QELFileData::kEnvelopeEncryption) != 0) text += "電子信封加密";
  return text + "\n";
}

std::string NamePart(const char* path) {
  char name[PathSize];
  DepartPathFilename(path, nullptr, name);
  return name;
}

}  // namespace

bool QELFileData::ImportFailureList(const char* path) {
  PullEmbeddedFields();
  File file(path);
  if (!file.Open("r")) return false;
  RebindPapers();
  LinkTextStream* title = GetMainField(kTitleField);
  LinkTextStream* attributes = GetMainField(kAttributesField);
  bool read = false;
  std::string message;
  std::vector<FailedUnit> units;
  if (title != nullptr && attributes != nullptr) {
    title->Clear();
    attributes->Clear();
    read = AppendLine(*title, "公文電子交換失敗處理發文清單") &&
           AppendLine(*attributes, "失敗處理發文清單") &&
           AppendLine(*attributes, "分層負責決行層級：" + FirstLine(*this, "發文決行層次")) &&
           AppendLine(*attributes, "落款：" + FirstLine(*this, "落款")) &&
           ReadFailureList(file, *attributes, units, message);
  }
  const bool closed = file.Close();
  if (!message.empty()) WarningBox(message.c_str());
  if (read && closed) {
    LinkTextStream* names = GetMainField(kNamesField);
    read = names != nullptr && WriteRecipients(*names, units);
  }
  const bool pushed = PushEmbeddedFields();
  return read && closed && pushed;
}

void QELFileData::PushAndLayoutPrintField(LinkTextStream& field) {
  static_cast<void>(PushEmbeddedStream(&field));
  LinkTextStream* host = HostOf(&field);
  (host != nullptr ? host : &field)->LayoutAll(fontTable.get());
}

int QELFileData::PrintExchangeAttributes(bool listHeading, bool withNote) {
  if (exchange.category != 3 || exchangePrinted) return 0;
  exchangePrinted = true;
  attachmentNote = withNote ? 1 : 0;
  if (LinkTextStream* field = mainFields.Find(kAttributesField)) {
    field->Clear();
    if (Append(*field, AttributesText(exchange, listHeading))) PushAndLayoutPrintField(*field);
  }
  if (withNote) AppendAttachmentNote();
  return 1;
}

void QELFileData::AppendAttachmentNote() {
  LinkTextStream* field = mainFields.Find(kNoteField);
  if (field == nullptr || attachments.GetCount() == 0) return;
  PullEmbeddedStream(field);
  std::string note = kNoteOpen;
  for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
    if (i > 0) note += kSeparator;
    note += NamePart(attachments.GetAt(i)->GetFilePath(nullptr));
  }
  note += "︶";
  const std::int32_t start = field->GetCount();
  if (!Append(*field, note)) return;
  field->ConvertRange(kLettersToFull, start, field->GetCount() - 1);
  attachmentNoteStart = start;
  PushAndLayoutPrintField(*field);
}

void QELFileData::ClearExchangePrintFields() {
  if (!exchangePrinted) return;
  exchangePrinted = false;
  for (const char* name : {kAttributesField, kNamesField}) {
    if (LinkTextStream* field = mainFields.Find(name)) {
      field->Clear();
      PushAndLayoutPrintField(*field);
    }
  }
  if (attachmentNote != 0) RemoveAttachmentNote();
  attachmentNote = 0;
}

void QELFileData::RemoveAttachmentNote() {
  const std::int32_t start = attachmentNoteStart;
  attachmentNoteStart = -1;
  LinkTextStream* field = mainFields.Find(kNoteField);
  if (field == nullptr || start < 0) return;
  PullEmbeddedStream(field);
  // Only the words the note put there, which begin with its opening bracket.
  if (start >= field->GetCount() || field->GetWord(start)->GetCode() != CodeOf(kNoteOpen)) return;
  field->DeleteRange(start, field->GetCount() - 1);
  PushAndLayoutPrintField(*field);
}

bool QELFileData::ExportEdi(const char* path) { return RunExportEdi(*this, path); }
