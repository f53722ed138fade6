/*
 * Carries values between the settings and the members a table of keys points at. Reading and
 * storing test the pointers in the same order and treat what is left as text. A new value type
 * therefore needs its branch in both.
 */
#include "editor/SettingKeys.h"

#include <algorithm>

#include "base/Settings.h"

namespace setting_keys {

namespace {

void Read(const Key& key) {
  if (key.number) {
    static_cast<void>(GetSettingInt(key.section, key.name, *key.number));
  } else if (key.flag) {
    static_cast<void>(GetSettingBool(key.section, key.name, *key.flag));
  } else if (key.wide) {
    static_cast<void>(GetSettingLong(key.section, key.name, *key.wide));
  } else {
    // The size must be at least 1, because the buffer is read back as a terminated string.
    std::vector<char> out(static_cast<std::size_t>(key.textSize));
    static_cast<void>(GetSetting(key.section, key.name, out.data(), key.textSize));
    *key.text = out.data();
  }
}

bool Store(const Key& key) {
  if (key.number) return SetSettingInt(key.section, key.name, *key.number);
  if (key.flag) return SetSettingBool(key.section, key.name, *key.flag);
  if (key.wide) return SetSettingLong(key.section, key.name, *key.wide);
  return SetSetting(key.section, key.name, key.text->c_str());
}

}  // namespace

bool FlagOr(const char* section, const char* name, bool fallback) {
  bool value = fallback;
  return GetSettingBool(section, name, value) ? value : fallback;
}

void ReadAll(const std::vector<Key>& keys) {
  for (const Key& key : keys) Read(key);
}

bool StoreNamed(const std::vector<Key>& keys, std::initializer_list<std::string_view> names) {
  bool stored = true;
  for (const Key& key : keys) {
    if (names.size() == 0 || std::find(names.begin(), names.end(), key.name) != names.end()) {
      // Store runs before the && so that an earlier failure does not keep later keys from being
      // stored.
      stored = Store(key) && stored;
    }
  }
  return stored;
}

}  // namespace setting_keys
