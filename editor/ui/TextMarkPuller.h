// Marking text by dragging: the stream's own selection, inverted word by word as the pointer
// moves; the view scrolls toward a pointer outside the page area. No rubber band is drawn.
#pragma once

#include <cstdint>

#include "editor/ui/Puller.h"

class BaseTextStream;
class FontData;

class TextMarkPuller : public Puller {
 public:
  /// `selectionStream` holds the existing selection (shown over oldStart..oldEnd), or null.
  TextMarkPuller(PrintWindow* view, BaseTextStream* stream, BaseTextStream* selectionStream, int x,
                 int y, std::int32_t first, std::int32_t last, std::int32_t oldStart,
                 std::int32_t oldEnd, FontData* fonts);
  /// One point: the pressed one.
  void GetPoints(int& count, const int*& xs, const int*& ys) override;
  void Move(int x, int y) override;
  bool AddPoint(int x, int y) override;
  /// False for a plain click.
  bool IsMarking() const { return marking; }
  std::int32_t GetAnchor() const { return anchor; }
  std::int32_t GetEnd() const { return end; }

 private:
  std::int32_t HitIndex(int x, int y, bool& onWord);
  void ScrollToward(int x, int y);

  BaseTextStream* stream;
  BaseTextStream* selectionStream;
  std::int32_t anchor = 0;
  std::int32_t end = 0;
  bool marking = false;
  std::int32_t first;
  std::int32_t last;
  std::int32_t oldStart;
  std::int32_t oldEnd;
  FontData* fonts;
  bool startOnWord = false;
};
