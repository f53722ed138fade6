// The printer table: scanning, lazy loading of each printer's settings, names, defaults.
#include "render/PrinterTable.h"

#include "render/StationPrinters.h"

#include <vector>

#include "base/Error.h"
#include "base/ProfileFile.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/PaperTable.h"
#include "render/PrintOffsetFile.h"

namespace {

constexpr const char* kQueuePort = "CUPS:";
constexpr const char* kFilePort = "FILE:";
constexpr const char* kFileDevice = "PDF";
constexpr int kPaperNameBytes = 64;
constexpr int kBinNameBytes = 24;

struct TableState {
  std::vector<PrinterEntry> printers;
};

TableState& Table() {
  static TableState state;
  return state;
}

[[maybe_unused]] const bool kPrinterTableResetRegistered =
    platform::RegisterStateReset("printer table", &ResetPrinterTable);

std::string Cut(const std::string& text, int bytes) {
  return text.substr(0, platform::Big5CutLength(text, static_cast<std::size_t>(bytes - 1)));
}

bool Has(const std::string& port, const std::string& device) {
  for (const auto& printer : Table().printers)
    if (printer.port == port && printer.device == device) return true;
  return false;
}

void AppendQueue(const std::string& port, const std::string& device) {
  if (Has(port, device)) return;
  PrinterEntry entry;
  entry.port = port;
  entry.device = device;
  entry.filePrinter = port == kFilePort;
  static_cast<void>(AppendPrinter(std::move(entry)));
}

// The file printer offers the built-in papers that have Windows codes and a user size.
platform::PrinterCaps FilePrinterCaps() {
  platform::PrinterCaps caps;
  for (int i = 0; i < GetBuiltinPaperCount(); ++i) {
    std::int32_t width = 0, height = 0;
    if (GetBuiltinPaperCode(i) <= 0 || !GetPaperSize(i, width, height)) continue;
    platform::PrinterPaper paper;
    paper.name = GetBuiltinPaperName(i);
    paper.code = GetBuiltinPaperCode(i);
    paper.width = width;
    paper.height = height;
    caps.papers.push_back(std::move(paper));
  }
  platform::PrinterPaper user;
  user.name = "自訂大小";
  user.code = kUserPaperCode;
  caps.papers.push_back(std::move(user));
  return caps;
}

void TakeCaps(PrinterEntry& printer, platform::PrinterCaps caps) {
  for (const auto& paper : caps.papers)
    printer.papers.push_back(
        {Cut(paper.name, kPaperNameBytes), paper.code, paper.width, paper.height, {}});
  for (const auto& bin : caps.bins)
    printer.bins.push_back({Cut(bin.name, kBinNameBytes), bin.code});
  printer.caps = std::move(caps);
}

// Loads a queue's settings once; a failure shows its message at once.
bool LoadSettings(PrinterEntry& printer) {
  printer.loaded = true;
  platform::PrinterCaps caps;
  if (printer.filePrinter) {
    caps = FilePrinterCaps();
  } else if (!platform::Printers().Capabilities(printer.device, caps)) {
    WarningBox(ErrorMessage(ERR_PRINTER_DRIVER));
    return false;
  }
  TakeCaps(printer, std::move(caps));
  printer.hasSettings = true;
  return true;
}

void LoadOffsets(PrinterEntry& printer) {
  const bool pending = HasError();
  LoadPrintOffsets(printer.FullName(), printer.papers);
  if (!pending) ClearError();
}

int ResolveIndex(int printer) { return printer < 0 ? GetDefaultPrinter() : printer; }

int FindByFullName(std::string_view name) {
  const auto& printers = Table().printers;
  for (std::size_t i = 0; i < printers.size(); ++i)
    if (printers[i].FullName() == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool InitPrinterTable() {
  Table().printers.reserve(kMaxPrinters);
  return true;
}

void ResetPrinterTable() { Table().printers.clear(); }

int AppendPrinter(PrinterEntry entry) {
  auto& printers = Table().printers;
  if (static_cast<int>(printers.size()) >= kMaxPrinters) return -1;
  printers.reserve(kMaxPrinters);  // entries handed out stay where they are
  printers.push_back(std::move(entry));
  return static_cast<int>(printers.size()) - 1;
}

int GetPrinterCount() {
  auto& state = Table();
  if (static_cast<int>(state.printers.size()) >= kMaxPrinters) return kMaxPrinters;
  const bool pending = HasError();
  LoadStationPrinters();
  // The file printer always has its place: queues leave the last one for it.
  const bool filePrinterListed = Has(kFilePort, kFileDevice);
  for (const auto& queue : platform::Printers().Queues()) {
    if (!filePrinterListed && static_cast<int>(state.printers.size()) >= kMaxPrinters - 1) break;
    AppendQueue(kQueuePort, queue);
  }
  AppendQueue(kFilePort, kFileDevice);
  if (!pending) ClearError();
  return static_cast<int>(state.printers.size());
}

bool HasPrinter() { return !Table().printers.empty() || GetPrinterCount() > 0; }

std::string GetPrinterName(int printer) {
  const PrinterEntry* entry = GetPrinterEntry(printer);
  return entry != nullptr ? entry->FullName() : std::string();
}

int GetDefaultPrinter() {
  if (Table().printers.empty()) GetPrinterCount();
  char chosen[256] = {};
  const std::string ini = platform::WindowsDirectory() + "/zvnux.ini";
  ReadProfileString("ZVNUX", "Default", "", chosen, sizeof chosen, ini.c_str());
  int found = chosen[0] != '\0' ? FindByFullName(chosen) : -1;
  if (found < 0) {
    const std::string queue = platform::Printers().DefaultQueue();
    if (!queue.empty()) found = FindByFullName(std::string(kQueuePort) + " " + queue);
  }
  return found >= 0 ? found : 0;
}

bool IsFilePrinter(int printer) {
  if (Table().printers.empty()) GetPrinterCount();
  const PrinterEntry* entry = GetPrinterEntry(ResolveIndex(printer));
  return entry != nullptr && entry->filePrinter;
}

const PrinterEntry* GetPrinterEntry(int printer) {
  const auto& printers = Table().printers;
  if (printer < 0 || printer >= static_cast<int>(printers.size())) return nullptr;
  return &printers[static_cast<std::size_t>(printer)];
}

const PrinterEntry* EnsurePrinter(int printer) {
  if (Table().printers.empty()) GetPrinterCount();
  printer = ResolveIndex(printer);
  auto& printers = Table().printers;
  if (printer < 0 || printer >= static_cast<int>(printers.size())) return nullptr;
  PrinterEntry& entry = printers[static_cast<std::size_t>(printer)];
  if (entry.station) {
    if (entry.stationRecord.empty()) return nullptr;
    if (!entry.loaded) {
      entry.loaded = true;
      LoadOffsets(entry);
    }
    return &entry;
  }
  if (entry.hasSettings) return &entry;
  if (entry.loaded) return nullptr;
  if (!LoadSettings(entry)) {
    WarningBox(("無法載入印表機資訊：\n" + entry.FullName()).c_str());
    return nullptr;
  }
  LoadOffsets(entry);
  return &entry;
}

int GetPaperCount(int printer) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  return entry != nullptr ? static_cast<int>(entry->papers.size()) : 0;
}

std::string GetPaperName(int printer, int paper) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr || paper < 0 || paper >= static_cast<int>(entry->papers.size())) return {};
  return entry->papers[static_cast<std::size_t>(paper)].name;
}

int GetBinCount(int printer) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  return entry != nullptr ? static_cast<int>(entry->bins.size()) : 0;
}

std::string GetBinName(int printer, int bin) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr || bin < 0 || bin >= static_cast<int>(entry->bins.size())) return {};
  return entry->bins[static_cast<std::size_t>(bin)].name;
}
