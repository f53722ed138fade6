// The writer of the fixed-record exchange file.
#include "exchange/ExportEDI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DocKindCode.h"
#include "exchange/DtdText.h"
#include "exchange/EdiRecord.h"
#include "exchange/ExchangeFieldNames.h"
#include "exchange/FieldsNotCarried.h"
#include "exchange/LtdIDDatabase.h"
#include "exchange/OrgDirectory.h"
#include "exchange/RecipientNames.h"

namespace {

constexpr std::size_t kCodeWidth = 10;
constexpr std::size_t kNameWidth = 40;
constexpr std::size_t kAttendeeWidth = 22;
constexpr std::size_t kContactWidth = 10;
constexpr std::size_t kReceiverTextChars = 75;
constexpr std::size_t kSubjectWidth = 160;
constexpr std::size_t kExplanationWidth = 70;
constexpr std::size_t kNoteWidth = 100;
constexpr std::size_t kPlaceWidth = 40;
constexpr std::size_t kPhoneWidth = 14;
constexpr std::size_t kAttachmentNoteWidth = 120;
constexpr std::size_t kWordWidth = 16;
constexpr std::size_t kNumberWidth = 37;
constexpr std::size_t kFileNameWidth = 12;
/// Names are split whole: one longer than its room is cut to it, and named.
constexpr std::size_t kWholeName = std::string::npos;
constexpr int kMostAttachments = 99;
constexpr char kMeetingKind = '8';
constexpr int kElectronicExchange = 3;

/// The text of first..last of the field; empty for a null field.
std::string RangeText(LinkTextStream* field, std::int32_t first, std::int32_t last, bool crlf,
                      bool toHorizontal) {
  if (field == nullptr || last < first) return {};
  std::vector<char> buffer(static_cast<std::size_t>(last - first + 1) * 2 + 1);
  field->GetText(buffer.data(), static_cast<std::int32_t>(buffer.size()), crlf, first, last,
                 toHorizontal);
  return buffer.data();
}

std::string WholeText(LinkTextStream* field, bool crlf, bool toHorizontal) {
  return field == nullptr ? std::string()
                          : RangeText(field, 0, field->GetCount() - 1, crlf, toHorizontal);
}

bool Contains(const std::string& text, const char* pattern, int& at) {
  return QELFileData::FindSubstring(text.c_str(), pattern, at);
}

bool Contains(const std::string& text, const char* pattern) {
  int at = 0;
  return Contains(text, pattern, at);
}

/// The index of the text among the entries; `otherwise` when it is none of them.
int IndexIn(const std::string& text, std::initializer_list<const char*> entries, int otherwise) {
  int index = 0;
  for (const char* entry : entries) {
    if (text == entry) return index;
    ++index;
  }
  return otherwise;
}

/// The bytes of the first `count` characters of the text, a CR LF counting as one.
std::size_t CharsLength(std::string_view text, std::size_t count) {
  const Big5View view(text);
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) {
    at = text.compare(at, 2, "\r\n") == 0 ? at + 2 : view.Next(at);
  }
  return at;
}

/// Whether the directory of organisations knows the receiver as one reached by electronic
/// exchange; one it does not know receives paper.
bool ReceivesElectronically(const std::string& name) {
  OrgRecord record;
  return GetOrgDirectory().FindOrgData(name.c_str(), record) &&
         record.transferMethod == OrgRecord::kExchange;
}

class EdiWriter {
 public:
  EdiWriter(QELFileData& document, const char* receiver, int copyKind, bool receiverTexts,
            bool longForm, EdiReceivers required)
      : doc(document),
        receiver(receiver != nullptr ? receiver : ""),
        hasReceiver(receiver != nullptr),
        copyKind(copyKind),
        receiverTexts(receiverTexts),
        longForm(longForm),
        receiversRequired(required == EdiReceivers::kRequired) {}

