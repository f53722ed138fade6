// The default printer dialog of the print stations and its runner.
#include "render/ui/ZVPrinterSetup.h"

#include <string>

#include "base/Error.h"
#include "base/ProfileFile.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "platform/FileSystem.h"
#include "render/PrinterTable.h"
#include "render/StationPrinters.h"

namespace {

constexpr const char* kSystemChoice = "由作業系統決定";

}  // namespace

ZVPrinterSetup::ZVPrinterSetup(platform::TWindow* parent)
    : TDialog(parent, IDD_PRINTER_SETUP), printers_(new ComboBox(this, IDC_DEFAULT_PRINTER, 0)) {}

void ZVPrinterSetup::SetupWindow() {
  TDialog::SetupWindow();
  printers_->AddString(kSystemChoice);
  const int count = GetPrinterCount();
  const int chosen = GetDefaultPrinter();
  int selected = 0;
  for (int printer = 0; printer < count; ++printer) {
    if (!IsStationPrinter(printer)) continue;
    const int item = printers_->AddString(GetPrinterName(printer).c_str());
    if (printer == chosen) selected = item;
  }
  printers_->SetSelIndex(selected);
  CenterWindow(this);
}

void ZVPrinterSetup::CmOk() {
  const int item = printers_->GetSelIndex();
  const std::string choice = item > 0 ? printers_->GetString(item) : std::string();
  const std::string ini = platform::WindowsDirectory() + "/zvnux.ini";
  if (!WriteProfileString("ZVNUX", "Default", choice.c_str(), ini.c_str())) {
    PostError(ERR_WRITE, ini.c_str());
    ShowError();
    return;
  }
  TDialog::CmOk();
}

bool RunPrinterSetup(platform::TWindow* parent) {
  ZVPrinterSetup dialog(parent);
  return dialog.Execute() == platform::IDOK;
}
