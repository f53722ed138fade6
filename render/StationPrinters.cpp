// The print stations entered into the printer table, kept by table index.
#include "render/StationPrinters.h"

#include <map>

#include "platform/StateReset.h"

namespace {

struct Stations {
  std::string directory;
  std::map<int, StationRecord> byPrinter;
};

Stations& State() {
  static Stations stations;
  return stations;
}

void ResetStations() { State() = Stations{}; }

[[maybe_unused]] const bool kResetRegistered =
    platform::RegisterStateReset("print stations", &ResetStations);

/// Printable width and height of the nine built-in papers on a station.
constexpr int kStationPaperSizes[9][2] = {{2000, 2800}, {2400, 3500}, {2000, 2700},
                                          {3400, 2700}, {2000, 2700}, {2850, 4100},
                                          {2550, 3800}, {1850, 2550}, {1700, 2400}};
constexpr int kBuiltinPapers = 9;

}  // namespace

const std::string& GetStationDirectory() { return State().directory; }

void SetStationDirectory(const std::string& directory) { State().directory = directory; }

void SetStationPrinter(int printer, const StationRecord& record) {
  State().byPrinter[printer] = record;
}

bool IsStationPrinter(int printer) { return GetStationRecord(printer) != nullptr; }

const StationRecord* GetStationRecord(int printer) {
  const auto found = State().byPrinter.find(printer);
  return found != State().byPrinter.end() ? &found->second : nullptr;
}

void GetStationPaper(int printer, int paperIndex, int builtinIndex, int binIndex, int& builtinPaper,
                     int& binNumber) {
  builtinPaper = 0;
  binNumber = 0;
  const StationRecord* record = GetStationRecord(printer);
  if (record == nullptr) return;
  if (paperIndex >= 0) {
    if (paperIndex < static_cast<int>(record->papers.size())) {
      const int paper = record->papers[static_cast<std::size_t>(paperIndex)];
      if (paper >= 0 && paper < kBuiltinPapers) builtinPaper = paper;
    }
  } else if (builtinIndex >= 0 && builtinIndex < kBuiltinPapers) {
    builtinPaper = builtinIndex;
  }
  binNumber = binIndex + 1;
}

bool GetStationPaperSize(int builtinIndex, int& width, int& height) {
  if (builtinIndex < 0 || builtinIndex >= kBuiltinPapers) return false;
  width = kStationPaperSizes[builtinIndex][0];
  height = kStationPaperSizes[builtinIndex][1];
  return true;
}
