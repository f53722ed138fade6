// The lines of the transfer-information list: the document's fields, attachments, exchange
// attributes and the recipient sections; and the recipient records behind them.
#include <array>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "shell/DispatchDataUpload.h"
#include "shell/FieldItems.h"
#include "shell/SplitBracketSuffix.h"

namespace {

constexpr std::size_t kLineBytes = 79;
constexpr std::size_t kSubjectBytes = 1023;
constexpr std::size_t kItemBytes = 255;
/// The Gregorian year, two-digit month and day: "%d/%c%c/%c%c".
constexpr int kSlashDate = 12;

constexpr std::array<const char*, 11> kRecipientFields = {
    "受文機關", "正本", "行文單位正本", "主持人", "聯絡人", "出席單位",
    "列席單位", "副本", "行文單位副本", "抄件",   "存卷"};
/// Fields up to this index name main recipients, those after it copies.
constexpr std::size_t kLastMainField = 6;

struct Section {
  const char* header;
  std::vector<const char*> fields;
  bool always;  ///< the header stands even without a line
  bool main;
};

const std::array<Section, 4>& Sections() {
  static const std::array<Section, 4> sections = {{
      {"正本：", {"正本", "行文單位正本", "主持人", "聯絡人", "出席單位", "列席單位"}, true, true},
      {"副本：", {"副本", "行文單位副本"}, true, false},
      {"抄件：", {"抄件"}, false, false},
      {"存卷：", {"存卷"}, false, false},
  }};
  return sections;
}

LinkTextStream* Field(QELFileData& document, const char* name) {
  LinkTextStream* field = document.FindField(name);
  if (field != nullptr) document.PullEmbeddedStream(field);
  return field;
}

/// The first line of the first of the fields that exists; whether one did.
bool FirstLineOf(QELFileData& document, std::initializer_list<const char*> names,
                 std::size_t maxBytes, std::string& out) {
  for (const char* name : names) {
    if (LinkTextStream* field = Field(document, name)) {
      out = FieldFirstRun(field, maxBytes);
      return true;
    }
  }
  out.clear();
  return false;
}

/// The names an item stands for: a group's names, else the item itself.
std::vector<std::string> ExpandItem(const std::string& item) {
  std::string name = item;
  std::string bracket;
  SplitBracketSuffix(name, bracket);
  std::vector<std::string> names;
  if (RecipientDirectory* directory = GetRecipientDirectory())
    names = directory->ExpandGroup(name, bracket);
  if (names.size() <= 1) names = {item};
  return names;
}

std::string WithoutBracket(std::string name) {
  std::string bracket;
  SplitBracketSuffix(name, bracket);
  return name;
}

const RecipientRecord* FindRecord(const std::vector<RecipientRecord>& records,
                                  const std::string& name, bool bothForms) {
  const auto find = [&](const std::string& text) -> const RecipientRecord* {
    for (const RecipientRecord& record : records)
      if (record.listedName == text) return &record;
    for (const RecipientRecord& record : records)
      if (record.resolvedName == text) return &record;
    return nullptr;
  };
  const RecipientRecord* record = find(WithoutBracket(name));
  return record == nullptr && bothForms ? find(name) : record;
}

const char* MethodPrefix(const RecipientRecord* record, int category) {
  if (category == 1) return "紙本：";
  if (category == 2) return "傳真：";
  if (record == nullptr) return "紙本：";
  switch (record->transferMethod) {
    case RecipientRecord::kEmail:
      return "信箱：";
    case RecipientRecord::kFax:
      return "傳真：";
    case RecipientRecord::kPaper:
      return "紙本：";
    default:
      return "交換：";
  }
}

std::string DateLine(QELFileData& document, bool& readable) {
  std::string text;
  char out[64];
  readable = true;
  if (!FirstLineOf(document, {"發文日期", "日期"}, kLineBytes, text)) {
    FormatToday(kSlashDate, out);
    return out;
  }
  int year, month, day;
  ParseDateText(text.c_str(), year, month, day);
  readable = year >= 0 && month >= 1 && day >= 1;
  if (!readable) return {};
  FormatDate(kSlashDate, year, month, day, out);
  return out;
}

std::string SubjectLine(QELFileData& document) {
  std::string subject;
  FirstLineOf(document, {"開會事由", "主旨", "本文"}, kSubjectBytes, subject);
  const std::string lead = "主旨：";
  if (subject.rfind(lead, 0) == 0) subject.erase(0, lead.size());
  return subject;
}

void ExchangeLines(const QELFileData::ExchangeSettings& exchange, std::vector<std::string>& lines) {
  switch (exchange.category) {
    case 1:
      lines.insert(lines.end(), {"電子交換屬性：紙本", "", ""});
      return;
    case 2:
      lines.insert(lines.end(), {"電子交換屬性：傳真", "", ""});
      return;
    case 3:
      break;
    default:
      return;
  }
  lines.push_back("電子交換屬性：電子交換");
  std::string classLine = std::to_string(exchange.exchangeClass + 1);
  if (exchange.exchangeClass == 2) classLine += "," + exchange.deadline;
  lines.push_back(classLine);
  std::string options;
  for (int bit = 0; bit < 5; ++bit)
    if (exchange.services & (1 << bit)) options += static_cast<char>('1' + bit);
  lines.push_back(options);
}

}  // namespace

