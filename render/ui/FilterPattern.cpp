/*
 * Cuts the wildcard from the last parentheses of a type name and chains name and wildcard into a
 * filter string.
 */
#include "render/ui/FilterPattern.h"

std::string FilterPatternOf(const std::string& typeName) {
  const std::size_t open = typeName.rfind('(');
  if (open == std::string::npos) return "";
  const std::size_t close = typeName.find(')', open);
  // An unclosed "X(*.zv" passes npos as the count, so the rest, "*.zv", is taken.
  return typeName.substr(open + 1, close == std::string::npos ? close : close - open - 1);
}

void AddFilterEntry(std::string& filter, const std::string& typeName) {
  if (!filter.empty()) filter += '|';
  filter += typeName;
  filter += '|';
  filter += FilterPatternOf(typeName);
}
