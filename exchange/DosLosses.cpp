#include "exchange/DosLosses.h"

namespace {

void Count(std::vector<std::pair<std::string, int>>& counts, const std::string& field, int n) {
  for (auto& [name, count] : counts) {
    if (name == field) {
      count += n;
      return;
    }
  }
  counts.emplace_back(field, n);
}

}  // namespace

void DosLosses::NoteTextCode(const std::string& field) { Count(textCodes, field, 1); }

void DosLosses::NoteNameCodes(const std::string& kept, int codes) { Count(nameCodes, kept, codes); }

void DosLosses::NoteUnnamedField() { ++unnamed; }

std::string DosLosses::Notice() const {
  if (IsEmpty()) return {};
  std::string items;
  const auto add = [&items](const std::string& item) {
    items += (items.empty() ? "" : "；") + item;
  };
  for (const auto& [name, count] : nameCodes)
    add("欄位 " + name + " 的名稱中 " + std::to_string(count) + " 個（欄位及其文字已讀入）");
  for (const auto& [name, count] : textCodes)
    add("欄位 " + name + " 的文字中 " + std::to_string(count) + " 個");
  if (unnamed > 0)
    add(std::to_string(unnamed) + " 個欄位的名稱全無可讀的字元，這些欄位及其文字未讀入");
  return "注意: DOS版文案卷中有不是 Big5 字元的碼，未讀入：" + items;
}