  /// The records of the document; empty, with the reason in `refusal`, when no receiver is
  /// named.
  std::string Records() {
    OpenDatabase();
    char number[QELFileData::kIssueNumberSize];
    doc.GetIssueNumber10(number);
    issueNumber = number;
    kind = DocKindCode(doc.GetDocType());
    // The kind, the nature and the document number are read by the document itself.
    for (const char* name : {"公文文別", "公文性質", "發文字號"}) Carry(doc.FindField(name));
    bool skip = false;
    skipReceiver = GetSettingBool("ZVQEL", "SkipReceiver", skip) && skip;
    WriteHead();
    WriteReceivers();
    if (kind == kMeetingKind) WriteMeeting();
    if (receiverTexts) WriteReceiverTexts();
    WriteSubject();
    if (longForm && kind != '7') WriteExplanation();
    if (kind == kMeetingKind) WriteAttendees();
    WriteAttachments();
    return refusal.empty() ? out : std::string();
  }

  /// Why the document cannot be written; empty when it can.
  const std::string& Refusal() const { return refusal; }
  /// The fields whose text the records carry, the values the code tables changed and the
  /// texts cut to their room.
  const ExportReport& Report() const { return report; }

 private:
  void OpenDatabase() {
    const char* systemPath = doc.GetSystemPath();
    if (*systemPath == '\0') {
      PostError(ERR_NO_SYSTEM_DIR);
      return;
    }
    char directory[PathSize];
    FirstDirectory(systemPath, directory);
    database = std::make_unique<LtdIDDatabase>(directory);
    if (!database->IsValid()) database.reset();
  }

  /// The organisation code of the name: ten blanks without a database or when not found.
  std::string CodeOf(const std::string& name) {
    char code[LtdIDDatabase::kCodeSize + 1] = {};
    if (database == nullptr || !database->FindCodeByName(name.c_str(), code)) return {};
    return code;
  }

  /// The field is one the records carry, when it holds a text.
  void Carry(const LinkTextStream* field) {
    if (field != nullptr && field->GetCount() > 0) report.carried.emplace_back(field->GetName());
  }

  /// The text of the field, which the records then carry.
  std::string Text(const char* name, bool crlf = false, bool toHorizontal = false) {
    LinkTextStream* field = doc.FindField(name);
    Carry(field);
    return WholeText(field, crlf, toHorizontal);
  }

  /// The text of the first of the field's names that holds one; `name` becomes that name
  /// (the first name when none does), for a refusal to name.
  std::string TextOf(ExchangeField field, const char*& name) {
    const FieldNames& names = ExchangeFieldNames(field);
    name = names.front();
    for (const char* candidate : names) {
      std::string text = Text(candidate);
      if (text.empty()) continue;
      name = candidate;
      return text;
    }
    return {};
  }

  /// The first reason kept: it is the one a clerk mends first.
  void Refuse(std::string text) {
    if (refusal.empty()) refusal = std::move(text);
  }

  /// A text longer than its room is cut to it (EdiRecord::Put): the notice names it.
  void NoteCut(const std::string& text, std::size_t room, const char* field) {
    if (text.size() > room) report.cut.push_back(FieldTooLongText(field, room));
  }

  /// One name of a list, cut to its room; the notice names a name that was longer.
  std::string CutName(const std::string& name, std::size_t room, const char* field) {
    if (name.size() <= room) return name;
    report.cut.push_back(NameTooLongText(field, name, room));
    return CutOnCharacter(name, room);
  }

  /// The code of `text` in its table; a text the table lacks gets the table's first code, as
  /// a reader takes any other code, and the notice names the change.
  char TableCode(const std::string& text, std::initializer_list<const char*> table, char first,
                 const char* field) {
    const int index = IndexIn(text, table, -1);
    if (index >= 0) return static_cast<char>(first + index);
    if (!text.empty()) NoteRecoded(field, text, *table.begin());
    return first;
  }

