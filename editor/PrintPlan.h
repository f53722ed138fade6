// Which pages a print run puts out, in which order, in how many passes, and the names of the
// files it writes: pure functions of the sheets each page takes, so that the run's loops only
// carry them out.
#pragma once

#include <string>
#include <vector>

struct PrintRunState;

/// One page put out: the page and the running number of its first sheet.
struct PlannedPage {
  int page = 0;
  int sheet = 0;
  friend bool operator==(const PlannedPage&, const PlannedPage&) = default;
};

struct PrintPlan {
  /// The copy count the device makes of each page, and how many times the pages are sent.
  int deviceCopies = 1;
  int passes = 1;
  /// The pages of one pass, in the order they are put out.
  std::vector<PlannedPage> pages;
};

/// The sheet range a run asks for, after its checks.
struct SheetRange {
  int from = 1;
  int to = 1;
  /// The to-sheet the run keeps: -1 when the range reaches the end.
  int storedTo = -1;
  /// False when nothing is left to print (to before from).
  bool valid = true;
};

/// From below 1 becomes 1; a to at or past the last sheet, or below 1, reaches the end.
SheetRange ClampSheetRange(int from, int to, int sheetCount);

/// The pages of a print. `sheetsOfPage[i]` is the sheets of page i + 1 (at least 1). A page
/// whose paper has exactly one sheet is left out when its sheet's parity is not the one
/// chosen; a page of several sheets always prints. The pages run from the one holding
/// `from` to the one holding `to`, or back. Copies are passes of one copy with
/// `autoDispatch`, else one pass with the device's copy count; image output makes one.
PrintPlan MakePrintPlan(const std::vector<int>& sheetsOfPage, const PrintRunState& run, int copies,
                        bool autoDispatch);

/// The page image file of recipient `recipient`, image `image`: the output path's directory
/// and base name, the recipient, "-", the image and the output's extension.
std::string PageImagePath(const std::string& outputPath, int recipient, int image);

/// The image file of page `page` of a list printed after the recipients: the output path's
/// base name followed by `mark`, and from page 2 on "-" and the page, so that no page
/// overwrites another.
std::string ListImagePath(const std::string& outputPath, const std::string& mark, int page);

/// The document file of recipient `recipient`: base name and number, same extension.
std::string RecipientFileName(const std::string& outputPath, int recipient);

/// The title of that file: the internal name and the number, cut (on a character boundary)
/// so that both fit in 79 bytes.
std::string RecipientTitle(const std::string& internalName, int recipient);
