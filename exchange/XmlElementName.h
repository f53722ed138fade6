// An element name as a content model writes it: blanks around it dropped, and its
// occurrence mark ("?" optional, "*" any number, "+" one or more) taken off and kept.
#pragma once

#include <string>

struct XmlElementName {
  /// A null text is the empty name.
  explicit XmlElementName(const char* marked);

  /// Whether the parent path, longer than the name, ends with it: the element repeats its
  /// enclosing one and is not written again.
  bool RepeatsEndOf(const std::string& parentPath) const;

  std::string name;
  char mark = 0;  ///< 0 when the name has no mark
};
