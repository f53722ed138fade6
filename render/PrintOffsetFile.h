// The file of the user's print offsets per printer and paper (zvprint.inf in the Windows
// directory): a version, a count, and per printer its full name (80 bytes) and per paper
// its code and four offsets, all little-endian int16.
#pragma once

#include <string>
#include <vector>

#include "render/PrinterEntry.h"

class BaseFileIO;

/// One printer's entry as stored.
struct StoredPrintOffsets {
  std::string name;
  struct Paper {
    int code = 0;
    std::array<std::int16_t, 4> offsets{};
  };
  std::vector<Paper> papers;
};

/// The path of the file.
std::string PrintOffsetFilePath();

/// Reads every entry of `stream` (from its start). A short or cut entry ends the list:
/// counts are bounded by the bytes the stream still holds.
std::vector<StoredPrintOffsets> ReadPrintOffsets(BaseFileIO& stream);

/// Takes the stored offsets of the printer named `fullName` into its papers (the first
/// paper with each stored code); nothing when the file does not exist.
void LoadPrintOffsets(const std::string& fullName, std::vector<PrinterPaperInfo>& papers);

/// Rewrites the file: every printer of `printers` whose papers are at hand with its papers'
/// offsets, every other printer and every printer of the stored file that is not in
/// `printers` as stored (a printer neither at hand nor stored with no papers). The new file
/// replaces the old one whole. False, with an error posted, when it cannot be written.
[[nodiscard]] bool SavePrintOffsets(const std::vector<const PrinterEntry*>& printers);
