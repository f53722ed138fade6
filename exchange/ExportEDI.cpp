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
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DocKindCode.h"
#include "exchange/EdiRecord.h"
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
            bool longForm)
      : doc(document),
        receiver(receiver != nullptr ? receiver : ""),
        hasReceiver(receiver != nullptr),
        copyKind(copyKind),
        receiverTexts(receiverTexts),
        longForm(longForm) {}

  std::string Records() {
    OpenDatabase();
    char number[QELFileData::kIssueNumberSize];
    doc.GetIssueNumber10(number);
    issueNumber = number;
    kind = DocKindCode(doc.GetDocType());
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
    return out;
  }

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

  std::string Text(const char* name, bool crlf = false, bool toHorizontal = false) {
    return WholeText(doc.FindField(name), crlf, toHorizontal);
  }

  EdiRecord Record(char type, int sequence) { return EdiRecord(type, issueNumber, sequence); }
  void Add(const EdiRecord& record) { out += record.Bytes(); }

  void WriteHead() {
    EdiRecord r = Record('1', 0);
    r.PutChar(17,
              static_cast<char>('1' + IndexIn(Text("發文速別"), {"普通件", "速件", "最速件"}, 0)));
    r.PutChar(
        18, static_cast<char>(
                '0' + IndexIn(Text("發文密等"), {"普通", "密", "機密", "極機密", "絕對機密"}, 0)));
    const std::string sender = Text("發文機關");
    if (sender.empty()) {
      r.Put(19, kCodeWidth, doc.GetAgencyCode());
      r.Put(29, kNameWidth, doc.GetAgencyName());
    } else {
      r.Put(19, kCodeWidth, CodeOf(sender));
      r.Put(29, kNameWidth, sender);
    }
    r.PutChar(69, static_cast<char>('1' + std::min(doc.GetNature(), 8)));
    r.PutChar(70, kind);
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
    char word[QELFileData::kIssueWordSize];
    doc.GetIssueWord(word, false);
    r.Put(81, 16, word);
    r.Put(97, 120, Text("附件說明"));
    std::string count = Text("附件數");
    if (!count.empty()) {
      QELFileData::NormalizeNumberText(count, false);
      // Two digits are all the record has room for.
      const int value = std::clamp(std::atoi(count.c_str()), 0, 99);
      const char digits[3] = {static_cast<char>('0' + value / 10),
                              static_cast<char>('0' + value % 10)};
      r.Put(217, 2, digits);
    }
    char number[QELFileData::kIssueNumberSize];
    doc.GetIssueNumber(number);
    r.Put(219, 37, number);
    Add(r);
  }

  char CopyKindOf(const char* field, const std::string& handling) {
    if (hasReceiver) return static_cast<char>('1' + copyKind);
    const bool attendees =
        std::strcmp(field, "出席單位") == 0 || std::strcmp(field, "列席單位") == 0;
    if (!handling.empty()) {
      if (attendees) return '1';
      return static_cast<char>('1' +
                               IndexIn(handling, {"正本", "副本", "抄本", "影本", "譯本"}, 5));
    }
    return std::strcmp(field, "行文單位副本") == 0 ? '2' : '1';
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
    std::vector<const char*> fields = {"受文機關", "行文單位正本", "行文單位副本"};
    if (kind == kMeetingKind)
      fields.insert(fields.end(), {"主持人", "聯絡人", "出席單位", "列席單位"});
    const std::string handling = Text("收發處理本別");
    std::vector<std::string> written;
    for (const char* field : fields) {
      if (skipReceiver && std::strcmp(field, "受文機關") == 0) continue;
      for (const std::string& name : SplitRecipientNames(doc.FindField(field), kNameWidth)) {
        if (hasReceiver) {
          AddReceiver(receiver, CopyKindOf(field, handling));
          return;
        }
        if (std::find(written.begin(), written.end(), name) != written.end()) continue;
        written.push_back(name);
        AddReceiver(name, CopyKindOf(field, handling));
      }
    }
    if (kind == kMeetingKind && receivers == 0)
      AddReceiver(receiver, hasReceiver ? static_cast<char>('1' + copyKind) : '1');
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
    r.Put(27, kNameWidth, Text("開會地點"));
    PutTwoNames(r, 67, kAttendeeWidth, "主持人");
    PutTwoNames(r, 111, kContactWidth, "聯絡人");
    std::string phone = Text("聯絡電話");
    QELFileData::NormalizeNumberText(phone, false);
    r.Put(131, 14, phone);
    Add(r);
  }

  void PutTwoNames(EdiRecord& r, std::size_t offset, std::size_t width, const char* field) {
    const std::vector<std::string> names = SplitRecipientNames(doc.FindField(field), width);
    for (std::size_t i = 0; i < names.size() && i < 2; ++i)
      r.Put(offset + i * width, width, names[i]);
  }

  void WriteReceiverTexts() {
    const std::string original = Text("行文單位正本", true, true);
    const std::string copies = Text("行文單位副本", true, true);
    if (std::strchr("5ABC8", kind) != nullptr && original.empty() && copies.empty()) return;
    bool any = false;
    if (!skipReceiver && original.empty()) any |= AddReceiverText(Text("受文機關", true, true), 1);
    any |= AddReceiverText(original, 1);
    any |= AddReceiverText(copies, 2);
    if (!any && doc.FindField("受文機關") != nullptr) Add(Record('4', 1));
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
    AddPieces('5', RangeText(field, from, to, false, true), kSubjectWidth);
  }

  void WriteExplanation() {
    std::int32_t from = 0, to = -1;
    LinkTextStream* field = doc.FindDescriptionField(from, to);
    AddPieces('6', RangeText(field, from, to, false, true), kExplanationWidth);
  }

  void WriteAttendees() {
    int sequence = 0;
    for (const auto& [field, mark] : {std::pair{"出席單位", '1'}, std::pair{"列席單位", '2'}}) {
      for (const std::string& name : SplitRecipientNames(doc.FindField(field), kAttendeeWidth)) {
        EdiRecord r = Record('7', sequence++);
        r.PutChar(17, mark);
        r.Put(18, kAttendeeWidth, name);
        Add(r);
      }
    }
    if (sequence == 0 && doc.FindField("出席單位") != nullptr) {
      EdiRecord r = Record('7', 0);
      r.PutChar(17, '1');
      Add(r);
    }
  }

  void WriteAttachments() {
    const std::string notes = Text("附件備註");
    std::string_view rest = notes;
    int sequence = 0;
    do {
      const std::size_t length = EdiRecord::PieceLength(rest, kNoteWidth);
      EdiRecord r = Record('8', sequence);
      if (sequence == 0) r.Put(17, 12, Text("附件檔名"));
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
  std::unique_ptr<LtdIDDatabase> database;
  std::string issueNumber;
  char kind = 'Z';
  bool skipReceiver = false;
  int receivers = 0;
  std::string out;
};

}  // namespace

bool ExportEDI(QELFileData& document, const char* path, const char* receiver, int copyKind,
               bool receiverTexts, bool longForm) {
  document.PullEmbeddedFields();
  const std::string records =
      EdiWriter(document, receiver, copyKind, receiverTexts, longForm).Records();
  return ReplaceFileContents(path, records);
}
