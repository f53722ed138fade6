// Finding the settings cache's sections and entries by name.
#include "base/SettingsIndex.h"

#include <functional>
#include <string_view>

namespace {

// Must be a power of two: Probe and Grow use size - 1 as a bit mask, and doubling keeps it one.
constexpr std::size_t kFirstSlots = 16;

std::size_t Hash(const std::string& key) { return std::hash<std::string_view>{}(key); }

}  // namespace

SystemInfoList* SettingsIndex::FindSection(const std::string& name) const {
  const auto at = sections_.find(name);
  return at != sections_.end() ? at->second.list : nullptr;
}

// The slot holding the key, or the free slot where it would go (linear probing; the table
// always has a free slot).
std::size_t SettingsIndex::Probe(const Section& section, const std::string& key, std::size_t hash) {
  const std::size_t mask = section.slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = section.slots[i];
    // The stored hash is compared first, so key texts are compared only when the full hashes
    // agree.
    if (slot.entry == nullptr || (slot.hash == hash && slot.entry->key == key)) return i;
  }
}

SystemInfo* SettingsIndex::FindEntry(const std::string& section, const std::string& key) const {
  const auto at = sections_.find(section);
  // A section without entries has no slots yet, and Probe needs at least one.
  if (at == sections_.end() || at->second.slots.empty()) return nullptr;
  return at->second.slots[Probe(at->second, key, Hash(key))].entry;
}

void SettingsIndex::AddSection(SystemInfoList& section) {
  // try_emplace leaves an existing name alone, so a repeated section name keeps its first list.
  sections_.try_emplace(section.section, Section{.list = &section, .slots = {}, .used = 0});
}

void SettingsIndex::Grow(Section& section) {
  std::vector<Slot> old(section.slots.empty() ? kFirstSlots : section.slots.size() * 2);
  old.swap(section.slots);
  const std::size_t mask = section.slots.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == nullptr) continue;
    // Keys in the old table are distinct, so a free slot is enough and no key is compared.
    std::size_t i = slot.hash & mask;
    while (section.slots[i].entry != nullptr) i = (i + 1) & mask;
    section.slots[i] = slot;
  }
}

void SettingsIndex::AddEntry(const SystemInfoList& list, SystemInfo& entry) {
  const auto at = sections_.find(list.section);
  // Entries of a later section with a repeated name stop here, as the index holds the first list.
  if (at == sections_.end() || at->second.list != &list) return;
  Section& section = at->second;
  // Growing comes before probing because it moves the slots. With 16 slots the 12th entry fits (48
  // > 48 fails), the 13th doubles them to 32; an empty table gets its first 16.
  if ((section.used + 1) * 4 > section.slots.size() * 3) Grow(section);
  const std::size_t hash = Hash(entry.key);
  Slot& slot = section.slots[Probe(section, entry.key, hash)];
  if (slot.entry != nullptr) return;  // a later entry of a key already found
  slot = {hash, &entry};
  ++section.used;
}

void SettingsIndex::Clear() { sections_.clear(); }
