// The settings cache: loading the settings file, the accessors, and the write-back.
#include "base/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "base/ProfileFile.h"
#include "base/ProfileLine.h"
#include "base/ProfileLineReader.h"
#include "base/SettingsIndex.h"
#include "base/StringExtras.h"
#include "base/SystemInfoList.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"

namespace {

constexpr std::size_t kNameWidth = 39;
constexpr std::size_t kValueWidth = 255;
constexpr int kNumberSize = 20;  // the typed readers look at 19 bytes of a value
constexpr const char* kDefaultFileName = "zavon.ini";

LinkList* gCache = nullptr;  // SystemInfoLists in file order; null when not loaded
SettingsIndex gIndex;        // finds in gCache
std::string gFileName = kDefaultFileName;
bool gFlushRegistered = false;

[[maybe_unused]] const bool kSettingsResetRegistered =
    platform::RegisterStateReset("settings cache", &ResetSettingsCache);

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, Big5View(text).CutLength(width)));
}

// The Windows directory joined with the file name.
std::string JoinSettingsPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  const bool separated = Big5View(dir).FindLastOf("/\\") == dir.size() - 1;
  return separated ? dir + name : dir + "/" + name;
}

std::string SettingsPath() { return JoinSettingsPath(platform::WindowsDirectory(), gFileName); }

void DiscardCache() {
  gIndex.Clear();
  delete gCache;
  gCache = nullptr;
}

