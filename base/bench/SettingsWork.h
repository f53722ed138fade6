// The work that the settings benchmarks time, shared by the Google Benchmark program and the
// whole-process workload: keys key00000 .. key<N-1> in section [Bench] of the settings file.
#pragma once

#include <cstdio>
#include <string>

#include "base/Settings.h"

namespace settings_bench {

inline constexpr const char* kSection = "Bench";
inline constexpr int kValueSize = 256;

inline std::string Key(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "key%05d", i);
  return name;
}

/// Reads every key of the loaded (or loading) settings file; true when none was missing.
inline bool ReadEveryKey(int keys) {
  char value[kValueSize];
  int found = 0;
  for (int i = 0; i < keys; ++i) found += GetSetting(kSection, Key(i).c_str(), value, kValueSize);
  return found == keys;
}

/// Changes every key (its value's first letter flips between 'a' and 'b') and flushes.
inline bool SetEveryKey(int keys) {
  char value[kValueSize];
  for (int i = 0; i < keys; ++i) {
    const std::string key = Key(i);
    if (!GetSetting(kSection, key.c_str(), value, kValueSize)) return false;
    value[0] = value[0] == 'a' ? 'b' : 'a';
    if (!SetSetting(kSection, key.c_str(), value)) return false;
  }
  return FlushSettings();
}

}  // namespace settings_bench
