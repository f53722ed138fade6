// The desktop file dialog's filter entries, made from the system's type names.
#pragma once

#include <string>

/// The pattern of a type name such as "Zavon交換檔(*.zv)": the text between its last '(' and
/// the next ')', empty when it has none. Neither byte can be the second byte of a Big5
/// character.
std::string FilterPatternOf(const std::string& typeName);

/// Appends "name|pattern" to the filter, after a '|' when it already holds entries.
void AddFilterEntry(std::string& filter, const std::string& typeName);
