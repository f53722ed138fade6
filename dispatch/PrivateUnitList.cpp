// The rules of a document's own recipient units.
#include "dispatch/PrivateUnitList.h"

namespace {

// Treats a flat string list as records of three texts, turning a unit's index into a text position
// by multiplying by three. The functions keep no state of their own; the list holds everything.
// Texts must be added and removed in threes, or every later unit would be read from the wrong
// position.
constexpr std::int32_t kTextsPerUnit = 3;

std::string TextAt(StringList& units, std::int32_t index) {
  const char* text = units.GetAt(index);
  return text != nullptr ? text : "";
}

}  // namespace

// Integer division leaves an incomplete group out: 7 texts count as 2 units.
std::int32_t CountPrivateUnits(StringList& units) { return units.GetCount() / kTextsPerUnit; }

std::int32_t FindPrivateUnit(StringList& units, const std::string& name) {
  const std::int32_t count = CountPrivateUnits(units);
  for (std::int32_t i = 0; i < count; ++i) {
    if (TextAt(units, i * kTextsPerUnit) == name) return i;
  }
  return -1;
}

PrivateUnit GetPrivateUnit(StringList& units, std::int32_t index) {
  if (index < 0 || index >= CountPrivateUnits(units)) return {};
  const std::int32_t at = index * kTextsPerUnit;
  return {TextAt(units, at), TextAt(units, at + 1), TextAt(units, at + 2)};
}

std::string PrivateUnitLine(const PrivateUnit& unit) { return unit.name + "    " + unit.address; }

// Without a blank the whole line is returned.
std::string UnitNameOfLine(const std::string& line) { return line.substr(0, line.find(' ')); }

UnitRefusal CheckNewPrivateUnit(StringList& units, const PrivateUnit& unit) {
  // The postal code may be empty; only name and address are required.
  if (unit.name.empty() || unit.address.empty()) return UnitRefusal::kIncomplete;
  if (FindPrivateUnit(units, unit.name) >= 0) return UnitRefusal::kDuplicate;
  return UnitRefusal::kNone;
}

bool AppendPrivateUnit(StringList& units, const PrivateUnit& unit) {
  // The length to return to when one of the three additions fails.
  const std::int32_t before = units.GetCount();
  if (units.Add(unit.name.c_str()) && units.Add(unit.postcode.c_str()) &&
      units.Add(unit.address.c_str()))
    return true;
  while (units.GetCount() > before) units.DeleteAt(units.GetCount() - 1);
  return false;
}

bool UpdatePrivateUnit(StringList& units, std::int32_t index, const PrivateUnit& unit) {
  if (index < 0 || index >= CountPrivateUnits(units)) return false;
  const std::int32_t at = index * kTextsPerUnit;
  return units.SetAt(at + 1, unit.postcode.c_str()) && units.SetAt(at + 2, unit.address.c_str());
}

void DeletePrivateUnit(StringList& units, std::int32_t index) {
  if (index < 0 || index >= CountPrivateUnits(units)) return;
  // The position stays the same because each removal moves the later texts down: for unit 1,
  // position 3 is deleted three times.
  for (int i = 0; i < kTextsPerUnit; ++i) units.DeleteAt(index * kTextsPerUnit);
}
