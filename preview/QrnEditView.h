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
  bool IsPreviewShown() const { return IsPrintPreview(); }

  void Draw(GDI& gdi) override;
  /// The tool's status text, with how to leave a shown preview.
  void SetMode(int mode) override;
  /// Esc ends a preview; Page Up and Page Down scroll the page by seven eighths.
  void KeyInput(int character, KeyCode keyCode) override;
  /// The pointer's position in the status bar; with the zoom-box tool a dragged box, or
  /// half the visible part from a click, is zoomed to; both buttons drop the box.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// Refused while the output goes out; a shown preview does not hold the window; nothing is
  /// ever saved.
  bool CanClose() override;

 protected:
  /// Printing and printer setup whenever no zoom box is dragged, whatever the view mode.
  bool MayStartPrint() const override { return zoomBox_ == nullptr; }
  /// The print options are asked except in mode 5.
  bool AsksPrintOptions() const override { return viewMode_ != kModePrintClose2; }
  /// A request's form prints in the foreground, so that the program never ends before it.
  bool RunsInBackground(bool chosen) const override;
  bool PreviewPageInBackground() const override { return false; }
  /// Output type 1 alone writes an image; type 2 (the colour image in the form program)
  /// writes nothing here.
  bool WritesImageOutput(int type) const override { return type == kMonochromeImageOutput; }
  /// The preview keeps the tool: the zoom box.
  int PrintPreviewTool() const override { return GetCurrentMode(); }

 private:
  static constexpr int kMonochromeImageOutput = 1;

  void CePrint(platform::TCommandEnabler& enabler);
  void FinishZoomBox(int x, int y);
  void DropZoomBox();

  int viewMode_;
  std::unique_ptr<BoxPuller> zoomBox_;
  int pressX_ = 0;
  int pressY_ = 0;
};

}  // namespace qelview
