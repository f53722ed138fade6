// qelview's form view: the form editor's view opened locked, with what the preview does
// otherwise: the form printed, previewed as it will print or written as an image from the
// preview's own print options, the page turned by its keys, and a close that asks nothing.
#pragma once

#include <memory>
#include <string>

#include "editor/ui/BoxPuller.h"
#include "formeditor/ui/QrnEditView.h"

namespace platform {
class TCommandEnabler;
}

namespace qelview {

class QrnEditView : public ::QrnEditView {
 public:
  /// The view of `request` (opened for viewing only, nobody signed in) for the request's
  /// view mode: 4 and 5 print, 6 closes after loading, every other one shows.
  QrnEditView(platform::TWindow* parent, FormViewRequest request, int viewMode);

  /// Acts on the view mode once the window is up; false when the window closes without
  /// having done what was asked (a form that did not load, a print that did not go out).
  bool FinishLoading();
  int GetViewMode() const { return viewMode_; }
  bool IsPreviewShown() const { return preview_; }

  /// 1131: while a preview is shown, its page once; otherwise the print options (dialog
  /// 250), then a preview, the copies on the printer, or the page as an image file. True
  /// when the output went out or a preview shows it.
  bool Print();

  void Draw(GDI& gdi) override;
  /// The tool's status text, with how to leave a shown preview.
  void SetMode(int mode) override;
  /// Esc ends a preview; Page Up and Page Down scroll the page by seven eighths.
  void KeyInput(int character, KeyCode keyCode) override;
  /// The pointer's position in the status bar; with the zoom-box tool a dragged box, or
  /// half the visible part from a click, is zoomed to; both buttons drop the box.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// Refused while printing; nothing is ever saved.
  bool CanClose() override;

 private:
  /// 1130: the printer, paper and print offsets of the form's paper.
  void CmPrinterSetup();
  void CePrint(platform::TCommandEnabler& enabler);
  /// The question asked when the form's content reaches outside the printable area; true to
  /// print.
  bool ConfirmBounds();
  /// The page once to the printer with the copies; the preview is off while it prints.
  bool PrintCopies(int copies, bool background, const char* progressText);
  void StartPreview();
  void EndPreview();
  void FinishZoomBox(int x, int y);
  void DropZoomBox();

  int viewMode_;
  bool preview_ = false;
  bool printingNow_ = false;
  bool cancelled_ = false;
  bool background_ = true;
  int outputType_ = 0;
  std::unique_ptr<BoxPuller> zoomBox_;
  int pressX_ = 0;
  int pressY_ = 0;
};

}  // namespace qelview
