#include "preview/QrnEditView.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "editor/DocumentCaption.h"
#include "editor/MouseModeTable.h"
#include "editor/PageKeyScroll.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EnableCommand.h"
#include "editor/ui/FormPrinterSheet.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/WindowMessages.h"
#include "preview/PrintableBounds.h"
#include "preview/ViewModeEnding.h"
#include "render/GDI.h"
#include "render/PageSettings.h"
#include "render/PrinterTable.h"
#include "render/ui/ChoosePrintImageOutput.h"
#include "shell/RunContext.h"

namespace qelview {
namespace {

constexpr unsigned kFormPrinterSetup = 1130;
constexpr unsigned kFormPrint = 1131;
constexpr int kFormZoomBoxTool = 2086;
constexpr KeyCode kFormEscKey = 27;
constexpr KeyCode kFormPageUpKey = 0x800 | 0x21;
constexpr KeyCode kFormPageDownKey = 0x800 | 0x22;
constexpr char kFormProgressCaption[] = "列印訊息";
constexpr int kFormImageOutput = 1;
constexpr int kFormColourImageOutput = 2;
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
  Responses.AddCommand(kFormPrinterSetup, [this] { CmPrinterSetup(); });
  Responses.AddCommand(kFormPrint, [this] { static_cast<void>(Print()); });
  for (unsigned command : {kFormPrinterSetup, kFormPrint}) {
    Responses.AddCommandEnable(command,
                               [this](platform::TCommandEnabler& enabler) { CePrint(enabler); });
  }
  // A request's form prints in the foreground, so that the program never ends before it.
  if (CurrentRun().OutsideCaller) background_ = false;
  if (IsConstructed()) SetMode(kFormZoomBoxTool);
}

bool QrnEditView::FinishLoading() {
  if (!IsConstructed()) return false;
  return ActOnViewMode(*this, viewMode_, [this] { return Print(); });
}

// --- drawing and keys ----------------------------------------------------------------------

void QrnEditView::Draw(GDI& gdi) {
  if (!preview_ || !gdi.IsScreen()) {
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
  if (preview_) ShowStatus(kModePane, PreviewStatusText(ModeStatusText(mode)).c_str());
}

void QrnEditView::KeyInput(int /*character*/, KeyCode keyCode) {
  EditorHost::Current().NoteUserInput();
  if (keyCode == kFormEscKey) {
    if (preview_) EndPreview();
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
  if (GetCurrentMode() != kFormZoomBoxTool && zoomBox_ == nullptr)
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
      } else if (GetCurrentMode() == kFormZoomBoxTool) {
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

bool QrnEditView::CanClose() { return !printingNow_; }

// --- printing --------------------------------------------------------------------------------

void QrnEditView::CePrint(platform::TCommandEnabler& enabler) {
  EnableCommand(enabler, HasPrinter());
}

void QrnEditView::CmPrinterSetup() {
  QRNFileData& form = GetForm();
  int code = 0, width = 0, height = 0, orientation = 0;
  form.GetPaperSize(code, width, height, orientation);
  int printer = 0, paper = 0, chosenOrientation = 0, bin = 0;
  form.GetPrinterSettings(printer, paper, chosenOrientation, bin);
  int right = 0, down = 0;
  GetPrintOffset(printer, code, width, height, orientation, paper, chosenOrientation, right, down);
  if (!RunPaperPrinterSetting(this, code, width, height, orientation, &printer, &paper,
                              &chosenOrientation, &bin, &right, &down)) {
    return;
  }
  form.SetPrinterSettings(printer, paper, chosenOrientation, bin);
  if (!SetPrintOffset(printer, code, width, height, orientation, paper, chosenOrientation, right,
                      down)) {
    ShowError();
  }
}

bool QrnEditView::ConfirmBounds() {
  platform::Rect content;
  GetForm().GetBounds(content.left, content.top, content.right, content.bottom);
  if (!ReachesOutsidePrintableArea(content, PrintableAreaOfForm(GetForm()))) return true;
  return AskOkCancel(this, "表格資料已超出列印範圍，\n是否仍要印出？", true);
}

bool QrnEditView::Print() {
  if (preview_) {
    return ConfirmBounds() && PrintCopies(1, false, "列印本頁中，請稍候．．．");
  }
  std::int32_t copies = GetCopies();
  std::int32_t fileNameMark = GetPrintFileNameOption();
  bool preview = false;
  std::int32_t outputType = outputType_;
  bool background = background_;
  if (viewMode_ != kModePrintClose2 &&
      !RunQRNPrintOptionSelector(this, &copies, &fileNameMark, &preview, &outputType, &background,
                                 nullptr, nullptr)) {
    return false;
  }
  PrintImageOutput image;
  const bool toImage = outputType == kFormImageOutput || outputType == kFormColourImageOutput;
  if (toImage && !preview &&
      !ChoosePrintImageOutput(this, std::string(DocumentDirectory(GetFilePath())), image)) {
    return false;
  }
  if (CurrentRun().OutsideCaller) background = false;
  SetPrintCopies(copies);
  SetPrintFileNameOption(fileNameMark);
  outputType_ = outputType;
  background_ = background;
  if (preview) {
    StartPreview();
    return true;
  }
  if (!ConfirmBounds()) return false;
  if (!toImage) return PrintCopies(copies, background, "列印中");
  cancelled_ = false;
  printingNow_ = true;
  std::unique_ptr<PercentageWindow> progress(
      OpenPercentageWindow(kFormProgressCaption, this, "列印中", &cancelled_));
  ClearError();
  const bool written =
      RenderPageImage(image.format, image.path.c_str(), image.dpi,
                      outputType == kFormColourImageOutput ? 1 : 0, &cancelled_, progress.get());
  if (!written || HasError()) ShowError();
  if (progress != nullptr && !cancelled_) progress->CloseWindow(platform::IDCANCEL);
  printingNow_ = false;
  return written && !cancelled_;
}

bool QrnEditView::PrintCopies(int copies, bool background, const char* progressText) {
  cancelled_ = false;
  printingNow_ = true;
  std::unique_ptr<PercentageWindow> progress(
      OpenPercentageWindow(kFormProgressCaption, this, progressText, &cancelled_));
  QRNFileData& form = GetForm();
  PageSettings page;
  form.GetPrinterSettings(page.printer, page.paper, page.orientation, page.bin);
  form.GetPaperSize(page.builtinPaper, page.width, page.height, page.paperOrientation);
  ClearError();
  const bool wasPreview = preview_;
  preview_ = false;
  const bool printed =
      BeginPrint(GetDisplayName().c_str(), copies, &cancelled_, background, progress.get()) &&
      PrintPage(page) && EndPrint();
  preview_ = wasPreview;
  if (!printed || HasError()) ShowError();
  if (progress != nullptr && !cancelled_) progress->CloseWindow(platform::IDCANCEL);
  printingNow_ = false;
  return printed && !cancelled_;
}

// --- the preview ---------------------------------------------------------------------------

void QrnEditView::StartPreview() {
  int width = 0, height = 0, orientation = 0;
  PrinterSheetOfForm(GetForm(), width, height, orientation);
  preview_ = true;
  SetPaper(-1, width, height, orientation);
  SetMode(GetCurrentMode());
  Invalidate();
}

void QrnEditView::EndPreview() {
  preview_ = false;
  int code = 0, width = 0, height = 0, orientation = 0;
  GetForm().GetPaperSize(code, width, height, orientation);
  SetPaper(code, width, height, orientation);
  SetMode(GetCurrentMode());
  Invalidate();
}

}  // namespace qelview
