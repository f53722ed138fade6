// A document's own recipient units for multi-address distribution: a string list of three
// texts per unit (name, postal code, address), unit i at 3i, 3i+1 and 3i+2. Names are unique,
// compared byte for byte. A unit is shown as its name, four blanks and its address.
#pragma once

#include <cstdint>
#include <string>

#include "base/StringList.h"

/// What a unit's texts lack or clash with.
enum class UnitRefusal { kNone, kIncomplete, kDuplicate };

struct PrivateUnit {
  std::string name;
  std::string postcode;
  std::string address;
};

/// The number of whole units in the list.
std::int32_t CountPrivateUnits(StringList& units);
/// The index of the unit of that exact name, -1 when none.
std::int32_t FindPrivateUnit(StringList& units, const std::string& name);
/// The unit's three texts; empty texts outside the list.
PrivateUnit GetPrivateUnit(StringList& units, std::int32_t index);
/// The unit's line: its name, four blanks and its address.
std::string PrivateUnitLine(const PrivateUnit& unit);
/// The name of a shown line: its text up to the first blank.
std::string UnitNameOfLine(const std::string& line);

/// Why the unit may not be appended: no name or no address, or the name taken already.
UnitRefusal CheckNewPrivateUnit(StringList& units, const PrivateUnit& unit);
/// Appends the unit's three texts; out of memory (error posted) the list stays as it was.
[[nodiscard]] bool AppendPrivateUnit(StringList& units, const PrivateUnit& unit);
/// Replaces the postal code and the address of the unit at `index`.
[[nodiscard]] bool UpdatePrivateUnit(StringList& units, std::int32_t index,
                                     const PrivateUnit& unit);
/// Removes the unit's three texts.
void DeletePrivateUnit(StringList& units, std::int32_t index);