SystemInfoList* AppendSection(const std::string& name) {
  auto* section = new (std::nothrow) SystemInfoList(name);
  if (section == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (!gCache->Append(section)) {
    delete section;
    return nullptr;
  }
  gIndex.AddSection(*section);
  return section;
}

bool AppendEntry(SystemInfoList& section, const std::string& key, const std::string& value,
                 bool changed) {
  auto* entry = new (std::nothrow) SystemInfo(key, value, changed);
  if (entry == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!section.Append(entry)) {
    delete entry;
    return false;
  }
  gIndex.AddEntry(section, *entry);
  return true;
}

// Adds one line of the file to the cache; false when memory ran out.
bool AddLine(std::string_view text, SystemInfoList*& section) {
  const ProfileLine line = ProfileLine::Parse(text);
  if (line.kind == ProfileLine::Kind::kSection) {
    section = AppendSection(Cut(line.name, kNameWidth));
    return section != nullptr;
  }
  if (section == nullptr || line.kind != ProfileLine::Kind::kKey) return true;
  return AppendEntry(*section, Cut(line.name, kNameWidth), Cut(line.value, kValueWidth), false);
}

bool EnsureLoaded() { return gCache != nullptr || LoadSettings(); }

// At exit no one is left to show the error slot: a failed write of the changed settings is
// told on standard error rather than lost without a word.
void FlushAtExit() {
  if (FlushSettings()) return;
  const std::string path = SettingsPath();
  platform::PrintError(HasError() ? GetErrorText() : ErrorMessage(ERR_WRITE, path.c_str()));
  platform::PrintError("\n");
}

// Calls visit(section, entry) for every changed entry, in file order.
template <typename Visit>
void ForEachChanged(Visit visit) {
  for (const ListNode* node = gCache->GetHead(); node != nullptr; node = node->next) {
    const auto* section = static_cast<const SystemInfoList*>(node->object);
    for (const ListNode* item = section->GetHead(); item != nullptr; item = item->next) {
      const auto* entry = static_cast<const SystemInfo*>(item->object);
      if (entry->changed) visit(*section, *entry);
    }
  }
}

// Decimal digits after blanks and a sign, held to the 32-bit range.
std::int32_t ParseLong(const char* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t value = 0;
  for (; IsDigit(*text); ++text) {
    value = value * 10 + (*text - '0');
    if (value > kLimit) value = kLimit;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  return static_cast<std::int32_t>(value == kLimit ? kLimit - 1 : value);
}

bool GetNumber(const char* section, const char* key, std::int32_t& out) {
  char text[kNumberSize];
  if (!GetSetting(section, key, text, kNumberSize)) return false;
  out = ParseLong(text);
  return true;
}

}  // namespace

void SetSettingsFileName(const char* name) {
  static_cast<void>(FlushSettings());  // a failed write has posted its error
  gFileName = name != nullptr && *name != '\0' ? name : kDefaultFileName;
}

bool SettingsFilePath(char* out, int size) {
  if (out == nullptr || size < 1) return false;
  const std::string path = SettingsPath();
  const bool fits = path.size() < static_cast<std::size_t>(size);
  std::memcpy(out, path.data(), fits ? path.size() : 0);
  out[fits ? path.size() : 0] = '\0';
  return fits;
}

bool LoadSettings() {
  if (gCache != nullptr) return true;
  gCache = new (std::nothrow) LinkList(true);
  if (gCache == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // A settings file that does not exist yet (a new installation) is an empty cache, not an
  // error: posting one here would mask the real failure of whatever operation read a setting.
  // One that cannot be read is an empty cache too, with the error of its open.
  ProfileLineReader reader;
  if (!reader.ReadFile(SettingsPath().c_str())) return true;
  SystemInfoList* section = nullptr;
  bool ok = true;
  std::string_view text, end;
  while (ok && reader.Next(text, end)) ok = AddLine(text, section);
  if (!ok) DiscardCache();
  return ok;
}

bool GetSetting(const char* section, const char* key, char* out, int size) {
  if (out == nullptr || size < 1) return false;
  out[0] = '\0';
  const std::string sectionName = Cut(OrEmpty(section), kNameWidth);
  const std::string keyName = Cut(OrEmpty(key), kNameWidth);
  if (!EnsureLoaded()) {
    return ReadProfileString(sectionName.c_str(), keyName.c_str(), "", out, size,
                             SettingsPath().c_str()) > 0;
  }
  const SystemInfo* entry = gIndex.FindEntry(sectionName, keyName);
  if (entry == nullptr) return false;
  const std::size_t length = Big5View(entry->value).CutLength(static_cast<std::size_t>(size - 1));
  std::memcpy(out, entry->value.data(), length);
  out[length] = '\0';
  return length > 0;
}

bool SetSetting(const char* section, const char* key, const char* value) {
  if (section == nullptr || key == nullptr) return false;
  const std::string sectionName = Cut(section, kNameWidth);
  const std::string keyName = Cut(key, kNameWidth);
  const std::string text = Cut(OrEmpty(value), kValueWidth);
  // What is kept must read back from the file as it is, or it would come back as another
  // key or section.
  if (!ProfileLine::IsWritable(sectionName, keyName, text)) return false;
  const bool loaded = EnsureLoaded();
  // Registered after the first load, so that what the flush uses already exists and
  // outlives the handler.
  if (!gFlushRegistered) gFlushRegistered = std::atexit(FlushAtExit) == 0;
  if (loaded) {
    SystemInfoList* list = gIndex.FindSection(sectionName);
    if (list == nullptr) list = AppendSection(sectionName);
    SystemInfo* entry = list != nullptr ? gIndex.FindEntry(sectionName, keyName) : nullptr;
    if (entry != nullptr) {
      if (entry->value != text) {
        entry->value = text;
        entry->changed = true;
      }
      return true;
    }
    if (list != nullptr && AppendEntry(*list, keyName, text, true)) return true;
  }
  return WriteProfileString(sectionName.c_str(), keyName.c_str(), text.c_str(),
                            SettingsPath().c_str());
}

bool GetSettingBool(const char* section, const char* key, bool& out) {
  std::int32_t value = 0;
  if (!GetNumber(section, key, value)) return false;
  out = value != 0;
  return true;
}

bool SetSettingBool(const char* section, const char* key, bool flag) {
  return SetSetting(section, key, flag ? "1" : "0");
}

bool GetSettingInt(const char* section, const char* key, std::int16_t& out) {
  std::int32_t value = 0;
  if (!GetNumber(section, key, value)) return false;
  out = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  return true;
}

bool SetSettingInt(const char* section, const char* key, std::int16_t value) {
  char text[kNumberSize];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return SetSetting(section, key, text);
}

bool GetSettingLong(const char* section, const char* key, std::int32_t& out) {
  return GetNumber(section, key, out);
}

bool SetSettingLong(const char* section, const char* key, std::int32_t value) {
  char text[kNumberSize];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  return SetSetting(section, key, text);
}

bool FlushSettings() {
  if (gCache == nullptr) return true;
  // Counted first: growing the list entry by entry would move every entry a few times.
  std::size_t count = 0;
  ForEachChanged([&](const SystemInfoList&, const SystemInfo&) { ++count; });
  std::vector<ProfileEntry> changed;
  changed.reserve(count);
  ForEachChanged([&](const SystemInfoList& section, const SystemInfo& entry) {
    changed.push_back({section.section, entry.key, entry.value});
  });
  const bool written = changed.empty() || WriteProfileStrings(changed, SettingsPath().c_str());
  DiscardCache();
  return written;
}

void ResetSettingsCache() {
  DiscardCache();
  gFileName = kDefaultFileName;
}
