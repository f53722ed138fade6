// The print stations entered into the printer table, their records kept by table index.
#include "render/StationPrinters.h"

#include <cstring>
#include <map>
#include <string_view>
#include <vector>

#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ProfileFile.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "render/PaperTable.h"
#include "render/PrinterTable.h"
#include "render/StationDescription.h"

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

[[maybe_unused]] const bool kStationPrintersResetRegistered =
    platform::RegisterStateReset("print stations", &ResetStations);

/// Printable width and height of the nine built-in papers on a station.
constexpr int kStationPaperSizes[kStationBuiltinPaperCount][2] = {
    {2000, 2800}, {2400, 3500}, {2000, 2700}, {3400, 2700}, {2000, 2700},
    {2850, 4100}, {2550, 3800}, {1850, 2550}, {1700, 2400}};
constexpr int kMaxSlots = 999;
/// The bin codes of bins 1 to 4.
constexpr int kBinCodes[4] = {1, 3, 2, 4};
/// The count line of zvnetdr.cfg is read into this many bytes, its zero included.
constexpr int kCountBytes = 10;

/// The number on the second line of zvnetdr.cfg; 0 when there is none. Only a decimal
/// number (blanks around it) counts.
int ReadSlotCount(const std::string& path) {
  File file(path.c_str());
  if (!FileExists(path.c_str()) || !file.Open("r")) return 0;
  // The first line is not used, however long it is.
  char line[256];
  bool more = true;
  bool ended = false;
  while (more && !ended) {
    // A zero byte may stand in the line: its end is the line feed stored, wherever it is.
    std::memset(line, 0, sizeof line);
    more = file.ReadLine(line, sizeof line, false);
    ended = std::memchr(line, '\n', sizeof line) != nullptr;
  }
  char count[kCountBytes] = {};
  const bool read = more && file.ReadLine(count, kCountBytes, true);
  static_cast<void>(file.Close());
  if (!read) return 0;
  std::string_view text(count);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (text.empty()) return 0;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');  // at most 9 digits
  }
  return value;
}

/// The slot's directory name: "prn" and the slot's three digits, nothing else.
std::string SlotName(int slot) {
  return "prn" + std::to_string(slot / 100 % 10) + std::to_string(slot / 10 % 10) +
         std::to_string(slot % 10);
}

bool ReadSlot(const std::string& directory, int slot, StationDescription& station) {
  const std::string path = directory + "/" + SlotName(slot) + "/zvprn.inf";
  if (!FileExists(path.c_str())) return false;
  File file(path.c_str());
  if (!file.Open("r")) return false;
  const bool read = ReadStationDescription(file, station);
  static_cast<void>(file.Close());
  station.record.slot = slot;
  return read;
}

/// The record as the printer table keeps it: slot, 0, resolutions, the two counts, the codes.
std::vector<std::int16_t> RecordWords(const StationRecord& record) {
  std::vector<std::int16_t> words = {static_cast<std::int16_t>(record.slot),
                                     0,
                                     static_cast<std::int16_t>(record.dpiX),
                                     static_cast<std::int16_t>(record.dpiY),
                                     static_cast<std::int16_t>(record.chineseCodes.size()),
                                     static_cast<std::int16_t>(record.englishCodes.size())};
  words.insert(words.end(), record.chineseCodes.begin(), record.chineseCodes.end());
  words.insert(words.end(), record.englishCodes.begin(), record.englishCodes.end());
  return words;
}

PrinterEntry StationEntry(const StationDescription& station) {
  PrinterEntry entry;
  entry.device = station.ListedName();
  entry.port = "Zavon#" + std::to_string(station.record.slot);
  entry.station = true;
  entry.stationRecord = RecordWords(station.record);
  for (const int paper : station.record.papers) {
    PrinterPaperInfo info;
    info.name = GetBuiltinPaperName(paper);
    info.code = GetBuiltinPaperCode(paper);
    static_cast<void>(GetStationPaperSize(paper, info.width, info.height));
    entry.papers.push_back(std::move(info));
  }
  for (std::size_t bin = 0; bin < station.binPapers.size(); ++bin) {
    std::string name = "第" + std::to_string(bin + 1) + "紙槽";
    const int paper = station.binPapers[bin];
    if (paper >= 0) name += std::string("(") + GetBuiltinPaperName(paper) + ")";
    entry.bins.push_back({std::move(name), kBinCodes[bin]});
  }
  return entry;
}

bool TableFull() { return GetPrinterEntry(kMaxPrinters - 1) != nullptr; }

/// Whether a station may be added: the last place stays for the file printer.
bool RoomForStation() { return GetPrinterEntry(kMaxPrinters - 2) == nullptr; }

int ResolvePrinter(int printer) { return printer < 0 ? GetDefaultPrinter() : printer; }

}  // namespace

void LoadStationPrinters() {
  Stations& state = State();
  if (!state.directory.empty() || TableFull()) return;
  char directory[256] = {};
  const std::string ini = platform::WindowsDirectory() + "/zvnux.ini";
  ReadProfileString("ZVNUX", "ConfigPath", "", directory, sizeof directory, ini.c_str());
  if (directory[0] == '\0') return;
  int slots = ReadSlotCount(std::string(directory) + "/zvnetdr.cfg");
  if (slots <= 0 || !IsDirectory(directory)) return;
  state.directory = directory;
  if (slots > kMaxSlots) slots = kMaxSlots;
  for (int slot = 1; slot <= slots && RoomForStation(); ++slot) {
    StationDescription station;
    if (!ReadSlot(state.directory, slot, station)) continue;
    const int index = AppendPrinter(StationEntry(station));
    if (index >= 0) state.byPrinter[index] = station.record;
  }
}

const std::string& GetStationDirectory() { return State().directory; }

void SetStationDirectory(const std::string& directory) { State().directory = directory; }

void SetStationPrinter(int printer, const StationRecord& record) {
  State().byPrinter[printer] = record;
}

bool IsStationPrinter(int printer) { return GetStationRecord(printer) != nullptr; }

const StationRecord* GetStationRecord(int printer) {
  const auto found = State().byPrinter.find(ResolvePrinter(printer));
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
      if (paper >= 0 && paper < kStationBuiltinPaperCount) builtinPaper = paper;
    }
  } else if (builtinIndex >= 0 && builtinIndex < kStationBuiltinPaperCount) {
    builtinPaper = builtinIndex;
  }
  binNumber = binIndex + 1;
}

bool GetStationPaperSize(int builtinIndex, int& width, int& height) {
  if (builtinIndex < 0 || builtinIndex >= kStationBuiltinPaperCount) return false;
  width = kStationPaperSizes[builtinIndex][0];
  height = kStationPaperSizes[builtinIndex][1];
  return true;
}
