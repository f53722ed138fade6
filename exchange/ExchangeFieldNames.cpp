// The names of the exchanged fields.
#include "exchange/ExchangeFieldNames.h"

#include "docfile/QELFileData.h"
#include "exchange/ExportRefusal.h"

std::string JoinFieldNames(const FieldNames& names) {
  return JoinedNames(std::vector<std::string>(names.begin(), names.end()));
}

namespace {

/// The rooms of the document number's parts in the exchange files.
constexpr std::size_t kIssueWordRoom = 16;
constexpr std::size_t kIssueNumberRoom = 37;

/// A count of bytes as the messages give it, as the request items' refusals give it.
std::string ByteCount(std::size_t count) {
  return std::to_string(count) + " 個字元（中文字每字算兩個）";
}

}  // namespace

std::string FieldTooLongText(const char* field, std::size_t room) {
  return std::string("欄位 ") + field + " 的值超過 " + ByteCount(room);
}

std::string NameTooLongText(const char* field, const std::string& name, std::size_t room) {
  return std::string("欄位 ") + field + " 中的「" + name + "」超過 " + ByteCount(room);
}

std::string IssueNumberTooLongText(QELFileData& document) {
  char text[QELFileData::kMaxSetText + 1] = {};
  document.GetFieldText("發文字號", text, sizeof text, false, false);
  int mark = 0;
  if (!QELFileData::FindSubstring(text, "字第", mark)) return {};
  if (static_cast<std::size_t>(mark) > kIssueWordRoom)
    return FieldTooLongText("發文字號", kIssueWordRoom);
  char number[QELFileData::kIssueNumberSize];
  document.GetIssueNumberText(number);
  // The number is cut one byte past the room, where it would no longer fit.
  std::string kept = number;
  kept.erase(kept.find_last_not_of(' ') + 1);
  if (kept.size() > kIssueNumberRoom) return FieldTooLongText("發文字號", kIssueNumberRoom);
  return {};
}

std::string NoReceiverText(const FieldNames& looked) {
  return "找不到受文者（查過的欄位：" + JoinFieldNames(looked) + "）";
}
