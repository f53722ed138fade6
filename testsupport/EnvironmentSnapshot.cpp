// The environment snapshot over the POSIX environment.
#include "testsupport/EnvironmentSnapshot.h"

#include <stdlib.h>

#include <cstring>

extern char** environ;

namespace testsupport {
namespace {

std::map<std::string, std::string> Current() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr) continue;
    variables.emplace(std::string(*entry, static_cast<std::size_t>(equals - *entry)), equals + 1);
  }
  return variables;
}

}  // namespace

void EnvironmentSnapshot::Take() { variables_ = Current(); }

void EnvironmentSnapshot::Restore() const {
  const std::map<std::string, std::string> now = Current();
  for (const auto& [name, value] : now) {
    if (variables_.find(name) == variables_.end()) unsetenv(name.c_str());
  }
  for (const auto& [name, value] : variables_) {
    const auto found = now.find(name);
    if (found == now.end() || found->second != value) setenv(name.c_str(), value.c_str(), 1);
  }
}

}  // namespace testsupport
