// Frame texts laid out for the caret and drawing tests: a simple line breaker that places the
// words as ragged lines (no indents, no punctuation rules) and marks the line starts, in any
// of the five line directions, so that these tests do not rest on the full layout. LayOut is
// the one place to change to run them over the frame's own layout; the tests give their
// words ragged lines, which that layout leaves where this one puts them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace frametext_test {

/// The word's extent across and along the frame's lines; control marks take none along.
inline void Measure(const FrameText& frame, const BaseWord& word, int& cross, int& along) {
  int width = 0;
  int height = 0;
  if (word.GetCode() < 32) {
    word.GetCellSize(width, height);
  } else {
    static_cast<void>(word.GetExtent(width, height, nullptr, false));
  }
  along = word.GetCode() < 32 ? 0 : frame.IsHorizontal() ? width : height;
  cross = frame.IsHorizontal() ? height : width;
}

/// Breaks the words into lines that fit the rectangle (a line also ends after a line end),
/// places them top-left first and mirrors them for directions 1, 2 and 4 as the layout does.
/// Every word keeps its nominal size; line starts get marks 1 and 2.
inline void HandLayOut(FrameText& frame) {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  frame.GetRect(x1, y1, x2, y2);
  const bool horizontal = frame.IsHorizontal();
  const int lineStart = horizontal ? x1 : y1;
  const int lineEnd = horizontal ? x2 : y2;
  int pen = lineStart;
  int stack = horizontal ? y1 : x1;
  int lineCross = 0;
  bool newLine = true;
  for (std::int32_t i = 0; i < frame.GetCount(); ++i) {
    auto& word = dynamic_cast<FrameTextWord&>(*frame.GetWord(i));
    int cross = 0;
    int along = 0;
    Measure(frame, word, cross, along);
    if (!newLine && pen + along > lineEnd) {
      stack += lineCross + frame.GetLineSpacing();
      pen = lineStart;
      lineCross = 0;
      newLine = true;
    }
    word.SetMarks(word.GetMarks() & ~(FrameTextWord::kLineStart | FrameTextWord::kSegmentStart));
    if (newLine)
      word.SetMarks(word.GetMarks() | FrameTextWord::kLineStart | FrameTextWord::kSegmentStart);
    newLine = false;
    lineCross = std::max(lineCross, cross);
    int x = horizontal ? pen : stack;
    int y = horizontal ? stack : pen;
    switch (frame.GetDirection()) {
      case FrameText::kRightToLeft:
        x = x1 + x2 - x - along;
        break;
      case FrameText::kVertical:
        x = x1 + x2 - x - cross;
        break;
      case FrameText::kBottomToTop:
        y = y1 + y2 - y - along;
        break;
      default:
        break;
    }
    word.SetPosition(x, y);
    pen += along + (word.GetCode() >= 32 ? frame.GetCharSpacing() : 0);
    if (word.GetCode() == BaseWord::kLineEnd) {
      stack += lineCross + frame.GetParagraphSpacing();
      pen = lineStart;
      lineCross = 0;
      newLine = true;
    }
  }
}

/// The layout every caret and drawing test runs on.
inline void LayOut(FrameText& frame) { HandLayOut(frame); }

}  // namespace frametext_test
