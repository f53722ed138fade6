// The Notes field map: its four lists, the loader with its messages, and the look-up the
// Notes text import and export go through.
#include "text/NotesNames.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "platform/StateReset.h"
#include "text/NotesComposition.h"

namespace {

constexpr const char* kMapFileName = "notes.nam";
// A line of the map holds at most 256 bytes; the buffer also takes its line feed and zero.
constexpr int kLineBuffer = 256 + 2;
constexpr const char* kCommonLine = "\nNotes文字檔轉換格式有問題";
constexpr const char* kNoType = "-1";

// The map: Notes names with their types (decimal text) side by side, document fields with
// their composition strings side by side.
struct NotesMap {
  std::vector<std::string> notesNames;
  std::vector<std::string> notesTypes;
  std::vector<std::string> fieldNames;
  std::vector<std::string> compositions;
  bool loaded = false;
  char separator = kDefaultNotesSeparator;

  void Empty() {
    notesNames.clear();
    notesTypes.clear();
    fieldNames.clear();
    compositions.clear();
    loaded = false;
  }
  bool Consistent() const {
    return notesTypes.size() == notesNames.size() && compositions.size() == fieldNames.size();
  }
};

NotesMap& Map() {
  static NotesMap map;
  return map;
}

[[maybe_unused]] const bool kNotesNamesResetRegistered =
    platform::RegisterStateReset("notes field map", [] { Map() = NotesMap(); });

template <typename List>
std::ptrdiff_t IndexOf(const List& list, std::string_view name) {
  const auto found = std::find(list.begin(), list.end(), name);
  return found == list.end() ? -1 : found - list.begin();
}

// Reads the map's lines into the lists; the first fault ends the reading with its message.
class MapReader {
 public:
  explicit MapReader(NotesMap& map) : map(map) {}

  /// False when the line is faulty; the message is then posted.
  bool Line(std::string_view line) {
    if (line.empty() || line[0] == ' ') return Continuation(line);
    if (line[0] == ';') return true;
    if (line[0] == '[') return TypeLine(line);
    return FieldLine(line);
  }

 private:
  static std::string_view AfterSpaces(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
  }

  static bool Fail(const char* message, std::string_view argument = {}) {
    std::string text = message;
    const std::size_t slot = text.find("%s");
    if (slot != std::string::npos) text.replace(slot, 2, argument);
    PostErrorText((text + kCommonLine).c_str());
    return false;
  }

  bool FieldLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view composition =
        space == std::string_view::npos ? std::string_view() : AfterSpaces(line.substr(space));
    if (composition.empty()) return Fail("找不到資料組合格式字串：%s", name);
    if (IndexOf(map.fieldNames, name) >= 0) return Fail("重複的中文欄位名稱：%s", name);
    map.fieldNames.emplace_back(name);
    map.compositions.emplace_back(composition);
    return AddReferences(composition);
  }

  bool Continuation(std::string_view line) {
    if (map.compositions.empty()) return Fail("沒有中文欄位名稱");
    const std::string_view text = AfterSpaces(line);
    (map.compositions.back() += '\n') += text;
    return AddReferences(text);
  }

  // Every Notes name the text refers to is new: it joins the names with no type yet.
  bool AddReferences(std::string_view text) {
    const NotesComposition composition = NotesComposition::Parse(text);
    // The names before a fault count: a repeated one is reported first.
    for (const std::string& name : composition.names) {
      if (IndexOf(map.notesNames, name) >= 0) return Fail("重複出現的Notes欄位名稱：%s", name);
      map.notesNames.push_back(name);
      map.notesTypes.emplace_back(kNoType);
    }
    switch (composition.fault) {
      case NotesComposition::Fault::kNone:
        return true;
      case NotesComposition::Fault::kNoClosingBracket:
        return Fail("找不到對應的右括號：%s", text);
      case NotesComposition::Fault::kEmptyName:
        return Fail("空的Notes欄位名稱");
      case NotesComposition::Fault::kChineseName:
        return Fail("Notes欄位名稱帶有中文字：%s", composition.faultName);
    }
    return true;
  }

