// What a print station tells the job writer: its slot, its resolutions and the station font
// codes it carries.
#pragma once

#include <cstdint>
#include <vector>

struct StationRecord {
  /// The station's slot number (1-999): its directory "prn<hundreds><tens><units>".
  int slot = 0;
  int dpiX = 0;
  int dpiY = 0;
  /// Codes of the station's full-width fonts: positions in the font-name fragment list.
  std::vector<std::int16_t> chineseCodes;
  /// Codes of its half-width fonts.
  std::vector<std::int16_t> englishCodes;
  /// For each paper of the station, the index of its built-in paper (0-8).
  std::vector<int> papers;
};
