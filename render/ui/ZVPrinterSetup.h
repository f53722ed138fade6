// The default printer dialog of the print stations: the operating system's choice or one
// station, written to [ZVNUX] Default of zvnux.ini in the Windows directory.
#pragma once

#include "platform/ui/TDialog.h"

class ComboBox;

class ZVPrinterSetup : public platform::TDialog {
 public:
  enum { IDD_PRINTER_SETUP = 117, IDC_DEFAULT_PRINTER = 500 };

  explicit ZVPrinterSetup(platform::TWindow* parent);

  /// Lists "由作業系統決定" and every station printer by its full name, the default printer
  /// selected (the first entry when the default is no station).
  void SetupWindow() override;
  /// Writes the entry chosen ("" for the operating system's choice); a failed write is shown
  /// and keeps the dialog open.
  void CmOk() override;

 private:
  ComboBox* printers_;
};

/// Runs the dialog; true when OK wrote the choice.
bool RunPrinterSetup(platform::TWindow* parent);
