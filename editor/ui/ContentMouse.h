// The mouse of the page-content view: every message goes through the mode, a press hit-tests
// the page and starts the mode's drag tracker, a release ends it, the right button cancels,
// ends a pick or opens the context menu. What only one view has (placing waiting elements,
// text drags, region and shape modes) it asks through the view's hooks.
#pragma once

#include "editor/ui/ContentContextMenu.h"
#include "editor/ui/ContentMouseTrackers.h"
#include "editor/ui/ContentPressHits.h"

class ContentEditView;
struct PressHit;

class ContentMouse {
 public:
  explicit ContentMouse(ContentEditView& owner)
      : view(owner), hits(owner), trackers(owner), menu(owner) {}

  /// Every mouse message of the page area, dispatched by the mode; x, y page-area pixels.
  void Input(unsigned message, int x, int y, unsigned keyState);
  /// Ends the drag in progress without effect.
  void CancelAction(int x, int y);
  /// Ends a cell pick or ruling pick and clears its numbers.
  void EndMultiSelect();
  /// What the mode keeps open between its clicks, ended as another mode is chosen: a free
  /// polygon is closed as the right button closes it (gone with a single side), a shape still
  /// wanting points and a chosen region's box are dropped, a pick ends without effect.
  void LeaveMode();

 private:
  void MouseMove(int x, int y, unsigned keyFlags);
  /// The press and release steps; each reports text moved and content changed.
  void LButtonDown(int x, int y, unsigned keyFlags, bool& textMoved, bool& contentChanged);
  void LButtonUp(int x, int y, unsigned keyFlags, bool& textMoved, bool& contentChanged);
  void RButtonDown(int x, int y, unsigned keyFlags);
  void RButtonUp(int x, int y);
  /// The common end of every mouse message.
  void FinishMessage(bool released, bool textMoved, bool contentChanged);
  /// An OLE object of the page that reports a change marks the view modified.
  void RepaintChangedOleObjects();
  bool IsInPageArea(int x, int y);
  /// The press step's share of a hit: the selection and ruling pair stored, a missing cell
  /// made, a stretch started. Whether the press goes on.
  bool TakeHit(PressHit& hit);
  /// The tracker or immediate step of `mode` for what was hit.
  void StartForPress(int mode, const PressHit& hit, int x, int y, bool& contentChanged);
  void PickRuling();
  void PickCell();
  void CarryOutPick();

  ContentEditView& view;
  ContentPressHits hits;
  ContentMouseTrackers trackers;
  ContentContextMenu menu;
};
