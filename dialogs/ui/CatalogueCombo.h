// The catalogue lists of the document-information dialogs: names shown in catalogue order
// with the current entry selected, and a typed name looked up by exact match.
#pragma once

#include <cstdint>

class ComboBox;
class StringList;

/// The room of a typed catalogue name, with the terminating zero.
constexpr unsigned kCatalogueNameSize = 80;

/// Adds the names in order and selects entry `current` (none when out of range).
void FillCatalogueCombo(ComboBox& box, StringList& names, std::int32_t current);
/// The index of the name byte-equal to the box's text; `previous` when none is.
std::int32_t LookUpCatalogueName(const ComboBox& box, const StringList& names,
                                 std::int32_t previous);
