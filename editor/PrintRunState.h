// What a print run of the document view carries from its options to its end: the choices of
// the print-option dialog or of the outside caller's request, and where the run stands. The
// view keeps one for its whole life; a run fills it and the end of the run resets the run
// part. Page-number style, file-name mark, copy-class stamp and print-the-paper are the
// document's print settings and live there.
#pragma once

#include <string>

struct PrintRunState {
  /// Output types.
  static constexpr int kPrinter = 0;
  static constexpr int kMonochromeImages = 1;
  static constexpr int kColourImages = 2;
  static constexpr int kDocumentFiles = 3;
  static constexpr int kNoPages = 4;  ///< an outside caller's request: the pages print nothing
  /// Page selections.
  static constexpr int kAllSheets = 0;
  static constexpr int kOddSheets = 1;
  static constexpr int kEvenSheets = 2;

  // --- options ---
  int fromSheet = 1;
  int toSheet = -1;  ///< -1 up to the last sheet
  int pageSelection = kAllSheets;
  int copies = 1;
  /// 0 one principal copy; merging recipients comes with the dispatch runs.
  int distributionKind = 0;
  bool pausePerPage = false;
  bool backToFront = false;
  bool preview = false;
  bool printCopies = false;
  int extraCopies = 1;
  bool printList = false;
  std::string listPaperName;
  bool seal = false;
  int sealFirst = -1;
  int sealLast = -1;
  bool withAttachments = false;
  bool noSignature = false;
  bool recipientTextOutput = false;
  std::string recipientTextPath;
  int outputType = kPrinter;
  std::string outputPath;
  int outputFormat = 0;
  int imageDpi = 120;
  bool background = false;
  /// The opener asked for background printing.
  bool backgroundRequested = false;
  /// Copies as separate passes, else the device's copy count.
  bool autoDispatch = true;
  /// One print document per pass, else one per page.
  bool autoPack = true;

  // --- the run ---
  int runMode = 0;
  bool active = false;
  bool previewShown = false;
  bool cancelled = false;
  bool finished = false;
  /// The run ended without its pages reaching their output.
  bool failed = false;
  bool lastPageFit = false;
  int recipientPhase = 0;
  int savedCurrentPage = 1;
  int returnMode = 0;

  bool IsImageOutput() const {
    return outputType == kMonochromeImages || outputType == kColourImages;
  }
  /// What the end of a run gives back: the options stay, the run part starts afresh.
  void ResetRun() {
    active = previewShown = finished = lastPageFit = false;
    recipientPhase = 0;
  }
};
