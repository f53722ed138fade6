// The print stations among the printers: their directory, their records and papers.
#pragma once

#include <cstdint>
#include <string>

#include "render/StationRecord.h"

/// The station directory found ("" before one is).
const std::string& GetStationDirectory();
void SetStationDirectory(const std::string& directory);

/// Enters a station under its index in the printer table, replacing one there.
void SetStationPrinter(int printer, const StationRecord& record);
/// Whether the printer of that index is a print station.
bool IsStationPrinter(int printer);
/// The station's record; null for any other printer.
const StationRecord* GetStationRecord(int printer);

/// For a station printer: the built-in paper index of the station's paper `paperIndex`, or
/// without one (-1) `builtinIndex` when it lies in 0-8 (else 0); the bin number is
/// `binIndex` + 1. Both 0 for any other printer.
void GetStationPaper(int printer, int paperIndex, int builtinIndex, int binIndex, int& builtinPaper,
                     int& binNumber);
/// The printable size (0.1 mm, portrait) of a built-in paper on a station; false outside
/// 0-8.
bool GetStationPaperSize(int builtinIndex, int& width, int& height);
