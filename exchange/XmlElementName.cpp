#include "exchange/XmlElementName.h"

#include "base/Big5View.h"
#include "base/StringExtras.h"

XmlElementName::XmlElementName(const char* marked) : name(OrEmpty(marked)) {
  // A trail byte is never a blank or a mark, so the ends can be taken byte by byte.
  const auto first = name.find_first_not_of(" \t");
  name.erase(0, first == std::string::npos ? name.size() : first);
  while (!name.empty() && IsBlank(name.back())) name.pop_back();
  if (!name.empty() && (name.back() == '?' || name.back() == '*' || name.back() == '+')) {
    mark = name.back();
    name.pop_back();
  }
}

bool XmlElementName::RepeatsEndOf(const std::string& parentPath) const {
  if (parentPath.size() <= name.size()) return false;
  const std::size_t at = parentPath.size() - name.size();
  return parentPath.compare(at, name.size(), name) == 0 && Big5View(parentPath).IsBoundary(at);
}
