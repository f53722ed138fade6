// The lines of the transfer-information list: the document's fields, attachments, exchange
// attributes and the recipient sections; and the recipient records behind them.
#include <array>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/ExchangeFieldNames.h"
#include "shell/DispatchDataUpload.h"
#include "shell/FieldItems.h"
#include "shell/SplitBracketSuffix.h"
#include "shell/TransferLines.h"

namespace {

constexpr std::size_t kLineBytes = 79;
constexpr std::size_t kSubjectBytes = 1023;
constexpr std::size_t kItemBytes = 255;

/// The fields of the main recipients: the 正本 ones under both their names, then those of
/// a meeting.
const FieldNames& MainFields() {
  static const FieldNames fields = [] {
    FieldNames made = ExchangeFieldNames(ExchangeField::kPrincipal);
    made.insert(made.end(), {"主持人", "聯絡人", "出席單位", "列席單位"});
    return made;
  }();
  return fields;
}

/// The fields that name recipients, the receiver first, then those of the main recipients,
/// then those of copies.
struct RecipientFieldList {
  FieldNames fields;
  std::size_t lastMainField = 0;  ///< fields up to this index name main recipients
};

const RecipientFieldList& RecipientFields() {
  static const RecipientFieldList list = [] {
    RecipientFieldList made;
    made.fields.push_back("受文機關");
    made.fields.insert(made.fields.end(), MainFields().begin(), MainFields().end());
    made.lastMainField = made.fields.size() - 1;
    const FieldNames& copies = ExchangeFieldNames(ExchangeField::kCopies);
    made.fields.insert(made.fields.end(), copies.begin(), copies.end());
    made.fields.insert(made.fields.end(), {"抄件", "存卷"});
    return made;
  }();
  return list;
}

struct Section {
  const char* header;
  std::vector<const char*> fields;
  bool always;  ///< the header stands even without a line
  bool main;
};

const std::array<Section, 4>& Sections() {
  static const std::array<Section, 4> sections = {{
      {"正本：", MainFields(), true, true},
      {"副本：", ExchangeFieldNames(ExchangeField::kCopies), true, false},
      {"抄件：", {"抄件"}, false, false},
      {"存卷：", {"存卷"}, false, false},
  }};
  return sections;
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

std::string SubjectLine(QELFileData& document) {
  std::string subject;
  TransferFirstLine(document, {"開會事由", "主旨", "本文"}, kSubjectBytes, subject);
  const std::string lead = "主旨：";
  if (subject.rfind(lead, 0) == 0) subject.erase(0, lead.size());
  return subject;
}

}  // namespace

std::vector<RecipientRecord> DispatchDataUpload::CollectRecipients(QELFileData& document,
                                                                   bool skipReceiver) {
  std::vector<RecipientRecord> records;
  RecipientDirectory* directory = GetRecipientDirectory();
  const RecipientFieldList& list = RecipientFields();
  for (std::size_t index = skipReceiver ? 1 : 0; index < list.fields.size(); ++index) {
    LinkTextStream* field = TransferField(document, list.fields[index]);
    for (const std::string& item : RecipientFieldItems(field, kItemBytes)) {
      for (const std::string& name : ExpandItem(item)) {
        RecipientRecord record;
        record.copy = index > list.lastMainField;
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
  TransferFirstLine(document, {"公文文別", "文別"}, kLineBytes, text);
  lines.push_back(text);
  TransferFirstLine(document, {"發文密等", "密等"}, kLineBytes, text);
  lines.push_back(text);
  TransferFirstLine(document, {"發文速別", "速別"}, kLineBytes, text);
  lines.push_back(text);
  bool readable = true;
  const std::string date = TransferDateLine(document, {"發文日期", "日期"}, readable);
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
    lines.push_back(lead + FieldJoinedLines(TransferField(document, name), kLineBytes));
  TransferExchangeForm form;
  form.padPaperAndFax = true;
  TransferExchangeLines(document.GetExchangeSettings(), form, lines);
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
      LinkTextStream* field = TransferField(document, name);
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
