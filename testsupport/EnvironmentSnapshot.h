// The process environment at one moment, and putting it back: tests set variables such as
// ZAVON_WINDIR and XDG_RUNTIME_DIR, and the next test must not see them.
#pragma once

#include <map>
#include <string>

namespace testsupport {

class EnvironmentSnapshot {
 public:
  /// Notes every variable and its value.
  void Take();
  /// Unsets the variables added since, and sets back those changed or removed. Touches only
  /// what differs, so that an unchanged environment is left alone.
  void Restore() const;

 private:
  std::map<std::string, std::string> variables_;
};

}  // namespace testsupport