std::vector<RecipientRecord> DispatchDataUpload::CollectRecipients(QELFileData& document,
                                                                   bool skipReceiver) {
  std::vector<RecipientRecord> records;
  RecipientDirectory* directory = GetRecipientDirectory();
  for (std::size_t index = skipReceiver ? 1 : 0; index < kRecipientFields.size(); ++index) {
    LinkTextStream* field = Field(document, kRecipientFields[index]);
    for (const std::string& item : RecipientFieldItems(field, kItemBytes)) {
      for (const std::string& name : ExpandItem(item)) {
        RecipientRecord record;
        record.copy = index > kLastMainField;
        record.resolvedName = WithoutBracket(name);
        if (directory != nullptr) {
          RecipientRecord known = record;
          if (directory->FillOrganisation(record.resolvedName, known)) {
            record = known;
            record.found = true;
          }
        }
        record.listedName = name;
        records.push_back(std::move(record));
      }
    }
  }
  return records;
}

bool DispatchDataUpload::TransferLines(QELFileData& document,
                                       const std::vector<RecipientRecord>& records,
                                       std::vector<std::string>& lines) {
  std::string text;
  FirstLineOf(document, {"公文文別", "文別"}, kLineBytes, text);
  lines.push_back(text);
  FirstLineOf(document, {"發文密等", "密等"}, kLineBytes, text);
  lines.push_back(text);
  FirstLineOf(document, {"發文速別", "速別"}, kLineBytes, text);
  lines.push_back(text);
  bool readable = true;
  const std::string date = DateLine(document, readable);
  if (!readable) return false;
  lines.push_back(date);
  char word[QELFileData::kIssueWordSize];
  lines.push_back(document.GetIssueWord(word, false));
  char number[QELFileData::kIssueNumberSize];
  document.GetIssueNumber(number);
  lines.push_back(number);
  lines.push_back(SubjectLine(document));
  const std::vector<AdditionalDoc*> attachments = document.GetAttachments().SortedByType();
  lines.push_back(std::to_string(attachments.size()));
  for (const AdditionalDoc* attachment : attachments)
    lines.push_back(PathFileName(attachment->GetFilePath(nullptr)));
  const std::pair<const char*, const char*> notes[] = {{"附件：", "附件說明"},
                                                       {"檔號：", "檔號"},
                                                       {"決行層次：", "發文決行層次"},
                                                       {"落款：", "落款"}};
  for (const auto& [lead, name] : notes)
    lines.push_back(lead + FieldJoinedLines(Field(document, name), kLineBytes));
  ExchangeLines(document.GetExchangeSettings(), lines);
  WriteRecipientLines(document, lines, records, !attachments.empty(),
                      document.GetExchangeSettings().category);
  return true;
}

void DispatchDataUpload::WriteRecipientLines(QELFileData& document, std::vector<std::string>& lines,
                                             const std::vector<RecipientRecord>& records,
                                             bool attachments, int category) {
  const std::string mark = attachments ? "-附" : "-無";
  for (const Section& section : Sections()) {
    if (section.always) lines.push_back(section.header);
    bool written = false;
    bool hasField = false;
    for (const char* name : section.fields) {
      LinkTextStream* field = Field(document, name);
      hasField = hasField || field != nullptr;
      for (const std::string& item : RecipientFieldItems(field, kItemBytes)) {
        if (item.rfind("正本：", 0) == 0 || item.rfind("副本：", 0) == 0) continue;
        for (const std::string& expanded : ExpandItem(item)) {
          const RecipientRecord* record = FindRecord(records, expanded, section.main);
          std::string shown = expanded;
          if (record != nullptr) shown = section.main ? record->listedName : record->resolvedName;
          if (!written && !section.always) lines.push_back(section.header);
          lines.push_back(MethodPrefix(record, category) + shown + mark);
          written = true;
        }
      }
    }
    if (!written && hasField) {
      if (!section.always) lines.push_back(section.header);
      lines.push_back(MethodPrefix(nullptr, category) + mark);
    }
  }
}
