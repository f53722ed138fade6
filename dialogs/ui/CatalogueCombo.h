// The catalogue lists of the document-information dialogs: names shown in catalogue order
// with the current entry selected, and a typed name looked up by exact match.
#pragma once

#include <cstdint>

class ComboBox;
class StringList;

/// The room of a typed catalogue name, with the terminating zero.
constexpr unsigned kCatalogueNameSize = 80;

/// Adds the names in order and selects entry `current`. A value the list lacks (`current`
/// out of range, -1) shows as the document holds it, `ownText`, with no entry selected: the
/// list's first or last entry is nobody's choice.
void FillCatalogueCombo(ComboBox& box, StringList& names, std::int32_t current,
                        const char* ownText = nullptr);
/// The index of the name byte-equal to the box's text; `previous` (-1 for a value the list
/// lacks) when none is, so that what nobody picked is never taken for a pick.
std::int32_t LookUpCatalogueName(const ComboBox& box, const StringList& names,
                                 std::int32_t previous);
