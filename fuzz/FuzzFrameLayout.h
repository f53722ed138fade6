// Lays a frame text out and walks it as the editor does: the caret and a click at every index
// and every cursor key from there. Whatever the words and settings, the layout must end inside
// the text and every answer must be an index of it.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/KeyCode.h"
#include "text/FrameText.h"

namespace fuzzlayout {

/// Texts longer than this are not laid out: a frame that must shrink runs up to 1506 passes.
constexpr std::int32_t kMaxWords = 200;

inline void CheckIndex(const FrameText& text, std::int32_t index) {
  if (index < 0 || index > text.GetCount()) std::abort();
}

inline void ExerciseLayout(FrameText& text) {
  const std::int32_t count = text.GetCount();
  if (count > kMaxWords) return;
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  text.GetRect(x1, y1, x2, y2);
  if (x1 == FrameText::kNotSet || x2 == FrameText::kNotSet || y1 == FrameText::kNotSet ||
      y2 == FrameText::kNotSet)
    text.SetRect(100, 100, 1800, 2600);
  CheckIndex(text, text.Layout(nullptr, 0));
  // End, Home, the four arrows, and Ctrl with End, Home, Left and Right.
  static constexpr int kKeys[] = {kEndKey,
                                  kHomeKey,
                                  kLeftKey,
                                  kUpKey,
                                  kRightKey,
                                  kDownKey,
                                  kCtrlKey | kEndKey,
                                  kCtrlKey | kHomeKey,
                                  kCtrlKey | kLeftKey,
                                  kCtrlKey | kRightKey};
  for (std::int32_t index = 0; index <= count; ++index) {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    text.GetCaretPosition(index, 41, x, y, w, h, nullptr);
    int distance = 0;
    CheckIndex(text, text.HitTest(x, y, 0, count - 1, nullptr, &distance));
    for (const int key : kKeys) {
      int hint = 0;
      CheckIndex(text, text.MoveCursor(key, index, nullptr, hint));
    }
  }
}

}  // namespace fuzzlayout
