// The distance between two rulings (dialog 200 for two horizontal ones, 201 for two vertical
// ones), which of them moves, and whether the inner frame is scaled with the move.
#pragma once

#include "platform/ui/TDialog.h"

class TwoLineDistanceInput : public platform::TDialog {
 public:
  enum {
    IDD_VERTICAL_DISTANCE = 200,
    IDD_HORIZONTAL_DISTANCE = 201,
    IDC_INNER_FRAME = 500,
    IDC_MOVING_GROUP = 501,
    IDC_MOVE_FIRST = 502,
    IDC_MOVE_SECOND = 503,
    IDC_DISTANCE_SPIN = 504,
    IDC_DISTANCE = 505,
  };

  TwoLineDistanceInput(platform::TWindow* parent, int distance, bool vertical);

  /// What OK accepted: the distance in 0.1 mm, 0 when the second line moves and 1 when the
  /// first does, and the inner-frame flag.
  int GetDistance() const { return distance; }
  int GetMovingLine() const { return movingLine; }
  char GetInnerFrame() const { return innerFrame; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void ToggleInnerFrame();

  int distance;
  int movingLine = 0;
  char innerFrame = 0;
  bool vertical;
};

/// True on OK with a distance of 0 and above; then the distance, the moving line and the
/// inner-frame flag are written.
[[nodiscard]] bool RunTwoLineDistanceInput(platform::TWindow* parent, int* distance,
                                           int* movingLine, char* innerFrame, bool vertical);
