// Search conditions of the document file managers.
#include "shell/ManagerCondition.h"

#include "base/Big5View.h"
#include "base/StringList.h"
#include "docfile/DocCatalogue.h"

const char* const ManagerCondition::kFields[kFieldCount] = {
    "無",     "建立日期", "更新日期", "發文日期", "內部檔名", "關鍵字", "公文文別", "公文性質",
    "發文字", "發文號",   "受文機關", "發文速別", "發文密等", "主旨",   "說明",     "本文"};

namespace {

constexpr int kTypeIndex = 6;
constexpr int kNatureIndex = 7;
constexpr int kSpeedIndex = 11;
constexpr int kClassIndex = 12;

// Conditions answered from the header alone. "內部檔名" is the title, as "文件檔名" is.
constexpr const char* kHeaderFields[] = {"建立日期", "更新日期", "文件檔名", "內部檔名", "關鍵字"};

bool IsBar(const Big5Char& c, const Big5View& view) {
  return !c.IsDoubleByte() && view.Text()[c.offset] == '|';
}

}  // namespace

bool ManagerCondition::IsActive() const {
  return !value.empty() && !field.empty() && field != kFields[0];
}

bool ManagerCondition::NeedsFields() const {
  if (!IsActive()) return false;
  for (const char* name : kHeaderFields)
    if (field == name) return false;
  return true;
}

std::vector<std::string> ManagerCondition::Alternatives() const {
  std::vector<std::string> parts;
  const Big5View view(value);
  std::size_t start = 0;
  bool afterBar = false;  // the previous character was a single '|'
  for (const Big5Char c : view) {
    const bool bar = IsBar(c, view);
    if (bar && afterBar) {
      parts.push_back(value.substr(start, c.offset - 1 - start));
      start = c.offset + 1;
      afterBar = false;
      continue;
    }
    afterBar = bar;
  }
  parts.push_back(value.substr(start));
  return parts;
}

std::vector<std::string> ManagerCondition::ValueList(int index, StringList& keywords) {
  std::vector<std::string> texts;
  switch (index) {
    case kKeywordIndex:
      for (std::int32_t i = 0; i < keywords.GetCount(); ++i) texts.emplace_back(keywords.GetAt(i));
      break;
    case kTypeIndex:
      for (std::int32_t i = 0; i < DocCatalogue::TypeCount(); ++i)
        texts.emplace_back(DocCatalogue::GetType(i));
      break;
    case kNatureIndex:
      for (std::int32_t i = 0; i < DocCatalogue::NatureCount(); ++i)
        texts.emplace_back(DocCatalogue::GetNature(i));
      break;
    case kSpeedIndex:
      texts = {"普通件", "速件", "最速件"};
      break;
    case kClassIndex:
      texts = {"普通", "密", "機密", "極機密", "絕對機密"};
      break;
    default:
      break;
  }
  return texts;
}
