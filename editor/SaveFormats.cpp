/*
 * Keeps one fixed table from which the row list, the lookup by type and the joined filter are all
 * made, so that a row number means the same format in each.
 */
#include "editor/SaveFormats.h"

#include <array>

namespace {

// Several rows share the extension txt or di, so only the type tells them apart.
constexpr std::array<SaveFormat, 11> kFormats{{
    {"公文文案卷 (*.qel)", "公文文案卷 (*.qel)|*.qel", 0, "qel"},
    {"新公文樣版 (*.nod)", "新公文樣版 (*.nod)|*.nod", 10, "nod"},
    {"Zavon公文文字檔 (*.txt)", "Zavon公文文字檔 (*.txt)|*.txt", 1, "txt"},
    {"一般文字檔 (*.txt)", "一般文字檔 (*.txt)|*.txt", 5, "txt"},
    {"PerrowNotes文字檔 (*.txt)", "PerrowNotes文字檔 (*.txt)|*.txt", 6, "txt"},
    {"行政院研考會交換檔 (*.edi)", "研考交換檔 (*.edi)|*.edi", 2, "edi"},
    {"TCA公文管理公開交換檔 (*.ofm)", "TCA公文管理公開交換檔 (*.ofm)|*.ofm", 3, "ofm"},
    {"ZavonSGML交換檔 (*.di)", "ZavonSGML交換檔 (*.di)|*.di", 4, "di"},
    {"凌群SGML交換檔 (*.di)", "凌群SGML交換檔 (*.di)|*.di", 7, "di"},
    {"TolvarSGML交換檔 (*.di)", "TolvarSGML交換檔 (*.di)|*.di", 8, "di"},
    {"研考會XML交換檔 (*.di)", "研考XML交換檔 (*.di)|*.di", 12, "di"},
}};

}  // namespace

std::span<const SaveFormat> SaveFormats() { return kFormats; }

int SaveFormatRow(int type) {
  for (std::size_t row = 0; row < kFormats.size(); ++row)
    if (kFormats[row].type == type) return static_cast<int>(row);
  // Row 0 is also the answer for type 0, so callers cannot tell an unknown type from it.
  return 0;
}

std::string SaveFormatFilter() {
  std::string filter;
  for (const SaveFormat& format : kFormats) {
    if (!filter.empty()) filter += '|';
    filter += format.filterText;
  }
  return filter;
}
