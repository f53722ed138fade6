// One printer of the printer table: its names, settings, papers with their print offsets,
// and bins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/print/PrinterTypes.h"

/// A paper of a printer: sizes and offsets in 0.1 mm; the offsets are x and y in portrait,
/// then x and y in landscape.
struct PrinterPaperInfo {
  std::string name;
  int code = 0;
  int width = 0;
  int height = 0;
  std::array<std::int16_t, 4> offsets{};
};

struct PrinterBinInfo {
  std::string name;
  int code = 0;
};

struct PrinterEntry {
  std::string device;
  std::string driver;
  std::string port;
  /// A printer of the network print stations (its settings are the station record).
  bool station = false;
  /// The printer that writes PDF files.
  bool filePrinter = false;
  /// Printers of the printing system: loading was attempted; stations: offsets loaded.
  bool loaded = false;
  /// Printers of the printing system and the file printer: the settings are at hand.
  bool hasSettings = false;
  /// What the printing system's queue offers (its papers in the order of `papers`).
  platform::PrinterCaps caps;
  std::vector<std::int16_t> stationRecord;
  std::vector<PrinterPaperInfo> papers;
  std::vector<PrinterBinInfo> bins;

  /// The name shown, stored in documents and compared: the port, a space, the device.
  std::string FullName() const { return port + " " + device; }
};
