// One section of the settings cache: finding an entry by its exact key.
#include "base/SystemInfoList.h"

#include <utility>

SystemInfoList::SystemInfoList(std::string name) : LinkList(true), section(std::move(name)) {}

SystemInfoList::~SystemInfoList() = default;

SystemInfo* SystemInfoList::Find(const std::string& key) const {
  for (const ListNode* node = GetHead(); node != nullptr; node = node->next) {
    auto* entry = static_cast<SystemInfo*>(node->object);
    if (entry->key == key) return entry;
  }
  return nullptr;
}
