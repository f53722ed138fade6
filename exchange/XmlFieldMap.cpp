#include "exchange/XmlFieldMap.h"

#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "exchange/DtdText.h"
#include "platform/StateReset.h"

namespace {

// Lines longer than this are still read whole; only their start can hold the two tokens.
constexpr std::size_t kLineKeep = 4096;

StringList* gMap = nullptr;

void ResetXmlFieldMap() {
  delete gMap;
  gMap = nullptr;
}

[[maybe_unused]] const bool kXmlFieldMapResetRegistered =
    platform::RegisterStateReset("XML field map", &ResetXmlFieldMap);

// Posts the text in place of the error the stream posted, unless another was pending first.
void PostInPlaceOf(bool wasPending, const char* text) {
  if (wasPending) return;
  SetErrorText(text);
}

[[nodiscard]] bool AddPair(StringList& map, const std::string& line) {
  const std::vector<std::string> tokens = SplitBlankTokens(line);
  if (tokens.empty()) return true;  // an empty key would occur in every text
  const std::string key = CutOnCharacter(tokens[0], XmlFieldTextMax);
  const std::string value = tokens.size() > 1 ? CutOnCharacter(tokens[1], XmlFieldTextMax) : "";
  return map.Add(key.c_str()) && map.Add(value.c_str());
}

}  // namespace

StringList& XmlFieldMap() {
  if (gMap == nullptr) gMap = new StringList();
  return *gMap;
}

bool LoadXmlFieldMap(const char* directory, const char* fileName) {
  StringList& map = XmlFieldMap();
  map.DeleteAll();
  char path[PathSize];
  if (!JoinPath(directory, fileName, path) || !FileExists(path)) {
    PostErrorText("找不到XML格式欄位對照檔");
    return false;
  }
  const bool wasPending = HasError();
  File file(path);
  if (!file.Open("r")) {
    PostInPlaceOf(wasPending, "XML格式欄位對照檔無法使用");
    return false;
  }
  std::string line;
  bool ok = true;
  while (ok && ReadWholeLine(file, line, kLineKeep)) {
    if (line.size() <= 2 || line[0] == ';') continue;
    ok = AddPair(map, line);
  }
  const bool closed = file.Close();
  if (!ok || !closed) {
    map.DeleteAll();
    // Out of memory leaves its own error; a failed read is reported as the unusable file.
    if (ok) PostInPlaceOf(wasPending, "XML格式欄位對照檔無法使用");
    return false;
  }
  return true;
}

bool LookupXmlField(const char* key, std::string& value) {
  StringList& map = XmlFieldMap();
  const std::string_view wanted = key != nullptr ? key : "";
  for (std::int32_t i = 0; i + 1 < map.GetCount(); i += 2) {
    if (wanted == map.GetAt(i)) {
      value = map.GetAt(i + 1);
      return true;
    }
  }
  return false;
}

bool MatchXmlField(const char* text, std::string& value) {
  if (text == nullptr) return false;
  StringList& map = XmlFieldMap();
  for (std::int32_t i = 0; i + 1 < map.GetCount(); i += 2) {
    int position = 0;
    const char* key = map.GetAt(i);
    if (*key != '\0' && FindTextNoCase(text, key, &position)) {
      value = map.GetAt(i + 1);
      return true;
    }
  }
  return false;
}