  void NoteRecoded(const char* field, const std::string& text, const std::string& written) {
    report.recoded.push_back(std::string(field) + "「" + text + "」改為「" + written + "」");
  }

  /// The nature's code, its place in the catalogue's list (nine codes); a nature the list
  /// lacks, or past the ninth, is written as the code a reader takes it by, and named.
  char NatureCode() {
    const int index = std::min(doc.GetNature(), 8);
    const std::string nature = Text("公文性質");
    const std::string coded = DocCatalogue::GetNature(index);
    if (!nature.empty() && nature != coded) NoteRecoded("公文性質", nature, coded);
    return static_cast<char>('1' + index);
  }

  /// The kind code names a type of the catalogue, which a reader gives back: a kind the
  /// catalogue lacks, or one that shares its code with another, comes back as that type.
  void NoteKindRecoded() {
    const std::string type = Text("公文文別");
    const std::string coded = DocCatalogue::GetType(DocTypeOfKindCode(kind));
    if (!type.empty() && type != coded) NoteRecoded("公文文別", type, coded);
  }

  EdiRecord Record(char type, int sequence) { return EdiRecord(type, issueNumber, sequence); }
  void Add(const EdiRecord& record) { out += record.Bytes(); }

  void WriteHead() {
    EdiRecord r = Record('1', 0);
    const char* speedField = nullptr;
    const std::string speed = TextOf(ExchangeField::kSpeed, speedField);
    r.PutChar(17, TableCode(speed, {"普通件", "速件", "最速件"}, '1', speedField));
    r.PutChar(18, TableCode(Text("發文密等"), {"普通", "密", "機密", "極機密", "絕對機密"}, '0',
                            "發文密等"));
    const std::string sender = Text("發文機關");
    if (sender.empty()) {
      r.Put(19, kCodeWidth, doc.GetAgencyCode());
      // The agency stands for the empty field; its name is held blank-padded.
      std::string agency = doc.GetAgencyName();
      agency.erase(agency.find_last_not_of(' ') + 1);
      NoteCut(agency, kNameWidth, "發文機關");
      r.Put(29, kNameWidth, doc.GetAgencyName());
    } else {
      NoteCut(sender, kNameWidth, "發文機關");
      r.Put(19, kCodeWidth, CodeOf(sender));
      r.Put(29, kNameWidth, sender);
    }
    r.PutChar(69, NatureCode());
    r.PutChar(70, kind);
    NoteKindRecoded();
    const std::string date = Text("發文日期");
    if (!date.empty()) {
      char digits[QELFileData::kRocDateSize];
      QELFileData::FormatRocDate(date.c_str(), digits);
      r.Put(71, 6, digits);
    }
    const std::string time = Text("發文時間");
    if (!time.empty()) {
      char digits[QELFileData::kTimeSize];
      QELFileData::FormatTime(time.c_str(), digits);
      r.Put(77, 4, digits);
    }
    if (std::string tooLong = IssueNumberTooLongText(doc); !tooLong.empty())
      report.cut.push_back(std::move(tooLong));
    char word[QELFileData::kIssueWordSize];
    doc.GetIssueWord(word, false);
    r.Put(81, kWordWidth, word);
    const char* noteField = nullptr;
    const std::string note = TextOf(ExchangeField::kAttachmentNote, noteField);
    NoteCut(note, kAttachmentNoteWidth, noteField);
    r.Put(97, kAttachmentNoteWidth, note);
    std::string count = Text("附件數");
    if (!count.empty()) {
      QELFileData::NormalizeNumberText(count, false);
      // Two digits are all the record has room for: a larger count is written as the most
      // they hold, and named.
      int value = std::max(std::atoi(count.c_str()), 0);
      if (value > kMostAttachments) {
        report.cut.push_back(FieldTooLongText("附件數", 2));
        value = kMostAttachments;
      }
      const char digits[3] = {static_cast<char>('0' + value / 10),
                              static_cast<char>('0' + value % 10)};
      r.Put(217, 2, digits);
    }
    char number[QELFileData::kIssueNumberSize];
    doc.GetIssueNumber(number);
    r.Put(219, kNumberWidth, number);
    Add(r);
  }

