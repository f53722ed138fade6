// The hit tests of the mouse modes over the page-content view: what a press of a mode finds
// at a page point. They change nothing; the press stores what they found (ContentMouse).
#pragma once

#include "editor/MouseModeTable.h"
#include "editor/PressHit.h"

class ContentEditView;
class DocData;
struct ViewSelection;

class ContentPressHits {
 public:
  explicit ContentPressHits(const ContentEditView& owner) : view(owner) {}

  /// The hit test of `mode` at the page point of `page` (null without a page content); it
  /// changes nothing.
  PressHit Find(int mode, DocData* page, int px, int py) const;

 private:
  /// The object tests: the nearest object of any kind, its box, and whether it is of the
  /// kind the row acts on.
  void FindObject(DocData& page, const mouse_mode::Row& row, int px, int py, PressHit& hit) const;
  bool HitRulingOrFigureLine(DocData& page, const mouse_mode::Row& row, int px, int py,
                             ViewSelection& found) const;
  bool HitFigure(DocData& page, const mouse_mode::Row& row, int px, int py,
                 ViewSelection& found) const;

  const ContentEditView& view;
};
