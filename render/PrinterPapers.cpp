// The paper questions of the printer table: codes from names, matching papers between
// printers and documents, sizes, print offsets, copies, job settings, printable areas.
#include <algorithm>
#include <array>
#include <cstring>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/StringUtil.h"
#include "platform/print/PrinterDevice.h"
#include "render/PaperTable.h"
#include "render/PrintOffsetFile.h"
#include "render/PrinterTable.h"

namespace {

constexpr std::array<int, 9> kBuiltinCodes{9, 12, -510, -509, 1, 8, -506, -505, 13};
constexpr int kAutoBin = 7;

// Whether `text` holds `part` starting on a character boundary.
bool Contains(const std::string& text, std::string_view part) {
  const Big5View view(text);
  for (std::size_t i = 0; i + part.size() <= text.size(); i = view.Next(i))
    if (text.compare(i, part.size(), part) == 0) return true;
  return false;
}

bool IsUserPaper(const PrinterPaperInfo& paper) {
  return paper.code == kUserPaperCode || PaperCodeFromName(paper.name) == kUserPaperCode;
}

const PrinterPaperInfo* PaperAt(const PrinterEntry& printer, int paper) {
  if (paper < 0 || paper >= static_cast<int>(printer.papers.size())) return nullptr;
  return &printer.papers[static_cast<std::size_t>(paper)];
}

int FindPrinter(std::string_view name) {
  const int count = GetPrinterCount();
  for (int i = 0; i < count; ++i)
    if (GetPrinterName(i) == name) return i;
  return -1;
}

int ChosenOrientation(int orientation, int chosenOrientation) {
  return chosenOrientation >= 0 ? chosenOrientation : orientation;
}

// The resolved paper of a printer whose settings are at hand.
const PrinterPaperInfo* ResolvedPaper(int printer, int builtin, int chosenPaper) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  return entry != nullptr ? PaperAt(*entry, ResolvePaperIndex(printer, builtin, chosenPaper))
                          : nullptr;
}

std::int16_t* OffsetPair(PrinterPaperInfo& paper, int orientation) {
  return &paper.offsets[orientation == 1 ? 2 : 0];
}

std::vector<const PrinterEntry*> AllPrinters() {
  std::vector<const PrinterEntry*> all;
  for (int i = 0; GetPrinterEntry(i) != nullptr; ++i) all.push_back(GetPrinterEntry(i));
  return all;
}

}  // namespace

int GetBuiltinPaperCode(int builtin) {
  if (builtin < 0 || builtin >= static_cast<int>(kBuiltinCodes.size())) return kNoPaperCode;
  return kBuiltinCodes[static_cast<std::size_t>(builtin)];
}

int PaperCodeFromName(std::string_view name) {
  std::string lower(name);
  StrLower(lower.data());
  static constexpr std::array<std::pair<std::string_view, int>, 7> kParts{
      {{"a4", 9},
       {"b4", 12},
       {"a3", 8},
       {"letter", 1},
       {"b5", 13},
       {"自", kUserPaperCode},
       {"user", kUserPaperCode}}};
  for (const auto& [part, code] : kParts)
    if (Contains(lower, part)) return code;
  for (int i = 0; i < GetBuiltinPaperCount(); ++i)
    if (name == GetBuiltinPaperName(i)) return GetBuiltinPaperCode(i);
  return kNoPaperCode;
}

int FindPaperIndex(std::string_view name, int code, int printer) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr) return -1;
  const auto& papers = entry->papers;
  const auto index = [&](auto found) {
    return found == papers.end() ? -1 : static_cast<int>(found - papers.begin());
  };
  if (const int i = index(std::find_if(papers.begin(), papers.end(),
                                       [&](const auto& p) { return p.name == name; }));
      i >= 0)
    return i;
  if (const int nameCode = PaperCodeFromName(name); nameCode != kNoPaperCode) {
    const int i = index(std::find_if(papers.begin(), papers.end(), [&](const auto& p) {
      return PaperCodeFromName(p.name) == nameCode;
    }));
    if (i >= 0) return i;
  }
  if (code < 0) return -1;
  return index(
      std::find_if(papers.begin(), papers.end(), [&](const auto& p) { return p.code == code; }));
}