  /// A field that names receivers, and whether they receive 副本 copies.
  struct ReceiverField {
    const char* name;
    bool copies;
  };

  /// The fields of the receivers in the order they are written.
  std::vector<ReceiverField> ReceiverFields() const {
    std::vector<ReceiverField> fields;
    const auto add = [&fields](ExchangeField field, bool copies) {
      for (const char* name : ExchangeFieldNames(field)) fields.push_back({name, copies});
    };
    if (!skipReceiver) add(ExchangeField::kReceiver, false);
    add(ExchangeField::kPrincipal, false);
    add(ExchangeField::kCopies, true);
    if (kind == kMeetingKind)
      for (const char* name : {"主持人", "聯絡人", "出席單位", "列席單位"})
        fields.push_back({name, false});
    return fields;
  }

  char CopyKindOf(const ReceiverField& field, const std::string& handling) {
    if (hasReceiver) return static_cast<char>('1' + copyKind);
    const bool attendees =
        std::strcmp(field.name, "出席單位") == 0 || std::strcmp(field.name, "列席單位") == 0;
    if (!handling.empty()) {
      if (attendees) return '1';
      return static_cast<char>('1' +
                               IndexIn(handling, {"正本", "副本", "抄本", "影本", "譯本"}, 5));
    }
    return field.copies ? '2' : '1';
  }

  void AddReceiver(const std::string& name, char copy) {
    EdiRecord r = Record('2', receivers++);
    r.PutChar(17, copy);
    r.Put(18, kCodeWidth, CodeOf(name));
    r.Put(28, kNameWidth, name);
    if (!longForm) {
      const bool electronic =
          doc.GetExchangeSettings().category == kElectronicExchange && ReceivesElectronically(name);
      r.PutChar(68, electronic ? 'y' : 'n');
    }
    Add(r);
  }

  void WriteReceivers() {
    const std::vector<ReceiverField> fields = ReceiverFields();
    // The receiver passed in stands for the document's receivers and their copy kind.
    const std::string handling = hasReceiver ? std::string() : Text("收發處理本別");
    if (hasReceiver)
      receiver = CutName(receiver, kNameWidth, ExchangeFieldNames(ExchangeField::kReceiver)[0]);
    std::vector<std::string> written;
    for (const ReceiverField& field : fields) {
      for (const std::string& whole : SplitRecipientNames(doc.FindField(field.name), kWholeName)) {
        if (hasReceiver) {
          AddReceiver(receiver, CopyKindOf(field, handling));
          return;
        }
        Carry(doc.FindField(field.name));
        const std::string name = CutName(whole, kNameWidth, field.name);
        if (std::find(written.begin(), written.end(), name) != written.end()) continue;
        written.push_back(name);
        AddReceiver(name, CopyKindOf(field, handling));
      }
    }
    if (receivers > 0) return;
    // The receiver passed in is named by the caller, whatever the fields hold.
    if (hasReceiver) {
      AddReceiver(receiver, static_cast<char>('1' + copyKind));
    } else if (receiversRequired) {
      FieldNames looked;
      for (const ReceiverField& field : fields) looked.push_back(field.name);
      Refuse(NoReceiverText(looked));
    } else if (kind == kMeetingKind) {
      AddReceiver(receiver, '1');
    }
  }

