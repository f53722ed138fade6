// The built-in paper table.
#include "render/PaperTable.h"

namespace {

struct BuiltinPaper {
  const char* name;
  std::int32_t width;
  std::int32_t height;
};

constexpr BuiltinPaper kPapers[] = {
    {"A4", 2100, 2970},         {"B4", 2570, 3640},     {"小張報表紙", 2000, 2700},
    {"大張報表紙", 3400, 2700}, {"Letter", 2030, 2790}, {"A3", 2970, 4200},
    {"8開", 2700, 3900},        {"16開", 1950, 2700},   {"B5", 1820, 2570},
};

constexpr int kPaperCount = static_cast<int>(sizeof kPapers / sizeof kPapers[0]);

bool IsPaper(int index) { return index >= 0 && index < kPaperCount; }

}  // namespace

int GetBuiltinPaperCount() { return kPaperCount; }

const char* GetBuiltinPaperName(int index) {
  return IsPaper(index) ? kPapers[index].name : nullptr;
}

bool GetPaperSize(int index, std::int32_t& width, std::int32_t& height) {
  if (!IsPaper(index)) return false;
  width = kPapers[index].width;
  height = kPapers[index].height;
  return true;
}
