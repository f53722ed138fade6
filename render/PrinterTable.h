// The printer table: the one list of printers that every printing path and every printer
// or paper choice uses. The print-station printers come first, then the queues of the
// printing system as "CUPS: <queue>", then the file printer "FILE: PDF". Settings are
// loaded on first use; print offsets per printer and paper are kept in zvprint.inf.
//
// A printer index below 0 means the default printer. Sizes and offsets are in 0.1 mm;
// orientations 0 portrait, 1 landscape, -1 the paper's own. A chosen paper or bin is an
// index into the printer's papers or bins, or -1; a built-in paper is an index into the
// built-in papers (PaperTable.h), or -1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/print/PrinterTypes.h"
#include "render/PrinterEntry.h"

/// The most printers the table holds.
constexpr int kMaxPrinters = 100;
/// The code of a paper whose name says nothing of its size.
constexpr int kNoPaperCode = 30864;
/// The code of a paper of the user's size.
constexpr int kUserPaperCode = 256;

/// Makes the table (room for every printer); error 1 when it cannot.
bool InitPrinterTable();
/// Scans for printers and returns their count.
int GetPrinterCount();
/// True when there is a printer (scanning when none is known yet).
bool HasPrinter();
/// The full name; "" outside the table.
std::string GetPrinterName(int printer);
int GetDefaultPrinter();
/// Whether the printer (a negative index: the default) is the file printer, which writes a
/// PDF file.
bool IsFilePrinter(int printer);

int GetPaperCount(int printer);
std::string GetPaperName(int printer, int paper);
int GetBinCount(int printer);
std::string GetBinName(int printer, int bin);

/// The paper code that a paper's name tells: 9 for a name holding "a4", ..., 256 for a
/// user size, a built-in paper's code for its name, else kNoPaperCode.
int PaperCodeFromName(std::string_view name);
/// The Windows-style code of a built-in paper; kNoPaperCode outside the table.
int GetBuiltinPaperCode(int builtin);
int FindPaperIndex(std::string_view name, int code, int printer);
void MapPrinterSettings(int from, int to, int& paper, int& bin);
void FindPrinterSettings(std::string_view printerName, std::string_view paperName,
                         std::string_view binName, int& printer, int& paper, int& bin);
int ResolvePaperIndex(int printer, int builtin, int chosenPaper);
void GetPrinterPaperSize(int printer, int builtin, int width, int height, int orientation,
                         int chosenPaper, int chosenOrientation, int& outWidth, int& outHeight,
                         int& outOrientation);
void GetPrintOffset(int printer, int builtin, int width, int height, int orientation,
                    int chosenPaper, int chosenOrientation, int& x, int& y);
/// Stores changed offsets and rewrites the offsets file; false with an error posted when
/// no paper resolves or the file cannot be written.
bool SetPrintOffset(int printer, int builtin, int width, int height, int orientation,
                    int chosenPaper, int chosenOrientation, int x, int y);
/// Copies the printer makes of each page by itself.
int GetMaxCopies(int printer);
/// The settings of a print job on the printer; none for a station printer or a printer
/// whose settings cannot be loaded.
std::optional<platform::PrintSettings> BuildDevMode(int printer, int builtin, int width, int height,
                                                    int orientation, int chosenPaper,
                                                    int chosenOrientation, int chosenBin,
                                                    int copies);
void GetPrintableArea(int printer, int chosenPaper, int chosenOrientation, int chosenBin,
                      int builtin, int width, int height, int orientation, int& x, int& y,
                      int& outWidth, int& outHeight);

// --- For the print stations and the printing back-ends ---
/// Adds a printer at the end while there is room; its index, or -1.
int AppendPrinter(PrinterEntry entry);
/// The printer's entry with its settings ensured (loading them when needed); null when
/// they cannot be had. Index -1 is the default printer.
const PrinterEntry* EnsurePrinter(int printer);
/// The entry as it stands, without loading; null outside the table.
const PrinterEntry* GetPrinterEntry(int printer);
/// Forgets every printer. For tests (the state reset calls it).
void ResetPrinterTable();
