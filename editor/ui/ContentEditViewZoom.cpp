// The zoom commands and the start zoom of text editing.
#include "editor/CommandIds.h"
#include "editor/PageViewport.h"
#include "editor/ScaleViewZoom.h"
#include "editor/ui/ContentEditView.h"

namespace {

/// What the scroll bars and rulers are laid out from.
struct ZoomState {
  int mode = 0;
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  ScrollRange horizontal;
  ScrollRange vertical;
  bool operator==(const ZoomState&) const = default;
};

ZoomState ZoomStateOf(const PageViewport& viewport) {
  ZoomState state;
  state.mode = viewport.GetZoomMode();
  viewport.Translator().GetScale(state.scaleX, state.scaleY);
  state.horizontal = viewport.Range(PageViewport::kHorizontal);
  state.vertical = viewport.Range(PageViewport::kVertical);
  return state;
}

}  // namespace

void ContentEditView::FindZoomCommands() {
  Responses.AddCommand(kActualSizeCommand, [this] { CmActualSize(); });
  for (unsigned id = cmd::kZoomTwice; id <= cmd::kZoomEightTimes; ++id) {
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
  const int factor = commandId == cmd::kZoomTwice ? 2 : commandId == cmd::kZoomFourTimes ? 4 : 8;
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
  if (zoom.kind == ScaleViewZoom::kActualSize) {
    // Each start of text editing comes here: at the actual size already, with the same
    // scroll ranges, the bars and rulers stay as they are laid out.
    const ZoomState before = ZoomStateOf(GetViewport());
    ApplyZoom(PageViewport::kActualSize);
    if (!(ZoomStateOf(GetViewport()) == before)) UpdateView();
  } else if (zoom.kind == ScaleViewZoom::kToRect)
    ZoomToRect(zoom.rect.left, zoom.rect.top, zoom.rect.right, zoom.rect.bottom);
}
