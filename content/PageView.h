// What the table code needs of the page view that shows it: repainting a page rectangle and
// the view's translation of document units to pixels, by which number labels are sized.
#pragma once

class CmDotTranslator;

class PageView {
 public:
  virtual ~PageView() = default;
  /// Repaints the page rectangle (document units, corners in any order) later.
  virtual void InvalidatePage(int x1, int y1, int x2, int y2) = 0;
  virtual const CmDotTranslator& GetCmDotTranslator() const = 0;
};
