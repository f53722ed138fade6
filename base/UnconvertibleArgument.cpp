// The refusal of a name that has no Big5 form.
#include "base/UnconvertibleArgument.h"

#include <cstdio>

#include "base/Error.h"
#include "base/StringList.h"
#include "platform/Big5CommandLine.h"
#include "platform/Environment.h"

namespace {

constexpr char kRefusal[] = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";

}  // namespace

std::string UnconvertibleNameRefusal(std::string_view shown) {
  return kRefusal + std::string(shown);
}

void ShowUnconvertibleNameRefusal(std::string_view shown) {
  WarningBox(UnconvertibleNameRefusal(shown).c_str());
}

bool RefuseUnconvertiblePick(const StringList& unconvertible, const char* picked) {
  if (picked == nullptr || unconvertible.IndexOf(picked) < 0) return false;
  ShowUnconvertibleNameRefusal(picked);
  return true;
}

bool RefuseUnconvertiblePick(const StringList& unconvertible, StringList& picked) {
  for (std::int32_t i = 0; i < picked.GetCount(); ++i) {
    if (RefuseUnconvertiblePick(unconvertible, picked.GetAt(i))) return true;
  }
  return false;
}

std::string UnconvertibleLeftOutNote(int count) {
  if (count <= 0) return {};
  char note[96];
  std::snprintf(note, sizeof note, "有 %d 個檔案的檔名含有 Big5 字集以外的字元，未列出", count);
  return note;
}

std::string UnconvertibleArgumentRefusal(const platform::Big5CommandLine& line) {
  if (line.Unconvertible().empty()) return {};
  return UnconvertibleNameRefusal(line.Unconvertible());
}

bool RefuseUnconvertibleArgument(const platform::Big5CommandLine& line) {
  const std::string refusal = UnconvertibleArgumentRefusal(line);
  if (refusal.empty()) return false;
  WarningBox(refusal.c_str());
  return true;
}

bool PrintUnconvertibleArgumentRefusal(const platform::Big5CommandLine& line) {
  const std::string refusal = UnconvertibleArgumentRefusal(line);
  if (refusal.empty()) return false;
  platform::PrintError(refusal + "\n");
  return true;
}
