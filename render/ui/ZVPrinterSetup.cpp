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

std::string SettingsPath() { return platform::WindowsDirectory() + "/zvnux.ini"; }

}  // namespace

ZVPrinterSetup::ZVPrinterSetup(platform::TWindow* parent)
    : TDialog(parent, IDD_PRINTER_SETUP), printers_(new ComboBox(this, IDC_DEFAULT_PRINTER, 0)) {}

void ZVPrinterSetup::SetupWindow() {
  TDialog::SetupWindow();
  printers_->AddString(kSystemChoice);
  const int count = GetPrinterCount();
  const int chosen = GetDefaultPrinter();
  int selected = 0;
  bool storedListed = false;
  char stored[256] = {};
  ReadProfileString("ZVNUX", "Default", "", stored, sizeof stored, SettingsPath().c_str());
  for (int printer = 0; printer < count; ++printer) {
    if (!IsStationPrinter(printer)) continue;
    const std::string name = GetPrinterName(printer);
    const int item = printers_->AddString(name.c_str());
    if (printer == chosen) selected = item;
    storedListed = storedListed || name == stored;
  }
  // A printer the setting names that is no station printer here shows as it is stored, so
  // that OK keeps it rather than put the system's choice in its place.
  if (stored[0] != '\0' && !storedListed) selected = printers_->AddString(stored);
  printers_->SetSelIndex(selected);
  CenterWindow(this);
}

void ZVPrinterSetup::CmOk() {
  const int item = printers_->GetSelIndex();
  const std::string choice = item > 0 ? printers_->GetString(item) : std::string();
  const std::string ini = SettingsPath();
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
