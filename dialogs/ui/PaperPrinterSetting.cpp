// The printer settings dialog of one paper and its runner.
#include "dialogs/ui/PaperPrinterSetting.h"

#include <string>

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/ui/SpinFields.h"
#include "render/PrinterTable.h"
#include "render/ui/EditPrinterProperties.h"

namespace {

// Offsets in hundredths of a centimetre (0.1 mm), as far as they may go.
constexpr int kLeastOffset = -10000;
constexpr int kMostOffset = 20000;
constexpr int kOffsetChars = 19;

constexpr const char* kDefault = "內定";

std::string DefaultPrinterEntry() {
  // The printer's name is only shown here. PrinterPicked finds no printer called by this whole
  // text and so reads the entry as -1, the default.
  return std::string("內定 (") + GetPrinterName(GetDefaultPrinter()) + ")";
}

/// The index of the entry named `text` among `count` names, else -1.
template <class Name>
int IndexOfName(const std::string& text, int count, Name name) {
  // The first match wins, so a name that occurs twice gives the lower index.
  for (int i = 0; i < count; ++i)
    if (name(i) == text) return i;
  return -1;
}

}  // namespace

PaperPrinterSetting::PaperPrinterSetting(platform::TWindow* parent, const PaperSize& size,
                                         const Choice& choice, int right, int down)
    : TDialog(parent, IDD_PAPER_PRINTER),
      printers(new ComboBox(this, IDC_PRINTER, 0)),
      orientations(new ComboBox(this, IDC_ORIENTATION, 0)),
      papers(new ComboBox(this, IDC_PAPER, 0)),
      bins(new ComboBox(this, IDC_BIN, 0)),
      size(size),
      choice(choice),
      right(right),
      down(down) {
  // Ties a box's selection change to a member function; the handler is captured by value because
  // the parameter is gone when the notification arrives.
  const auto on = [this](int id, void (PaperPrinterSetting::*handler)()) {
    Responses.AddNotify(id, platform::CBN_SELCHANGE,
                        [this, handler](const platform::TMessage&) { (this->*handler)(); });
  };
  on(IDC_PRINTER, &PaperPrinterSetting::PrinterPicked);
  on(IDC_ORIENTATION, &PaperPrinterSetting::OrientationPicked);
  on(IDC_PAPER, &PaperPrinterSetting::PaperPicked);
  on(IDC_BIN, &PaperPrinterSetting::BinPicked);
  AttachHundredthsSpin(*this, IDC_RIGHT_SPIN, IDC_RIGHT, kLeastOffset, kMostOffset);
  AttachHundredthsSpin(*this, IDC_DOWN_SPIN, IDC_DOWN, kLeastOffset, kMostOffset);
  Responses.AddCommand(IDC_PROPERTIES, [this] { EditProperties(); });
  // OK and Cancel have ids of their own here, 506 and 509, not the platform's IDOK and IDCANCEL,
  // so they are tied to CmOk and CmCancel explicitly.
  AddOkCommand(IDC_OK, [this] { CmOk(); });
  Responses.AddCommand(IDC_CANCEL, [this] { CmCancel(); });
}

void PaperPrinterSetting::SetupWindow() {
  TDialog::SetupWindow();
  FillPrinters();
  // Entry 0 is the default, so an index is shown one place further down: printer 2 is entry 3, and
  // -1 is entry 0. The other three boxes follow the same rule.
  printers->SetSelIndex(choice.printer + 1);
  for (const char* entry : {kDefault, "直向列印", "橫向列印"}) orientations->Add(entry);
  orientations->SetSelIndex(choice.orientation + 1);
  SetDlgItemText(IDC_RIGHT, HundredthsText(right).c_str());
  SetDlgItemText(IDC_DOWN, HundredthsText(down).c_str());
  ResetUpDowns(*this, {IDC_RIGHT_SPIN, IDC_DOWN_SPIN});
  // Called with the printer already chosen, this fills the paper and bin boxes, which are still
  // empty at this point.
  SelectPrinter(choice.printer);
  CenterWindow(this);
}

void PaperPrinterSetting::FillPrinters() {
  printers->ClearList();
  printers->Add(DefaultPrinterEntry().c_str());
  for (int i = 0; i < GetPrinterCount(); ++i) printers->Add(GetPrinterName(i).c_str());
}

