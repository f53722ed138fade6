// The print stations among the printers: found through zvnux.ini ([ZVNUX] ConfigPath, the
// station directory) and zvnetdr.cfg there (the number of station slots), each slot's
// description in "prn<hundreds><tens><units>/zvprn.inf", entered into the printer table as
// "Zavon#<slot> <name>" with its papers and bins.
#pragma once

#include <cstdint>
#include <string>

#include "render/StationRecord.h"

/// Adds the stations to the printer table while it has room, its last place kept for the
/// file printer. Does nothing once a station directory has been found (or with a full
/// table); until then every printer scan calls it again (the printer table calls it first
/// at every scan).
void LoadStationPrinters();

/// The station directory found ("" before one is).
const std::string& GetStationDirectory();
/// Sets the station directory without loading (for tests of the job writer).
void SetStationDirectory(const std::string& directory);

/// Enters a station record under a printer index without a description file (for tests of
/// the job writer; loaded stations are entered by LoadStationPrinters).
void SetStationPrinter(int printer, const StationRecord& record);
/// Whether the printer of that index (-1: the default printer) is a print station.
bool IsStationPrinter(int printer);
/// The station's record (-1: the default printer); null for any other printer.
const StationRecord* GetStationRecord(int printer);

/// For a station printer: the built-in paper index of the station's paper `paperIndex`, or
/// without one (-1) `builtinIndex` when it lies in 0-8 (else 0); the bin number is
/// `binIndex` + 1. Both 0 for any other printer.
void GetStationPaper(int printer, int paperIndex, int builtinIndex, int binIndex, int& builtinPaper,
                     int& binNumber);
/// How many built-in papers a station has (numbered from 0).
constexpr int kStationBuiltinPaperCount = 9;

/// The printable size (0.1 mm, portrait) of a built-in paper on a station; false outside
/// 0-8.
bool GetStationPaperSize(int builtinIndex, int& width, int& height);
