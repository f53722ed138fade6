// A view's settings as a table of keys: each key names its section and points at the member
// that holds its value, so one list serves both reading and writing and a key cannot be read
// under one name and written under another.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace setting_keys {

/// One key and where its value lives; exactly one of the pointers is set.
struct Key {
  const char* section;
  const char* name;
  std::int16_t* number = nullptr;
  bool* flag = nullptr;
  std::int32_t* wide = nullptr;
  std::string* text = nullptr;
  int textSize = 0;  ///< buffer size of a text key, terminator included
};

inline Key Number(const char* section, const char* name, std::int16_t& value) {
  return {section, name, &value};
}
inline Key Flag(const char* section, const char* name, bool& value) {
  return {section, name, nullptr, &value};
}
inline Key Wide(const char* section, const char* name, std::int32_t& value) {
  return {section, name, nullptr, nullptr, &value};
}
inline Key Text(const char* section, const char* name, std::string& value, int size) {
  return {section, name, nullptr, nullptr, nullptr, &value, size};
}

/// A flag's stored value; `fallback` when the key is absent.
bool FlagOr(const char* section, const char* name, bool fallback);

/// Every key's value from the settings; an absent key keeps its member's value.
void ReadAll(const std::vector<Key>& keys);

/// Stores the keys named in `names`, every key when it is empty. False when a value could not
/// be stored; the others are stored all the same.
[[nodiscard]] bool StoreNamed(const std::vector<Key>& keys,
                              std::initializer_list<std::string_view> names);

}  // namespace setting_keys