  void WriteMeeting() {
    EdiRecord r = Record('3', 0);
    const std::string when = Text("開會時間");
    std::string date = Text("開會日期");
    if (date.empty() && Contains(when, "日")) date = when;
    std::string time = when;
    int at = 0;
    if (Contains(time, "日") && Contains(time, "午")) {
      int morning = -1, afternoon = -1;
      if (!Contains(time, "上午", morning)) morning = -1;
      if (!Contains(time, "下午", afternoon)) afternoon = -1;
      at = morning < 0 ? afternoon : afternoon < 0 ? morning : std::min(morning, afternoon);
      if (at > 0) time.erase(0, static_cast<std::size_t>(at));
    }
    if (!date.empty()) {
      char digits[QELFileData::kRocDateSize];
      QELFileData::FormatRocDate(date.c_str(), digits);
      r.Put(17, 6, digits);
    }
    if (!time.empty()) {
      char digits[QELFileData::kTimeSize];
      QELFileData::FormatTime(time.c_str(), digits);
      r.Put(23, 4, digits);
    }
    const std::string place = Text("開會地點");
    NoteCut(place, kPlaceWidth, "開會地點");
    r.Put(27, kPlaceWidth, place);
    PutTwoNames(r, 67, kAttendeeWidth, "主持人");
    PutTwoNames(r, 111, kContactWidth, "聯絡人");
    std::string phone = Text("聯絡電話");
    QELFileData::NormalizeNumberText(phone, false);
    phone.erase(phone.find_last_not_of(' ') + 1);
    NoteCut(phone, kPhoneWidth, "聯絡電話");
    r.Put(131, kPhoneWidth, phone);
    Add(r);
  }

  void PutTwoNames(EdiRecord& r, std::size_t offset, std::size_t width, const char* field) {
    const std::vector<std::string> names = SplitRecipientNames(doc.FindField(field), kWholeName);
    if (!names.empty()) Carry(doc.FindField(field));
    for (std::size_t i = 0; i < names.size() && i < 2; ++i)
      r.Put(offset + i * width, width, CutName(names[i], width, field));
    // The record has room for two names.
    if (names.size() > 2) report.cut.push_back(std::string("欄位 ") + field + " 只寫入前兩個名稱");
  }

  /// The texts of the field's names that hold one, as the receiver texts give them.
  std::vector<std::string> ReceiverTexts(ExchangeField field) {
    std::vector<std::string> texts;
    for (const char* name : ExchangeFieldNames(field))
      if (std::string text = Text(name, true, true); !text.empty()) texts.push_back(text);
    return texts;
  }

  void WriteReceiverTexts() {
    const std::vector<std::string> principal = ReceiverTexts(ExchangeField::kPrincipal);
    const std::vector<std::string> copies = ReceiverTexts(ExchangeField::kCopies);
    if (std::strchr("5ABC8", kind) != nullptr && principal.empty() && copies.empty()) return;
    bool any = false;
    if (!skipReceiver && principal.empty())
      for (const std::string& text : ReceiverTexts(ExchangeField::kReceiver))
        any |= AddReceiverText(text, 1);
    for (const std::string& text : principal) any |= AddReceiverText(text, 1);
    for (const std::string& text : copies) any |= AddReceiverText(text, 2);
    const FieldNames& receiverNames = ExchangeFieldNames(ExchangeField::kReceiver);
    if (!any && FindExchangeField(doc, receiverNames) != nullptr) Add(Record('4', 1));
  }