void MapPrinterSettings(int from, int to, int& paper, int& bin) {
  if (from == to) return;
  const PrinterEntry* source = EnsurePrinter(from);
  const PrinterEntry* target = EnsurePrinter(to);
  if (source == nullptr || target == nullptr) return;
  if (paper >= 0) {
    const PrinterPaperInfo* chosen = PaperAt(*source, paper);
    paper = chosen != nullptr ? FindPaperIndex(chosen->name, chosen->code, to) : -1;
  }
  if (bin >= 0) {
    const int code = bin < static_cast<int>(source->bins.size())
                         ? source->bins[static_cast<std::size_t>(bin)].code
                         : -1;
    bin = -1;
    for (std::size_t i = 0; i < target->bins.size() && code >= 0; ++i) {
      if (target->bins[i].code == code) {
        bin = static_cast<int>(i);
        break;
      }
    }
  }
}

void FindPrinterSettings(std::string_view printerName, std::string_view paperName,
                         std::string_view binName, int& printer, int& paper, int& bin) {
  // Nothing named and no bin kept: nothing to look for, and the printing system, which
  // every look at the printers asks, is not asked (a document without printer settings).
  if (printerName.empty() && paperName.empty() && binName.empty() && bin < 0) {
    printer = paper = -1;
    return;
  }
  printer = FindPrinter(printerName);
  if (GetPrinterCount() == 0) {
    paper = bin = -1;
    return;
  }
  paper = paperName.empty() ? -1 : FindPaperIndex(paperName, -1, printer);
  if (binName.empty()) {
    if (bin >= GetBinCount(printer)) bin = -1;
    return;
  }
  bin = -1;
  for (int i = 0; i < GetBinCount(printer); ++i) {
    if (GetBinName(printer, i) == binName) {
      bin = i;
      break;
    }
  }
}

int ResolvePaperIndex(int printer, int builtin, int chosenPaper) {
  if (chosenPaper >= 0) return chosenPaper;
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr) return -1;
  const int code = builtin >= 0 && builtin < GetBuiltinPaperCount() ? GetBuiltinPaperCode(builtin)
                                                                    : kUserPaperCode;
  const auto& papers = entry->papers;
  for (std::size_t i = 0; i < papers.size(); ++i)
    if (PaperCodeFromName(papers[i].name) == code) return static_cast<int>(i);
  for (std::size_t i = 0; i < papers.size(); ++i)
    if (papers[i].code == code) return static_cast<int>(i);
  return -1;
}

void GetPrinterPaperSize(int printer, int builtin, int width, int height, int orientation,
                         int chosenPaper, int chosenOrientation, int& outWidth, int& outHeight,
                         int& outOrientation) {
  outWidth = width;
  outHeight = height;
  outOrientation = orientation;
  if (EnsurePrinter(printer) == nullptr) return;
  outOrientation = ChosenOrientation(orientation, chosenOrientation);
  const PrinterPaperInfo* paper = ResolvedPaper(printer, builtin, chosenPaper);
  if (paper != nullptr && !IsUserPaper(*paper)) {
    outWidth = paper->width;
    outHeight = paper->height;
  }
}

void GetPrintOffset(int printer, int builtin, int /*width*/, int /*height*/, int orientation,
                    int chosenPaper, int chosenOrientation, int& x, int& y) {
  x = y = 0;
  const PrinterPaperInfo* paper = ResolvedPaper(printer, builtin, chosenPaper);
  if (paper == nullptr) return;
  PrinterPaperInfo copy = *paper;
  const std::int16_t* pair = OffsetPair(copy, ChosenOrientation(orientation, chosenOrientation));
  x = pair[0];
  y = pair[1];
}

