// Feeds arbitrary bytes to the reader of a print station's description: counts and the
// offset of the names are bounded by the file, and what it accepts is in range.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/StationDescription.h"
#include "render/StationFonts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  StationDescription station;
  if (!ReadStationDescription(stream, station)) return 0;
  const StationRecord& record = station.record;
  if (record.papers.empty() || record.papers.size() > 9) __builtin_trap();
  for (const int paper : record.papers)
    if (paper < 0 || paper > 8) __builtin_trap();
  if (station.binPapers.empty() || station.binPapers.size() > 4) __builtin_trap();
  for (const int paper : station.binPapers)
    if (paper < -1 || paper > 8) __builtin_trap();
  for (const int code : record.chineseCodes)
    if (code < 0 || code >= StationFontCount()) __builtin_trap();
  if (record.dpiX <= 0 || record.dpiY <= 0) __builtin_trap();
  if (station.modelName.size() > 40 || station.displayName.size() > 16) __builtin_trap();
  if (station.ListedName().size() > 40) __builtin_trap();
  return 0;
}
