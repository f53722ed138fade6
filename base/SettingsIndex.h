// The settings cache's look-up beside its lists in file order: the first section of each
// name and, in it, the first entry of each key, both by exact name as the cache compares
// them. The lists keep the order the flush writes in; the index only finds.
#pragma once

#include <string>
#include <unordered_map>

#include "base/SystemInfo.h"
#include "base/SystemInfoList.h"

class SettingsIndex {
 public:
  /// The first section named `name`; null when there is none.
  SystemInfoList* FindSection(const std::string& name) const;
  /// The first entry of `key` in the first section named `section`; null when there is none.
  SystemInfo* FindEntry(const std::string& section, const std::string& key) const;

  /// Takes a section just appended to the cache: found when it is the first of its name.
  void AddSection(SystemInfoList& section);
  /// Takes an entry just appended to `section`: found when it is the first of its key in the
  /// first section of that name.
  void AddEntry(const SystemInfoList& section, SystemInfo& entry);

  void Clear();

 private:
  struct Section {
    SystemInfoList* list = nullptr;
    std::unordered_map<std::string, SystemInfo*> entries;
  };

  std::unordered_map<std::string, Section> sections_;
};
