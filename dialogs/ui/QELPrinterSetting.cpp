// The document's printer settings dialog and its runner.
#include "dialogs/ui/QELPrinterSetting.h"

#include <cstdlib>
#include <vector>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "render/PrinterTable.h"

namespace {

// Shows and changes the printer, printer paper, orientation, bin and offsets of a document's
// papers. SetupWindow lists the papers as text entries, and PaperOfEntry later turns an entry's
// text back into its paper. ShowChoice remembers the paper on view in the current pointer, from
// which Change takes its starting values. A confirmed change is written straight to the papers of
// the selected entries, so closing the dialog has nothing left to save.
std::string PrinterText(int printer) {
  if (printer < 0) return std::string("內定 (") + GetPrinterName(GetDefaultPrinter()) + ")";
  return GetPrinterName(printer);
}

/// A paper's printer choice, its size and the offsets stored for them.
struct PaperPrinter {
  // Printer, paper and bin below zero mean the default, as does an orientation other than 0 or 1.
  PaperPrinterSetting::Choice choice;
  PaperPrinterSetting::PaperSize size;
  // Signed hundredths of a centimetre: negative is left here and up in the next field.
  int right = 0;
  int down = 0;
};

// The choice and the form size have to be read first, because together they are the key under
// which the offsets are looked up.
PaperPrinter ReadPaperPrinter(const QRNPaper& paper) {
  PaperPrinter at;
  paper.GetPrinterSettings(at.choice.printer, at.choice.paper, at.choice.orientation,
                           at.choice.bin);
  paper.GetPaperSize(at.size.sizeCode, at.size.width, at.size.height, at.size.orientation);
  GetPrintOffset(at.choice.printer, at.size.sizeCode, at.size.width, at.size.height,
                 at.size.orientation, at.choice.paper, at.choice.orientation, at.right, at.down);
  return at;
}

// The direction word carries the sign, so the number is shown without one: -50 with the words for
// left and right gives 向左 and the text for 50. Zero takes the positive word.
std::string OffsetText(int value, const char* negative, const char* positive) {
  return std::string(value < 0 ? negative : positive) + HundredthsText(std::abs(value)) + " 公分";
}

}  // namespace

QELPrinterSetting::QELPrinterSetting(platform::TWindow* parent, QELPaperList& papers)
    : TDialog(parent, IDD_QEL_PRINTER), list(new ListBox(this, IDC_PAPERS)), papers(papers) {
  Responses.AddNotify(IDC_PAPERS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { EntryPicked(); });
  Responses.AddNotify(IDC_PAPERS, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Change(); });
  Responses.AddCommand(IDC_CHANGE, [this] { Change(); });
  // Closing as cancelled loses nothing: changes are already in the papers, and the runner ignores
  // the result and asks IsChanged.
  Responses.AddCommand(platform::IDOK, [this] { CloseWindow(platform::IDCANCEL); });
}

void QELPrinterSetting::SetupWindow() {
  TDialog::SetupWindow();
  std::string first, continuation, last;
  papers.GetPaperNames(first, continuation, last);
  // PaperOfEntry recognises entries by their first character, so a prefix changed here must be
  // changed there too.
  const std::string firstEntry = "首頁 " + first;
  SetDlgItemText(IDC_CURRENT, firstEntry.c_str());
  list->AddString(firstEntry.c_str());
  if (!continuation.empty()) list->AddString(("續頁 " + continuation).c_str());
  if (!last.empty()) list->AddString(("末頁 " + last).c_str());
  std::string label;
  for (bool more = papers.FirstPageLabel(label); more; more = papers.NextPageLabel(label))
    list->AddString(label.c_str());
  ShowChoice(papers.GetFirstPaper());
  CenterWindow(this);
}

// An entry that begins with none of 第, 首 and 續 counts as the last paper. The result may be null,
// which the callers check.
QRNPaper* QELPrinterSetting::PaperOfEntry(const std::string& entry) {
  if (entry.rfind("第", 0) == 0) return papers.FindPagePaper(std::atoi(entry.c_str() + 2));
  if (entry.rfind("首", 0) == 0) return papers.GetFirstPaper();
  if (entry.rfind("續", 0) == 0) return papers.GetDefaultPaper();
  return papers.GetLastPaper();
}

