// One paper's printer choice (printer, printer paper, orientation and bin, each an index or
// the default) and the print offsets stored for the printer, paper and orientation chosen.
#pragma once

#include "platform/ui/TDialog.h"

class ComboBox;

class PaperPrinterSetting : public platform::TDialog {
 public:
  enum {
    IDD_PAPER_PRINTER = 238,
    IDC_PRINTER = 501,
    IDC_ORIENTATION = 502,
    IDC_BIN = 503,
    IDC_RIGHT = 504,
    IDC_DOWN = 505,
    IDC_OK = 506,
    IDC_PROPERTIES = 507,
    IDC_PAPER = 508,
    IDC_CANCEL = 509,
    IDC_RIGHT_SPIN = 510,
    IDC_DOWN_SPIN = 511,
  };

  /// A printer choice: each -1 for the default.
  struct Choice {
    int printer = -1;
    int paper = -1;
    int orientation = -1;
    int bin = -1;
  };
  /// The paper's own size, which finds the offsets.
  struct PaperSize {
    int sizeCode = -1;
    int width = 0;
    int height = 0;
    int orientation = 0;
  };

  PaperPrinterSetting(platform::TWindow* parent, const PaperSize& size, const Choice& choice,
                      int right, int down);

  void SetupWindow() override;
  /// Takes the offsets typed (clamped to -100.00 .. 200.00 cm).
  void CmOk() override;

  const Choice& GetChoice() const { return choice; }
  int GetRight() const { return right; }
  int GetDown() const { return down; }

 private:
  void FillPrinters();
  void SelectPrinter(int printer);
  void ShowStoredOffsets();
  void PrinterPicked();
  void OrientationPicked();
  void PaperPicked();
  void BinPicked();
  void EditProperties();

  ComboBox* printers;
  ComboBox* orientations;
  ComboBox* papers;
  ComboBox* bins;
  PaperSize size;
  Choice choice;
  int right;
  int down;
};

/// False at once, without a dialog, when there is no printer; otherwise true on OK, and then
/// the choice and the two offsets (0.1 mm) are written.
[[nodiscard]] bool RunPaperPrinterSetting(platform::TWindow* parent, int sizeCode, int width,
                                          int height, int formOrientation, int* printer, int* paper,
                                          int* orientation, int* bin, int* right, int* down);