bool SetPrintOffset(int printer, int builtin, int /*width*/, int /*height*/, int orientation,
                    int chosenPaper, int chosenOrientation, int x, int y) {
  auto* paper = const_cast<PrinterPaperInfo*>(ResolvedPaper(printer, builtin, chosenPaper));
  if (paper == nullptr) {
    PostErrorText(
        "找不到適合的印表機紙張進行偏移量設定，\n請至印表機設定中自行挑選印出紙張後，\n"
        "再設定列印偏移量。");
    return false;
  }
  std::int16_t* pair = OffsetPair(*paper, ChosenOrientation(orientation, chosenOrientation));
  if (pair[0] == x && pair[1] == y) return true;
  pair[0] = static_cast<std::int16_t>(x);
  pair[1] = static_cast<std::int16_t>(y);
  return SavePrintOffsets(AllPrinters());
}

int GetMaxCopies(int printer) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr) return 1;
  if (entry->station) return 32767;
  return std::clamp(entry->caps.maxCopies, 1, 32767);
}

std::optional<platform::PrintSettings> BuildDevMode(int printer, int builtin, int width, int height,
                                                    int orientation, int chosenPaper,
                                                    int chosenOrientation, int chosenBin,
                                                    int copies) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr || entry->station) return std::nullopt;
  platform::PrintSettings settings;
  settings.queue = entry->filePrinter ? std::string() : entry->device;
  settings.copies = std::max(1, copies);
  settings.collate = true;
  settings.landscape = ChosenOrientation(orientation, chosenOrientation) == 1;
  const int index = ResolvePaperIndex(printer, builtin, chosenPaper);
  const PrinterPaperInfo* paper = PaperAt(*entry, index);
  settings.paperCode = paper != nullptr ? paper->code : kUserPaperCode;
  if (paper == nullptr || IsUserPaper(*paper)) {
    std::int32_t w = width, h = height;
    GetPaperSize(builtin, w, h);
    settings.width = w;
    settings.height = h;
  } else {
    settings.width = paper->width;
    settings.height = paper->height;
  }
  if (paper != nullptr && index < static_cast<int>(entry->caps.papers.size()))
    settings.media = entry->caps.papers[static_cast<std::size_t>(index)].media;
  settings.binCode = kAutoBin;
  if (chosenBin >= 0 && chosenBin < static_cast<int>(entry->bins.size())) {
    settings.binCode = entry->bins[static_cast<std::size_t>(chosenBin)].code;
    if (chosenBin < static_cast<int>(entry->caps.bins.size()))
      settings.source = entry->caps.bins[static_cast<std::size_t>(chosenBin)].source;
  }
  return settings;
}

void GetPrintableArea(int printer, int chosenPaper, int chosenOrientation, int chosenBin,
                      int builtin, int width, int height, int orientation, int& x, int& y,
                      int& outWidth, int& outHeight) {
  x = y = 0;
  const PrinterEntry* entry = EnsurePrinter(printer);
  int turn = ChosenOrientation(orientation, chosenOrientation);
  outWidth = width;
  outHeight = height;
  if (entry != nullptr && entry->station) {
    GetPrinterPaperSize(printer, builtin, width, height, orientation, chosenPaper,
                        chosenOrientation, outWidth, outHeight, turn);
  }
  if (turn == 1) std::swap(outWidth, outHeight);
  if (entry == nullptr || entry->station) return;
  const auto settings = BuildDevMode(printer, builtin, width, height, orientation, chosenPaper,
                                     chosenOrientation, chosenBin, 1);
  const platform::PrinterCaps& caps = entry->caps;
  if (!settings || caps.dpiX <= 0 || caps.dpiY <= 0) return;
  const platform::Rect area = platform::PrintableAreaOf(caps, *settings);
  const int ox = area.left * 254 / caps.dpiX;
  const int oy = area.top * 254 / caps.dpiY;
  if (ox < 0 || oy < 0 || ox >= outWidth || oy >= outHeight) return;
  x = ox;
  y = oy;
  outWidth = std::min((area.right - area.left) * 254 / caps.dpiX, outWidth - ox);
  outHeight = std::min((area.bottom - area.top) * 254 / caps.dpiY, outHeight - oy);
}
