/*
 * Picks a dialog by the kind of printer and carries the page's choices through it. An ordinary
 * printer's choices go through BuildDevMode into the data of the page set-up dialog, and the
 * answer is read back from that same data. A station returns before any of this.
 */
#include "render/ui/EditPrinterProperties.h"

#include "platform/MessageBox.h"
#include "platform/ui/TPageSetupDialog.h"
#include "render/PrinterTable.h"
#include "render/ui/ZVPrinterSetup.h"

bool EditPrinterProperties(int printer, int builtin, int width, int height, int orientation,
                           int& paper, int& chosenOrientation, int& bin) {
  const PrinterEntry* entry = EnsurePrinter(printer);
  if (entry == nullptr) return false;
  // A station has no driver settings: its dialog picks the default printer instead.
  if (entry->station) return RunPrinterSetup(nullptr);
  const auto settings =
      BuildDevMode(printer, builtin, width, height, orientation, paper, chosenOrientation, bin, 1);
  if (!settings) return false;
  // `data` must outlive the dialog run, since the choices are read from it after Execute.
  platform::TPageSetupDialog::TData data{settings->queue, settings->paperCode, settings->width,
                                         settings->height, settings->landscape};
  platform::TPageSetupDialog dialog(nullptr, data);
  if (dialog.Execute() != platform::IDOK) return false;
  chosenOrientation = data.Landscape ? 1 : 0;
  // The dialog answers with a paper code, while the caller keeps an index into the printer's
  // papers: with codes 9 and 1 listed, an answer of 1 gives index 1.
  for (std::size_t i = 0; i < entry->papers.size(); ++i) {
    if (entry->papers[i].code == data.PaperCode) {
      paper = static_cast<int>(i);
      break;
    }
  }
  return true;
}
