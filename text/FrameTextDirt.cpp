// What a layout run changed on the screen. A key typed in a long text lays out every line
// after it again, yet mostly only the rest of its paragraph moves: each word is compared
// with the drawn record it carries (the place and box last reported for repainting), and
// only the words that moved or changed join the dirty rectangle, with their old and new
// boxes. Where the text draws between its words (a selection, shading, block lines,
// multi-line blocks) the whole run is repainted as before.
#include <algorithm>

#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

void FrameText::DirtBox::Add(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0) return;
  x1 = std::min(x1, left);
  y1 = std::min(y1, top);
  x2 = std::max(x2, left + width - 1);
  y2 = std::max(y2, top + height - 1);
}

void FrameText::KeepPlacesBefore(std::int32_t from) {
  // The last word a cell tried before it filled up was placed in that cell: the next cell's
  // run must see where it stood before either.
  const std::int32_t kept = from - layoutStart;
  if (from == layoutEnd && kept > 0 && kept <= static_cast<std::int32_t>(placesBefore.size()))
    placesBefore.erase(placesBefore.begin(), placesBefore.begin() + kept);
  else
    placesBefore.clear();
}

void FrameText::NotePlaceBefore(std::int32_t index, const BaseWord& word) {
  const std::int32_t k = index - layoutStart;
  if (k < 0 || !RepaintsAreTaken()) return;
  // A word first reached out of order leaves the words before it unknown: always repainted.
  while (static_cast<std::int32_t>(placesBefore.size()) < k)
    placesBefore.push_back({BaseWord::kNotLaidOut, BaseWord::kNotLaidOut, 0});
  if (static_cast<std::int32_t>(placesBefore.size()) != k) return;
  int x = 0, y = 0;
  word.GetPosition(x, y);
  placesBefore.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                          static_cast<std::int16_t>(word.GetCurrentSize())});
}

bool FrameText::DrawsBetweenWords(const BaseWord& word) {
  if (Decorated(word)) return true;
  const auto* frameWord = word.AsFrameTextWord();
  return frameWord != nullptr && frameWord->HasMark(FrameTextWord::kInBlock);
}

void FrameText::AddChangedDirt(std::int32_t first, std::int32_t last, FontData* fonts) {
  // Comparing every word costs more than the layout of a long text read from a file; until
  // someone repaints from the rectangle, the run is repainted whole and no record is kept
  // (a word without one is repainted wherever it was).
  if (!RepaintsAreTaken()) {
    AddLaidOutDirt(first, last, fonts);
    return;
  }
  bool whole = hasSelection;
  for (std::int32_t i = first; i <= last; ++i) {
    BaseWord& word = *GetWord(i);
    whole = whole || DrawsBetweenWords(word);
    const std::int32_t k = i - layoutStart;
    int px = 0, py = 0, pw = 0, ph = 0;
    word.GetDrawnBox(px, py, pw, ph);
    // The record holds only when the word stood at its recorded place, drawn, before this run;
    // a word moved or hidden by other means since is repainted wherever it was.
    const bool recorded = k >= 0 && k < static_cast<std::int32_t>(placesBefore.size()) &&
                          placesBefore[k].size > 0 && placesBefore[k].x == px &&
                          placesBefore[k].y == py;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    word.GetDirtyRect(x1, y1, x2, y2);  // compares with the record and renews it
    if (x2 < x1 && recorded && !word.IsObjectCode()) continue;
    AddMovedWordDirt(word, i, DirtBox{px, py, px + pw - 1, py + ph - 1}, fonts);
  }
  // Runs that draw between their words are repainted whole, as they were laid out.
  if (whole) AddLaidOutDirt(first, last, fonts);
}

void FrameText::AddMovedWordDirt(const BaseWord& word, std::int32_t index, const DirtBox& drawn,
                                 FontData* fonts) {
  int x = 0, y = 0, w = 0, h = 0;
  word.GetPosition(x, y);
  word.GetBounds(w, h);
  int cross = 0, along = 0;
  GetWordAdvance(word, cross, along, fonts);
  DirtBox box;
  if (drawn.x1 != BaseWord::kNotLaidOut || drawn.y1 != BaseWord::kNotLaidOut)
    box.Add(drawn.x1, drawn.y1, drawn.x2 - drawn.x1 + 1, drawn.y2 - drawn.y1 + 1);
  box.Add(x, y, IsHorizontal() ? along : cross, IsHorizontal() ? cross : along);
  box.Add(x, y, w, h);
  int oldSize = 0;
  const std::int32_t k = index - layoutStart;
  if (k >= 0 && k < static_cast<std::int32_t>(placesBefore.size())) {
    const PlaceBefore& before = placesBefore[k];
    oldSize = before.size;
    if (before.x != BaseWord::kNotLaidOut || before.y != BaseWord::kNotLaidOut)
      box.Add(before.x, before.y, std::max<int>(w, before.size), std::max<int>(h, before.size));
  }
  if (box.x2 < box.x1) return;
  const int margin = std::max(6, std::max({word.GetCurrentSize(), oldSize, w, h,
                                           drawn.x2 - drawn.x1 + 1, drawn.y2 - drawn.y1 + 1}) /
                                     6);
  AddDirtyRect(box.x1 - margin, box.y1 - margin, box.x2 + margin, box.y2 + margin);
}
