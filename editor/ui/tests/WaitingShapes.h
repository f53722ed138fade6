// The shapes that wait between their clicks for further points, and a chosen region's box
// waiting for its second drag: the document view's and the form view's tests drop each by
// choosing another tool and hold what the view then shows against a repaint of the page.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/ui/ContentEditView.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"

namespace editor_test {

struct WaitingShape {
  int mode;
  int clicks;  ///< further clicks after the first drag
};

/// Curves, arcs, pies and three-point shapes after their first drag or one click more, and
/// the region tools after the drag that chose their box.
inline constexpr WaitingShape kWaitingShapes[] = {
    {1304, 0}, {1305, 0}, {1305, 1}, {1313, 0}, {1313, 1}, {1321, 1}, {1322, 0},
    {1323, 0}, {1333, 0}, {1335, 0}, {1851, 0}, {1854, 0}, {1855, 0},
};

inline bool IsRegionTool(int mode) { return mode >= 1851; }

/// The view's own store once what is marked invalid is painted.
inline std::vector<platform::Colour> PaintedPixels(PrintWindow& view) {
  platform::PumpMessages();
  view.UpdateWindow();
  return StorePixels(view);
}

/// The view's own store with its whole page painted afresh.
inline std::vector<platform::Colour> RepaintedPixels(PrintWindow& view) {
  view.InvalidatePage(0, 0, PrintWindow::kWholeView, PrintWindow::kWholeView);
  return PaintedPixels(view);
}

/// Each waiting shape made by `wait` (its tool chosen already), then dropped by choosing
/// 畫任意線: the view shows at once what a repaint of the page shows, where it showed an
/// outline before. A curve and a region are also repainted while they wait, which must show
/// their outline as it was.
inline void ExpectDroppedShapesLeaveNoOutline(
    ContentEditView& view, const std::function<void(const WaitingShape&)>& wait) {
  constexpr unsigned kNextTool = 1331;
  std::vector<std::pair<WaitingShape, bool>> runs;
  for (const WaitingShape& shape : kWaitingShapes) runs.emplace_back(shape, false);
  runs.emplace_back(WaitingShape{1305, 1}, true);
  runs.emplace_back(WaitingShape{1851, 0}, true);
  static_cast<void>(RepaintedPixels(view));  // with what the test put on the page
  for (const auto& [shape, repainted] : runs) {
    SCOPED_TRACE(std::to_string(shape.mode) + ", clicks " + std::to_string(shape.clicks) +
                 (repainted ? ", repainted" : ""));
    view.SendMessage(platform::WM_COMMAND, static_cast<unsigned>(shape.mode));
    wait(shape);
    ASSERT_NE(view.GetActivePuller(), nullptr) << "it waits";
    const std::vector<platform::Colour> waiting = PaintedPixels(view);
    if (repainted) {
      EXPECT_TRUE(RepaintedPixels(view) == waiting) << "a repaint shows the outline where it was";
    }
    view.SendMessage(platform::WM_COMMAND, kNextTool);
    ASSERT_EQ(view.GetActivePuller(), nullptr);
    const std::vector<platform::Colour> shown = PaintedPixels(view);
    const std::vector<platform::Colour> page = RepaintedPixels(view);
    EXPECT_TRUE(waiting != page) << "no outline showed";
    EXPECT_TRUE(shown == page) << "the outline stays";
  }
}

}  // namespace editor_test
