// What is printed (page range, parity, copies, straddle-seal pages, transcript copies), how
// (copy mode, with or onto the form, marks, output) and what goes with it (distribution list
// on its paper, attachments, signature-block information, the recipients text file), on
// paper (template 228) or before electronic dispatch (template 276, which takes four flags
// from the settings and fixes the range, parity, copies and output).
#pragma once

#include <cstdint>
#include <string>

#include "base/StringList.h"
#include "dialogs/PrintOptionRules.h"
#include "platform/ui/TDialog.h"

class ComboBox;

class QELPrintOptionSelector : public platform::TDialog {
 public:
  enum {
    IDD_PRINT_OPTIONS = 228,
    IDD_EXCHANGE_PRINT_OPTIONS = 276,
    IDC_LAST_FIRST = 500,
    IDC_PAUSE = 501,
    IDC_START_NUMBER = 502,
    IDC_COPY_MARK = 503,
    IDC_FILE_MARK = 504,
    IDC_PAGE_NUMBER = 505,
    IDC_ONTO_FORM = 506,
    IDC_WITH_FORM = 507,
    IDC_SEPARATE = 509,
    IDC_PER_RECIPIENT = 510,
    IDC_PRINCIPAL = 511,
    IDC_EVEN = 513,
    IDC_ODD = 514,
    IDC_ALL_PAGES = 515,
    IDC_COPIES = 517,
    IDC_FIRST = 518,
    IDC_LAST = 519,
    IDC_WHOLE = 520,
    IDC_THIS_PAGE = 521,
    IDC_FIRST_SPIN = 522,
    IDC_LAST_SPIN = 523,
    IDC_COPIES_SPIN = 524,
    IDC_START_SPIN = 525,
    IDC_TRANSCRIPT_SPIN = 526,
    IDC_PREVIEW = 527,
    IDC_TRANSCRIPT_COUNT = 528,
    IDC_DISTRIBUTION = 529,
    IDC_LIST_PAPER = 530,
    IDC_TRANSCRIPTS = 531,
    IDC_SEAL = 532,
    IDC_BACKGROUND = 533,
    IDC_OUTPUT = 534,
    IDC_AUTO_PACK = 535,
    IDC_AUTO_DISPATCH = 536,
    IDC_ATTACHMENTS = 537,
    IDC_NO_SIGNATURE = 538,
    IDC_RECIPIENTS_FILE = 539,
    IDC_RECIPIENTS_PATH = 540,
    IDC_RECIPIENTS_BROWSE = 541,
    IDC_SEAL_FIRST_SPIN = 542,
    IDC_SEAL_LAST_SPIN = 543,
    IDC_SEAL_FIRST = 544,
    IDC_SEAL_LAST = 545,
    IDC_EXCHANGE_CLASS = 546,
    IDC_NO_PAPER = 547,
  };
  /// Room of the list-paper title and of the recipients path, with the terminating zero.
  static constexpr int kTitleSize = 80;
  static constexpr int kPathSize = 256;

  /// The caller's values. The dialog writes them at an accepted OK, except the parity
  /// (written as soon as it is chosen) and the seal range (set to the print range when the
  /// dialog is made).
  struct Values {
    std::int32_t first = 1;
    std::int32_t last = 1;
    std::int32_t parity = 0;  ///< 0 all pages, 1 odd, 2 even
    std::int32_t copies = 1;
    std::int32_t copyMode = 0;  ///< 0 one principal copy, 1 per recipient, 2 separate
    std::int32_t pageNumberStyle = 0;
    std::int32_t startPageNumber = 1;
    std::int32_t fileNameMark = 0;
    std::int32_t copyMark = 0;
    bool combined = true;  ///< with the form, else onto pre-printed forms
    bool pause = false;
    bool lastPageFirst = false;
    bool preview = false;
    bool transcripts = false;
    std::int32_t transcriptCount = 1;
    bool distributionList = false;
    std::string listPaper;  ///< title of the distribution list's paper
    bool seal = false;
    std::int32_t sealFirst = -1;
    std::int32_t sealLast = -1;
    std::int32_t outputType = 0;  ///< 0 printer, 1 and 2 image files, 3 document file
    bool background = false;
    bool autoDispatch = false;
    bool autoPack = false;
    bool attachments = false;
    bool noSignatureBlock = false;
    bool recipientsFile = false;
    std::string recipientsPath;
    bool exchangeClass = false;
    bool noPaper = false;
  };

  /// `caller`: the caller's values, read now and written as described there.
  /// `formDirectories`: the directories whose forms are offered as the list paper.
  QELPrintOptionSelector(platform::TWindow* parent, int pageCount, int currentPage, Values& caller,
                         const char* formDirectories, bool sealImage, bool exchange);

  void SetupWindow() override;
  /// Checks the numbers and the list paper (named, and not one whose file name has no Big5
  /// form), then writes the caller's values and the settings.
  void CmOk() override;

  bool IsAccepted() const { return accepted; }

 private:
  void Connect();
  void FillLists();
  void ShowChoices();
  void DisableForExchange();
  void ChooseParity(std::int32_t parity);
  void ChooseCopyMode(std::int32_t mode);
  void ToggleFlag(int id, bool& flag);
  void EnableSealRange(bool enable);
  void EnableRecipientsPath(bool enable);
  void StepPages(int id, int delta);
  void PrintAtOnce(int first, int last);
  void BrowseRecipientsFile();
  void TakeRecipientsFile();
  bool MayWriteRecipientsFile() const;
  void CopyBack();
  PrintPages ReadPages() const;
  int ReadNumber(int id) const;
  void WriteSettings() const;

  Values& caller;
  Values values;
  /// The recipients file the clerk agreed to replace when picking it with 瀏覽.
  std::string agreedRecipientsPath;
  int pageCount;
  int currentPage;
  std::string formDirectories;
  bool sealImage;
  bool exchange;
  bool twoPagePrint = false;
  bool accepted = false;
  ComboBox* lists[5];  // page number, file mark, copy mark, output, list paper
  /// The forms listed as the list paper whose file names have no Big5 form (shown with '?'
  /// for what Big5 lacks): refused at OK.
  StringList unconvertibleForms;
};

/// Runs the dialog (template 276 for the exchange variant, else 228); true only when OK's
/// checks passed, and then the values are written.
[[nodiscard]] bool RunQELPrintOptionSelector(platform::TWindow* parent, int pageCount,
                                             int currentPage,
                                             QELPrintOptionSelector::Values& values,
                                             const char* formDirectories, bool sealImage,
                                             bool exchange);
