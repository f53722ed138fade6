// The drag trackers the presses of the mouse modes start on the page-content view: which
// tracker a mode's row names, set up on what its press selected.
#pragma once

class BaseTableHVLine;
class ContentEditView;
class Puller;
struct PressHit;

class ContentMouseTrackers {
 public:
  explicit ContentMouseTrackers(ContentEditView& owner) : view(owner) {}

  /// The tracker of `mode` for what was hit, at the pressed pixel; null when none starts.
  Puller* NewTracker(int mode, const PressHit& hit, int x, int y);

 private:
  Puller* NewBoxTracker(int mode, const PressHit& hit, int x, int y);
  /// A ruling's two ends in page units.
  static void RulingExtent(BaseTableHVLine* ruling, bool horizontal, int& x1, int& y1, int& x2,
                           int& y2);

  ContentEditView& view;
};
