// The settings cache's look-up beside its lists in file order: the first section of each
// name and, in it, the first entry of each key, both by exact name as the cache compares
// them. The lists keep the order the flush writes in; the index only finds.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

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
  // An open-addressed table of a section's entries: one probe into a flat array finds most
  // keys, where a node-based map would chase a list through a cache-missing node or two.
  struct Slot {
    std::size_t hash = 0;
    SystemInfo* entry = nullptr;  // null: free
  };
  struct Section {
    SystemInfoList* list = nullptr;
    std::vector<Slot> slots;  // a power of two long, at most three quarters used
    std::size_t used = 0;
  };

  static std::size_t Probe(const Section& section, const std::string& key, std::size_t hash);
  static void Grow(Section& section);

  std::unordered_map<std::string, Section> sections_;
};