void QELPrinterSetting::ShowChoice(QRNPaper* paper) {
  // Set even when null, so that Change does nothing while no paper is on view; the texts then stay
  // as they were.
  current = paper;
  if (paper == nullptr) return;
  const PaperPrinter at = ReadPaperPrinter(*paper);
  const PaperPrinterSetting::Choice& choice = at.choice;
  SetDlgItemText(IDC_PRINTER, PrinterText(choice.printer).c_str());
  SetDlgItemText(IDC_PRINTER_PAPER,
                 choice.paper < 0 ? "內定" : GetPaperName(choice.printer, choice.paper).c_str());
  SetDlgItemText(IDC_ORIENTATION, choice.orientation == 0   ? "直向列印"
                                  : choice.orientation == 1 ? "橫向列印"
                                                            : "內定");
  SetDlgItemText(IDC_BIN,
                 choice.bin < 0 ? "內定紙槽" : GetBinName(choice.printer, choice.bin).c_str());
  SetDlgItemText(IDC_RIGHT, OffsetText(at.right, "向左 ", "向右 ").c_str());
  SetDlgItemText(IDC_DOWN, OffsetText(at.down, "向上 ", "向下 ").c_str());
}

void QELPrinterSetting::EntryPicked() {
  // Several entries may be selected, but only one choice can be shown, so the caret decides which.
  const std::string entry = list->GetString(list->GetCaretIndex());
  SetDlgItemText(IDC_CURRENT, entry.c_str());
  ShowChoice(PaperOfEntry(entry));
}

void QELPrinterSetting::Change() {
  if (current == nullptr) return;
  // A local copy that the references below point into; a cancelled dialog therefore leaves the
  // paper untouched.
  PaperPrinter at = ReadPaperPrinter(*current);
  int& printer = at.choice.printer;
  int& printerPaper = at.choice.paper;
  int& orientation = at.choice.orientation;
  int& bin = at.choice.bin;
  int& right = at.right;
  int& down = at.down;
  if (!RunPaperPrinterSetting(this, at.size.sizeCode, at.size.width, at.size.height,
                              at.size.orientation, &printer, &printerPaper, &orientation, &bin,
                              &right, &down))
    return;
  changed = true;
  const std::vector<int> selected = list->GetSelIndexes();
  for (const int index : selected) {
    if (QRNPaper* paper = PaperOfEntry(list->GetString(index))) {
      current = paper;
      Apply(*paper, printer, printerPaper, orientation, bin, right, down);
    }
  }
  // With nothing selected, as when the dialog has just opened, the change goes to the paper on
  // view.
  if (selected.empty()) {
    Apply(*current, printer, printerPaper, orientation, bin, right, down);
  } else {
    SetDlgItemText(IDC_CURRENT, list->GetString(selected.front()).c_str());
  }
  ShowChoice(current);
}

void QELPrinterSetting::Apply(QRNPaper& paper, int printer, int printerPaper, int orientation,
                              int bin, int right, int down) {
  paper.SetPrinterSettings(printer, printerPaper, orientation, bin);
  int sizeCode = -1, width = 0, height = 0, formOrientation = 0;
  // The size comes from this paper, not from the one the dialog was opened for, since selected
  // papers may differ in size and offsets are stored by size.
  paper.GetPaperSize(sizeCode, width, height, formOrientation);
  // Drops an older error, so that a message shown below belongs to this attempt.
  ClearError();
  // The choice stays even when the offsets cannot be stored; the clerk is told why.
  if (!SetPrintOffset(printer, sizeCode, width, height, formOrientation, printerPaper, orientation,
                      right, down))
    static_cast<void>(ShowError());
}

bool RunQELPrinterSetting(platform::TWindow* parent, QELPaperList& papers) {
  if (GetPrinterCount() == 0) return false;
  QELPrinterSetting dialog(parent, papers);
  static_cast<void>(dialog.Execute());
  return dialog.IsChanged();
}
