// Text marking by dragging.
#include "editor/ui/TextMarkPuller.h"

#include <algorithm>

#include "editor/ui/PrintWindow.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/BaseTextStream.h"

TextMarkPuller::TextMarkPuller(PrintWindow* view, BaseTextStream* markStream,
                               BaseTextStream* selection, int x, int y, std::int32_t firstIndex,
                               std::int32_t lastIndex, std::int32_t shownStart,
                               std::int32_t shownEnd, FontData* fontData)
    : Puller(view, x, y, 2),
      stream(markStream),
      selectionStream(selection),
      first(firstIndex),
      last(lastIndex),
      oldStart(shownStart),
      oldEnd(shownEnd),
      fonts(fontData) {
  anchor = end = HitIndex(x, y, startOnWord);
}

std::int32_t TextMarkPuller::HitIndex(int x, int y, bool& onWord) {
  int distance = 1;
  const std::int32_t index =
      stream->HitTest(ToLogicalX(x), ToLogicalY(y), first, last, fonts, &distance);
  onWord = distance == 0;
  return std::clamp(index, first, std::max(first, last));
}

void TextMarkPuller::GetPoints(int& count, const int*& xs, const int*& ys) {
  Puller::GetPoints(count, xs, ys);
  count = 1;
}

// A pointer beyond the page area pulls the view a quarter of its visible extent that way.
void TextMarkPuller::ScrollToward(int x, int y) {
  int areaX, areaY, width, height;
  GetView()->GetClientArea(areaX, areaY, width, height);
  if (x >= 0 && x <= width && y >= 0 && y <= height) return;
  int x0, y0, x1, y1;
  GetView()->GetVisibleArea(x0, y0, x1, y1);
  const int stepX = (x1 - x0) / 4;
  const int stepY = (y1 - y0) / 4;
  const int dx = x < 0 ? -stepX : x > width ? stepX : 0;
  const int dy = y < 0 ? -stepY : y > height ? stepY : 0;
  GetView()->ScrollTo(x0 + dx, y0 + dy);
}

void TextMarkPuller::Move(int x, int y) {
  ScrollToward(x, y);
  bool onWord = false;
  const std::int32_t index = HitIndex(x, y, onWord);
  if (marking && index == end) return;
  if (!marking && index == anchor && onWord == startOnWord) return;
  platform::TClientDC dc(*GetView());
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  GetView()->SetupScreenGdi(gdi, &dc.Device());
  if (marking) {
    stream->Select(anchor, index, &gdi, first, last);
  } else {
    marking = true;
    if (selectionStream == stream) {
      stream->Select(anchor, index, &gdi, oldStart, oldEnd);
    } else {
      if (selectionStream != nullptr) selectionStream->ClearSelection(&gdi, oldStart, oldEnd);
      stream->Select(anchor, index, &gdi, first, last);
    }
  }
  end = index;
}

bool TextMarkPuller::AddPoint(int x, int y) {
  Move(x, y);
  return true;
}