void PaperPrinterSetting::SelectPrinter(int printer) {
  // Paper and bin indexes belong to one printer's lists, so they are mapped from the old printer
  // to the new one. This must come before choice.printer is overwritten, and before the boxes are
  // refilled and selected from the mapped values.
  MapPrinterSettings(choice.printer, printer, choice.paper, choice.bin);
  choice.printer = printer;
  papers->ClearList();
  papers->Add(kDefault);
  for (int i = 0; i < GetPaperCount(printer); ++i) papers->Add(GetPaperName(printer, i).c_str());
  papers->SetSelIndex(choice.paper + 1);
  bins->ClearList();
  bins->Add(kDefault);
  for (int i = 0; i < GetBinCount(printer); ++i) bins->Add(GetBinName(printer, i).c_str());
  bins->SetSelIndex(choice.bin + 1);
  // The offsets come last because their lookup uses the new printer and the mapped paper.
  ShowStoredOffsets();
}

// Looks the offsets up by printer, the paper's own size, printer paper and orientation, and
// replaces whatever stands in the two edits. The bin takes no part in the lookup, which is why
// BinPicked does not call this.
void PaperPrinterSetting::ShowStoredOffsets() {
  int x = 0, y = 0;
  GetPrintOffset(choice.printer, size.sizeCode, size.width, size.height, size.orientation,
                 choice.paper, choice.orientation, x, y);
  SetDlgItemText(IDC_RIGHT, HundredthsText(x).c_str());
  SetDlgItemText(IDC_DOWN, HundredthsText(y).c_str());
}

void PaperPrinterSetting::PrinterPicked() {
  const int index = printers->GetSelIndex();
  if (index < 0) return;
  // The entry is found by its text, not its position, so the default entry, which names no
  // printer, gives -1.
  const int printer = IndexOfName(printers->GetString(index), GetPrinterCount(),
                                  [](int i) { return GetPrinterName(i); });
  // Picking the same printer again changes nothing, so offsets already typed stay in the edits.
  if (printer != choice.printer) SelectPrinter(printer);
}

void PaperPrinterSetting::OrientationPicked() {
  const std::string text = orientations->GetString(orientations->GetSelIndex());
  // Any text other than the two orientations, the default entry included, counts as -1.
  const int orientation = text == "直向列印" ? 0 : text == "橫向列印" ? 1 : -1;
  if (orientation == choice.orientation) return;
  choice.orientation = orientation;
  ShowStoredOffsets();
}

void PaperPrinterSetting::PaperPicked() {
  const int printer = choice.printer;
  // Paper names are searched in the chosen printer's list; the default entry is not among them and
  // gives -1.
  const int paper = IndexOfName(papers->GetString(papers->GetSelIndex()), GetPaperCount(printer),
                                [printer](int i) { return GetPaperName(printer, i); });
  if (paper == choice.paper) return;
  choice.paper = paper;
  ShowStoredOffsets();
}

void PaperPrinterSetting::BinPicked() {
  const int printer = choice.printer;
  choice.bin = IndexOfName(bins->GetString(bins->GetSelIndex()), GetBinCount(printer),
                           [printer](int i) { return GetBinName(printer, i); });
}

void PaperPrinterSetting::EditProperties() {
  if (!EditPrinterProperties(choice.printer, size.sizeCode, size.width, size.height,
                             size.orientation, choice.paper, choice.orientation, choice.bin))
    return;
  // The choice may have been changed by the properties call, so the boxes are selected from it
  // again, with the usual shift of one for the default entry.
  papers->SetSelIndex(choice.paper + 1);
  orientations->SetSelIndex(choice.orientation + 1);
  bins->SetSelIndex(choice.bin + 1);
  // The default printer may have changed there: its entry is rebuilt.
  const int selected = printers->GetSelIndex();
  FillPrinters();
  printers->SetSelIndex(selected < 0 ? 0 : selected);
}

void PaperPrinterSetting::CmOk() {
  // The offsets are read while the edits still exist, before the base class closes the dialog.
  right = ReadHundredths(*this, IDC_RIGHT, kOffsetChars);
  down = ReadHundredths(*this, IDC_DOWN, kOffsetChars);
  TDialog::CmOk();
}

bool RunPaperPrinterSetting(platform::TWindow* parent, int sizeCode, int width, int height,
                            int formOrientation, int* printer, int* paper, int* orientation,
                            int* bin, int* right, int* down) {
  if (GetPrinterCount() == 0) return false;
  // Both braces fill their structures by position: size code, width, height, orientation, then
  // printer, paper, orientation, bin. Reordering members of the same type would mix the values up
  // without a compile error. The pointers are read here already, so none may be null.
  PaperPrinterSetting dialog(parent, {sizeCode, width, height, formOrientation},
                             {*printer, *paper, *orientation, *bin}, *right, *down);
  if (dialog.Execute() != platform::IDOK) return false;
  const PaperPrinterSetting::Choice& choice = dialog.GetChoice();
  *printer = choice.printer;
  *paper = choice.paper;
  *orientation = choice.orientation;
  *bin = choice.bin;
  *right = dialog.GetRight();
  *down = dialog.GetDown();
  return true;
}
