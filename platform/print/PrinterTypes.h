// What a printer offers and what a print job asks of it, in the system's units.
#pragma once

#include <string>
#include <vector>

namespace platform {

/// One paper a printer takes. Names are Big5.
struct PrinterPaper {
  std::string name;
  /// The Windows paper code; 256 for a size Windows has no code for.
  int code = 256;
  /// Portrait width and height in 0.1 mm.
  int width = 0;
  int height = 0;
  /// The unprintable margins of this paper in device dots at the printer's resolution.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  /// The printing system's own name of the size, sent with the job.
  std::string media;
};

/// One paper bin (input tray) of a printer.
struct PrinterBin {
  std::string name;
  /// The Windows bin code (7 automatic, 1 upper, 2 lower, 4 manual, ...; 257 and up for
  /// trays Windows has no code for).
  int code = 7;
  /// The printing system's own name of the tray, sent with the job.
  std::string source;
};

/// What one printer can do.
struct PrinterCaps {
  std::vector<PrinterPaper> papers;
  std::vector<PrinterBin> bins;
  int dpiX = 600;
  int dpiY = 600;
  /// Copies the printer makes of each page by itself (at least 1).
  int maxCopies = 1;
};

/// The settings of a print job or of one page of it: which printer, paper, bin and copies.
struct PrintSettings {
  /// The printing system's queue; empty for the file printer.
  std::string queue;
  int paperCode = 256;
  std::string media;
  /// Portrait width and height of the paper in 0.1 mm.
  int width = 2100;
  int height = 2970;
  bool landscape = false;
  std::string source;
  int binCode = 7;
  int copies = 1;
  bool collate = true;
};

/// One option of a job as the printing system takes it (name and value, UTF-8).
struct PrintOption {
  std::string name;
  std::string value;
};

}  // namespace platform
