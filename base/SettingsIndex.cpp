// Finding the settings cache's sections and entries by name.
#include "base/SettingsIndex.h"

SystemInfoList* SettingsIndex::FindSection(const std::string& name) const {
  const auto at = sections_.find(name);
  return at != sections_.end() ? at->second.list : nullptr;
}

SystemInfo* SettingsIndex::FindEntry(const std::string& section, const std::string& key) const {
  const auto at = sections_.find(section);
  if (at == sections_.end()) return nullptr;
  const auto entry = at->second.entries.find(key);
  return entry != at->second.entries.end() ? entry->second : nullptr;
}

void SettingsIndex::AddSection(SystemInfoList& section) {
  sections_.try_emplace(section.section, Section{.list = &section, .entries = {}});
}

void SettingsIndex::AddEntry(const SystemInfoList& section, SystemInfo& entry) {
  const auto at = sections_.find(section.section);
  if (at != sections_.end() && at->second.list == &section) {
    at->second.entries.try_emplace(entry.key, &entry);
  }
}

void SettingsIndex::Clear() { sections_.clear(); }
