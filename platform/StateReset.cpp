// The registry of state resets.
#include "platform/StateReset.h"

#include <mutex>

namespace platform {
namespace {

struct Entry {
  const char* name;
  StateResetFunction reset;
};

struct Registry {
  std::mutex mutex;
  std::vector<Entry> entries;
};

// Made on first use: registrations run during static initialisation, in any file order.
Registry& Resets() {
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterStateReset(const char* name, StateResetFunction reset) {
  Registry& registry = Resets();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.entries.push_back({name, reset});
  return true;
}

void ResetAllState() {
  std::vector<Entry> entries;
  {
    // Copied, so that a reset may register another (or reset state that registers) freely.
    Registry& registry = Resets();
    std::lock_guard<std::mutex> lock(registry.mutex);
    entries = registry.entries;
  }
  for (const Entry& entry : entries) entry.reset();
}

std::vector<std::string> StateResetNames() {
  Registry& registry = Resets();
  std::lock_guard<std::mutex> lock(registry.mutex);
  std::vector<std::string> names;
  for (const Entry& entry : registry.entries) names.emplace_back(entry.name);
  return names;
}

}  // namespace platform
