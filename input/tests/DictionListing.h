// Dictionaries and phrases listed as plain values, for comparing whole contents at once.
#pragma once

#include <string>
#include <vector>

#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"

namespace dictiontest {

/// Per dictionary its name, then its phrase texts.
using Dictionaries = std::vector<std::vector<std::string>>;

inline Dictionaries Listed(DictionFile& file) {
  Dictionaries out;
  for (std::int32_t i = 0; i < file.GetCount(); ++i) {
    DictionField* field = file.FieldAt(i);
    std::vector<std::string> entry{field->GetName()};
    for (std::int32_t j = 0; j < field->GetCount(); ++j)
      entry.emplace_back(field->WordAt(j)->GetText());
    out.push_back(entry);
  }
  return out;
}

/// "text:count" of every phrase in order.
inline std::vector<std::string> Listed(DictionField& field) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < field.GetCount(); ++i)
    out.push_back(std::string(field.WordAt(i)->GetText()) + ":" +
                  std::to_string(field.WordAt(i)->GetCount()));
  return out;
}

}  // namespace dictiontest
