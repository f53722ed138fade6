// The description file of a print station (zvprn.inf in its slot directory): the station's
// font codes, its names, resolutions, papers and bins, as the station software writes them.
//
// Layout (little-endian): int32 A, int16 B Chinese font codes, int16 C English font entries,
// C × 95 bytes of English font descriptions, B int16 Chinese codes, C int16 English codes;
// at A + 6 the model name (40 bytes), the display name (16 bytes), the horizontal and
// vertical resolution (int16 each), the paper count (int16, 1-9) and nine bytes of built-in
// paper indices, the bin count (int16, 1-4) and four bytes: the built-in paper in each bin,
// 255 for none.
#pragma once

#include <string>
#include <vector>

#include "render/StationRecord.h"

class BaseFileIO;

struct StationDescription {
  /// The slot is the caller's; the rest is read from the file.
  StationRecord record;
  std::string modelName;
  /// The 16-byte display name as stored (may be empty).
  std::string displayName;
  /// For each bin, the built-in paper loaded in it (0-8), or -1 for none.
  std::vector<int> binPapers;

  /// The name listed: the display name, or the model name without a leading resolution
  /// ("600x600, " or "1200x1200, ").
  std::string ListedName() const;
};

/// Reads a description from the start of `stream`. False when it does not hold one: a count
/// or offset outside the file, a paper count outside 1-9, a bin count outside 1-4, a paper
/// index above 8, or a resolution that is not positive. Chinese font codes that name no
/// font-name fragment are dropped; names end at their first zero or control byte.
[[nodiscard]] bool ReadStationDescription(BaseFileIO& stream, StationDescription& out);