  // "[" name "]", spaces, a decimal value of at most 1.
  bool TypeLine(std::string_view line) {
    const std::size_t close = Big5View(line).FindFirstOf("]", 1);
    if (close == Big5View::npos) return Fail("找不到對應的右括號：%s", line);
    const std::string_view name = line.substr(1, close - 1);
    if (name.empty()) return Fail("空的Notes欄位名稱");
    if (std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; }))
      return Fail("Notes欄位名稱帶有中文字：%s", name);
    const std::ptrdiff_t index = IndexOf(map.notesNames, name);
    if (index < 0) return Fail("未定義的Notes欄位名稱：%s", name);
    const std::string value(AfterSpaces(line.substr(close + 1)));
    if (value.empty()) return Fail("缺少資料處理形態值字串：%s", name);
    // A signed number from the start of the text; text that does not begin with one is 0.
    const long number = std::clamp<long>(std::strtol(value.c_str(), nullptr, 10), INT_MIN, INT_MAX);
    if (number > kNotesNumbers) return Fail("不合法的資料處理形態值：%s", name);
    map.notesTypes[static_cast<std::size_t>(index)] = std::to_string(number);
    return true;
  }

  NotesMap& map;
};

}  // namespace

void InitNotesNames() { Map().Empty(); }

void DoneNotesNames() { Map().Empty(); }

bool LoadNotesNames(const char* directory) {
  NotesMap& map = Map();
  if (map.loaded) return true;
  char path[PathSize];
  if (!JoinPath(directory, kMapFileName, path)) {
    PostError(ERR_OPEN_FILE, path);
    return false;
  }
  File file(path);
  if (!file.Open("r")) return false;
  map.Empty();
  MapReader reader(map);
  bool good = true;
  char line[kLineBuffer];
  while (good && file.ReadLine(line, kLineBuffer, true)) good = reader.Line(line);
  const bool closed = file.Close();
  if (!good || !closed || !map.Consistent()) {
    PostError(ERR_NO_MEMORY);
    map.Empty();
    return false;
  }
  map.loaded = true;
  return true;
}

bool NotesNamesLoaded() { return Map().loaded; }

const char* LookupNotesName(const char* notesName, int& type, std::string& prefix,
                            std::string& suffix, int& position) {
  const NotesMap& map = Map();
  prefix.clear();
  suffix.clear();
  position = 0;
  const std::ptrdiff_t index = IndexOf(map.notesNames, notesName != nullptr ? notesName : "");
  if (index < 0) return nullptr;
  for (std::size_t field = 0; field < map.fieldNames.size(); ++field) {
    const NotesComposition composition = NotesComposition::Parse(map.compositions[field]);
    const std::ptrdiff_t place = IndexOf(composition.names, notesName);
    if (place < 0) continue;
    const auto at = static_cast<std::size_t>(place);
    type = std::atoi(map.notesTypes[static_cast<std::size_t>(index)].c_str());
    position = static_cast<int>(place);
    prefix = composition.literals[at];
    if (at + 1 == composition.names.size()) suffix = composition.literals[at + 1];
    return map.fieldNames[field].c_str();
  }
  return nullptr;
}

const std::string* FindNotesComposition(const char* fieldName) {
  const NotesMap& map = Map();
  const std::ptrdiff_t index = IndexOf(map.fieldNames, fieldName != nullptr ? fieldName : "");
  return index < 0 ? nullptr : &map.compositions[static_cast<std::size_t>(index)];
}

void SetNotesSeparator(int byte) {
  byte &= 0xFF;
  if (byte == 0 || byte == '\n' || byte == '\r' || byte == ' ') return;
  Map().separator = static_cast<char>(byte);
}

char GetNotesSeparator() { return Map().separator; }
