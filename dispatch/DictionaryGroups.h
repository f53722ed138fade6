// What the group expansion needs of the phrase dictionaries: the phrases of the dictionary
// that bears a name. The program supplies it over its dictionary model.
#pragma once

#include <string>
#include <vector>

class DictionaryGroups {
 public:
  virtual ~DictionaryGroups() = default;
  /// The phrases of the dictionary of that name, in dictionary order, into `phrases`; false
  /// when no dictionary bears the name.
  virtual bool GetPhrases(const char* name, std::vector<std::string>& phrases) = 0;
};
