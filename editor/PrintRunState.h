// What a print run of the document view carries from its options to its end: the choices of
// the print-option dialog or of the outside caller's request, and where the run stands. The
// view keeps one for its whole life; a run fills it and the end of the run resets the run
// part. Page-number style, file-name mark, copy-class stamp and print-the-paper are the
// document's print settings and live there.
#pragma once

#include <string>

#include "base/StringList.h"

class LinkTextStream;
class QELFileData;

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
  /// 0 one principal copy (唯一正本), 1 one print per recipient (多址分文), 2 the same with
  /// the recipient also in its source field (分繕列印).
  int distributionKind = 0;
  bool pausePerPage = false;
  bool backToFront = false;
  bool preview = false;
  bool printCopies = false;
  int extraCopies = 1;
  bool printList = false;
  /// A dispatch prints no paper copy (不列印紙本).
  bool noPaper = false;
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
  /// The image files' name came from the clerk's dialog, which asked about none of the
  /// numbered names made from it: each that is there already is asked about first.
  bool askBeforeReplacingImages = false;
  bool background = false;
  /// The opener asked for background printing.
  bool backgroundRequested = false;
  /// Copies as separate passes, else the device's copy count.
  bool autoDispatch = true;
  /// One print document per pass, else one per page.
  bool autoPack = true;
  /// The pages of each pass go together into one print document, never one a page: a new
  /// document for each pass with autoPack, else one for the whole run.
  bool pagesTogether = false;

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

  // --- the recipients of the run ---
  // Entries of the principal and secondary lists are recipient lines: a number in five
  // characters, a blank, the name and its note; the other name lists hold bare names.
  StringList principal;  ///< 正本
  StringList secondary;  ///< 副本
  StringList savedPrincipal;
  StringList savedSecondary;
  StringList namesWithAttachments;
  StringList namesWithoutAttachments;
  StringList codesWithAttachments;
  StringList codesWithoutAttachments;
  StringList copyHolders;  ///< 抄件
  StringList fileHolders;  ///< 存卷
  /// One name per recipient printed, for the recipient list printed after them.
  StringList printedList;
  StringList mailLines;
  /// Where the string variables' values come from (kept from run to run), and the values
  /// not printed yet.
  StringList variableSources;
  StringList variableValues;
  /// The field that receives each recipient's name; null without recipients.
  LinkTextStream* targetField = nullptr;
  /// The highest string variable number of the document: the values each print takes.
  int variableCount = 0;
  /// A document printed in place of the view's own (the recipient list), not owned.
  QELFileData* listDocument = nullptr;

  bool IsImageOutput() const {
    return outputType == kMonochromeImages || outputType == kColourImages;
  }
  /// What the end of a run gives back: the options stay, the run part starts afresh.
  void ResetRun() {
    active = previewShown = finished = lastPageFit = false;
    recipientPhase = 0;
    for (StringList* list :
         {&principal, &secondary, &savedPrincipal, &savedSecondary, &namesWithAttachments,
          &namesWithoutAttachments, &codesWithAttachments, &codesWithoutAttachments, &copyHolders,
          &fileHolders, &printedList, &variableValues}) {
      list->DeleteAll();
    }
    targetField = nullptr;
    variableCount = 0;
    listDocument = nullptr;
  }
};
