// The zoom commands and the start zoom of text editing.
#include "editor/ScaleViewZoom.h"
#include "editor/ui/ContentEditView.h"

namespace {

constexpr int kZoomTwice = 2083;
constexpr int kZoomFourTimes = 2084;

}  // namespace

void ContentEditView::FindZoomCommands() {
  Responses.AddCommand(kActualSizeCommand, [this] { CmActualSize(); });
  for (unsigned id = kZoomTwice; id <= kZoomEightTimes; ++id) {
    Responses.AddCommand(id, [this, id] { CmZoomFactor(static_cast<int>(id)); });
  }
  Responses.AddCommand(kWholePageCommand, [this] { CmWholePage(); });
}

ViewRect ContentEditView::VisiblePart() const {
  ViewRect visible;
  GetVisibleArea(visible.left, visible.top, visible.right, visible.bottom);
  return visible;
}

void ContentEditView::CmActualSize() {
  SetZoomMode(PageViewport::kActualSize);
  ShowCaret(true);
}

void ContentEditView::CmZoomFactor(int commandId) {
  const int factor = commandId == kZoomTwice ? 2 : commandId == kZoomFourTimes ? 4 : 8;
  const ViewRect visible = VisiblePart();
  int width, height;
  GetPageSize(width, height);
  ZoomToRect(visible.left, visible.top, visible.left + width / factor,
             visible.top + height / factor);
  ShowCaret(true);
}

void ContentEditView::CmWholePage() { SetZoomMode(PageViewport::kWholePage); }

void ContentEditView::ApplyScaleViewRate() {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0, width = 0, height = 0;
  GetVisibleArea(x0, y0, x1, y1);
  GetPageSize(width, height);
  const ScaleViewZoom zoom = ScaleViewRectFor(GetScaleViewRate(), x0, y0, width, height);
  if (zoom.kind == ScaleViewZoom::kActualSize)
    SetZoomMode(PageViewport::kActualSize);
  else if (zoom.kind == ScaleViewZoom::kToRect)
    ZoomToRect(zoom.rect.left, zoom.rect.top, zoom.rect.right, zoom.rect.bottom);
}
