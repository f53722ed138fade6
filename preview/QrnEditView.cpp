#include "preview/QrnEditView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/PageKeyScroll.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EnableCommand.h"
#include "editor/ui/FormPrinterSheet.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/WindowMessages.h"
#include "preview/ViewModeEnding.h"
#include "preview/ViewRequest.h"
#include "render/GDI.h"
#include "render/PrinterTable.h"
#include "shell/RunContext.h"

namespace qelview {
namespace {

constexpr KeyCode kFormEscKey = 27;
constexpr KeyCode kFormPageUpKey = 0x800 | 0x21;
constexpr KeyCode kFormPageDownKey = 0x800 | 0x22;
// The status bar's panes of the pointer's position and of the page.
constexpr int kFormPositionPane = 0;
constexpr int kFormPagePane = 1;

FormViewRequest LockedFormRequest(FormViewRequest request) {
  // Nobody is signed in: the access check sees no user.
  request.userName.clear();
  request.userCode.clear();
  request.viewMode = ::QrnEditView::kModeViewOnly;
  return request;
}

}  // namespace

QrnEditView::QrnEditView(platform::TWindow* parent, FormViewRequest request, int viewMode)
    : ::QrnEditView(parent, LockedFormRequest(std::move(request))), viewMode_(viewMode) {
  // The form editor's printer setup and print; the preview's own enabler.
  for (unsigned command : {cmd::kPrinterSetup, cmd::kPrint}) {
    Responses.AddCommandEnable(command,
                               [this](platform::TCommandEnabler& enabler) { CePrint(enabler); });
  }
  if (IsConstructed()) SetMode(cmd::kZoomBox);
  // With nobody at the screen the file printer asks nobody: it writes the request's file, or
  // the form's name with ".pdf".
  if (IsUnattendedViewMode(viewMode))
    SetPrintFileContext({GetFilePath(), CurrentRun().info.PrintFileName, true});
}

bool QrnEditView::FinishLoading() {
  if (!IsConstructed()) return false;
  return ActOnViewMode(*this, viewMode_, [this] { return Print(); });
}

// --- drawing and keys ----------------------------------------------------------------------

void QrnEditView::Draw(GDI& gdi) {
  if (!IsPrintPreview() || !gdi.IsScreen()) {
    ::QrnEditView::Draw(gdi);
    return;
  }
  // The preview draws as the printer will, over the printable area's frame.
  gdi.SetScreen(false);
  ::QrnEditView::Draw(gdi);
  gdi.SetScreen(true);
  DrawOutline(gdi, PrintableAreaOfForm(GetForm()));
}

void QrnEditView::SetMode(int mode) {
  ::QrnEditView::SetMode(mode);
  if (IsPrintPreview()) ShowStatus(kModePane, PreviewStatusText(ModeStatusText(mode)).c_str());
}

void QrnEditView::KeyInput(int /*character*/, KeyCode keyCode) {
  EditorHost::Current().NoteUserInput();
  if (keyCode == kFormEscKey) {
    if (IsPrintPreview()) FinishPrintRun();
    return;
  }
  int width = 0, height = 0;
  GetPageSize(width, height);
  std::optional<int> top;
  if (keyCode == kFormPageUpKey) top = PageUpScrollTop(VisiblePart());
  if (keyCode == kFormPageDownKey) top = PageDownScrollTop(VisiblePart(), height);
  if (top) {
    const ViewRect visible = VisiblePart();
    ScrollTo(visible.left, *top);
  }
}

void QrnEditView::MouseInput(unsigned message, int x, int y, unsigned keyState) {
  // The zoom box is the preview's own tool: its presses never reach the editor's, which would
  // put the caret into the cell clicked and leave the tool.
  if (GetCurrentMode() != cmd::kZoomBox && zoomBox_ == nullptr)
    ::QrnEditView::MouseInput(message, x, y, keyState);
  constexpr unsigned kBothButtons = platform::MK_LBUTTON | platform::MK_RBUTTON;
  const bool both = (keyState & kBothButtons) == kBothButtons;
  switch (message) {
    case platform::WM_MOUSEMOVE:
      ShowStatus(kFormPositionPane,
                 mouse_mode::FormatPosition(ToLogicalX(x), ToLogicalY(y)).c_str());
      ShowStatus(kFormPagePane, "");
      if (zoomBox_ != nullptr) zoomBox_->Move(x, y);
      break;
    case platform::WM_LBUTTONDOWN:
      if (both) {
        DropZoomBox();
      } else if (GetCurrentMode() == cmd::kZoomBox) {
        zoomBox_ = std::make_unique<BoxPuller>(this, x, y);
        pressX_ = x;
        pressY_ = y;
        SetActivePuller(zoomBox_.get());
      }
      break;
    case platform::WM_LBUTTONUP:
      if (zoomBox_ != nullptr) FinishZoomBox(x, y);
      break;
    case platform::WM_RBUTTONDOWN:
      if (both) DropZoomBox();
      break;
    default:
      break;
  }
}

void QrnEditView::FinishZoomBox(int x, int y) {
  DropZoomBox();
  const int x0 = ToLogicalX(pressX_), y0 = ToLogicalY(pressY_);
  const int x1 = ToLogicalX(x), y1 = ToLogicalY(y);
  if (x0 != x1 || y0 != y1) {
    ZoomToRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    return;
  }
  // A click: half the visible part, from the point.
  const ViewRect visible = VisiblePart();
  ZoomToRect(x0, y0, x0 + (visible.right - visible.left) / 2,
             y0 + (visible.bottom - visible.top) / 2);
}

void QrnEditView::DropZoomBox() {
  if (zoomBox_ == nullptr) return;
  zoomBox_.reset();
  SetActivePuller(nullptr);
  Invalidate();
}

bool QrnEditView::CanClose() { return !IsPrinting() || IsPrintPreview(); }

// --- printing --------------------------------------------------------------------------------

void QrnEditView::CePrint(platform::TCommandEnabler& enabler) {
  EnableCommand(enabler, HasPrinter());
}

bool QrnEditView::RunsInBackground(bool chosen) const {
  return chosen && !CurrentRun().OutsideCaller;
}

}  // namespace qelview
