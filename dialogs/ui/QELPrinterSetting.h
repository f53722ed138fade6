// The printer choices of a document's papers: the first, continuation and last papers and
// the papers of single pages are listed; one confirmation changes the choice of every paper
// selected.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class ListBox;
class QELPaperList;
class QRNPaper;

class QELPrinterSetting : public platform::TDialog {
 public:
  enum {
    IDD_QEL_PRINTER = 240,
    IDC_PAPERS = 501,
    IDC_DOWN = 502,
    IDC_RIGHT = 503,
    IDC_BIN = 504,
    IDC_ORIENTATION = 505,
    IDC_PRINTER_PAPER = 506,
    IDC_PRINTER = 507,
    IDC_CURRENT = 508,
    IDC_CHANGE = 509,
  };

  QELPrinterSetting(platform::TWindow* parent, QELPaperList& papers);

  void SetupWindow() override;

  /// True once a change was confirmed.
  bool IsChanged() const { return changed; }

 private:
  QRNPaper* PaperOfEntry(const std::string& entry);
  void ShowChoice(QRNPaper* paper);
  void EntryPicked();
  void Change();
  void Apply(QRNPaper& paper, int printer, int printerPaper, int orientation, int bin, int right,
             int down);

  ListBox* list;
  QELPaperList& papers;
  QRNPaper* current = nullptr;
  bool changed = false;
};

/// False at once when there is no printer; otherwise true when a change was confirmed.
[[nodiscard]] bool RunQELPrinterSetting(platform::TWindow* parent, QELPaperList& papers);