  bool AddReceiverText(const std::string& text, int sequence) {
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t length = CharsLength(rest, kReceiverTextChars);
      EdiRecord r = Record('4', sequence);
      r.Put(17, 150, rest.substr(0, length));
      Add(r);
      rest.remove_prefix(length);
    }
    return !text.empty();
  }

  /// Records of the text in pieces of up to `width` bytes, at least one.
  void AddPieces(char type, const std::string& text, std::size_t width) {
    std::string_view rest = text;
    int sequence = 0;
    do {
      const std::size_t length = EdiRecord::PieceLength(rest, width);
      EdiRecord r = Record(type, sequence++);
      r.Put(17, width, rest.substr(0, length));
      Add(r);
      rest.remove_prefix(length);
    } while (!rest.empty());
  }

  void WriteSubject() {
    std::int32_t from = 0, to = -1;
    LinkTextStream* field = doc.FindSubjectField(from, to);
    Carry(field);
    AddPieces('5', RangeText(field, from, to, false, true), kSubjectWidth);
  }

  void WriteExplanation() {
    std::int32_t from = 0, to = -1;
    LinkTextStream* field = doc.FindDescriptionField(from, to);
    Carry(field);
    AddPieces('6', RangeText(field, from, to, false, true), kExplanationWidth);
  }

  void WriteAttendees() {
    int sequence = 0;
    for (const auto& [field, mark] : {std::pair{"出席單位", '1'}, std::pair{"列席單位", '2'}}) {
      for (const std::string& name : SplitRecipientNames(doc.FindField(field), kWholeName)) {
        Carry(doc.FindField(field));
        EdiRecord r = Record('7', sequence++);
        r.PutChar(17, mark);
        r.Put(18, kAttendeeWidth, CutName(name, kAttendeeWidth, field));
        Add(r);
      }
    }
    if (sequence == 0 && doc.FindField("出席單位") != nullptr) {
      EdiRecord r = Record('7', 0);
      r.PutChar(17, '1');
      Add(r);
    }
  }

  /// The attachment fields when the document fills them; else its attachments, a record
  /// each with the file's name and what it is; one record of blanks when there are none.
  void WriteAttachments() {
    const std::string names = Text("附件檔名");
    const std::string notes = Text("附件備註");
    AdditionalDocList& attachments = doc.GetAttachments();
    if (!names.empty() || !notes.empty() || attachments.GetCount() == 0) {
      WriteAttachmentFields(names, notes);
      return;
    }
    report.carried.emplace_back(kAttachmentListName);
    for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
      const AdditionalDoc& attachment = *attachments.GetAt(i);
      const std::string name = PathFileName(attachment.GetFilePath(nullptr));
      EdiRecord r = Record('8', i);
      r.Put(17, kFileNameWidth, CutName(name, kFileNameWidth, "附件檔名"));
      r.Put(29, kNoteWidth, attachment.GetDescription());
      Add(r);
    }
  }

  void WriteAttachmentFields(const std::string& names, const std::string& notes) {
    NoteCut(names, kFileNameWidth, "附件檔名");
    std::string_view rest = notes;
    int sequence = 0;
    do {
      const std::size_t length = EdiRecord::PieceLength(rest, kNoteWidth);
      EdiRecord r = Record('8', sequence);
      if (sequence == 0) r.Put(17, kFileNameWidth, names);
      r.Put(29, kNoteWidth, rest.substr(0, length));
      Add(r);
      rest.remove_prefix(length);
      ++sequence;
    } while (!rest.empty());
  }

  QELFileData& doc;
  std::string receiver;
  bool hasReceiver;
  int copyKind;
  bool receiverTexts;
  bool longForm;
  bool receiversRequired;
  std::string refusal;
  ExportReport report;
  std::unique_ptr<LtdIDDatabase> database;
  std::string issueNumber;
  char kind = 'Z';
  bool skipReceiver = false;
  int receivers = 0;
  std::string out;
};

}  // namespace

bool ExportEDI(QELFileData& document, const char* path, const char* receiver, int copyKind,
               bool receiverTexts, bool longForm, EdiReceivers receivers, ExportReport* report) {
  document.PullEmbeddedFields();
  EdiWriter writer(document, receiver, copyKind, receiverTexts, longForm, receivers);
  const std::string records = writer.Records();
  if (!writer.Refusal().empty()) {
    // The refusal is what stops the export; a warning of the code database gives way to it.
    SetErrorText(writer.Refusal().c_str());
    return false;
  }
  if (!ReplaceFileContents(path, records)) return false;
  if (report != nullptr) *report = writer.Report();
  return true;
}
