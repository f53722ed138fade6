// The entries of a party field: the lines of a field, or the parts of its lines between
// enumeration commas, as the party writers of the XML exchange file walk them.
#pragma once

#include <cstdint>
#include <functional>

class LinkTextStream;

/// Calls `entry` with the word range of each entry (first..last, the closing word left out;
/// last is first - 1 for an empty entry) and whether a separator closed it (false for an
/// entry the field's end closes). Entries end at line ends, the code 4 and, with `commas`,
/// "、"; a line end or the code 4 where an entry would start opens none, while a "、" there
/// gives an empty entry.
void ForEachXmlEntry(
    LinkTextStream& field, bool commas,
    const std::function<void(std::int32_t first, std::int32_t last, bool closed)>& entry);
