// The words that ask for a program's usage.
#include "base/UsageRequest.h"

#include "base/StringUtil.h"

bool AsksForUsage(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return false;
  std::string word = arguments.front();
  StrLower(word.data());
  return word == "--help" || word == "-h" || word == "/?";
}
