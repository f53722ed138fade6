// An up-down control beside its buddy edit. Each arrow (or Up and Down in the buddy) asks
// the parent first with WM_NOTIFY UDN_DELTAPOS (a TUpDownNotify); a handler that returns
// nonzero refuses the step, else the position moves within the range.
#pragma once

#include "platform/ui/TControl.h"
#include "platform/ui/TMessage.h"

namespace platform {

/// The record that WM_NOTIFY with UDN_DELTAPOS points to. A handler that returns nonzero
/// refuses the change of position.
struct TUpDownNotify {
  int IdFrom = 0;
  unsigned Code = 0;
  int Pos = 0;    ///< the position before the change
  int Delta = 0;  ///< the proposed change
};

class TUpDown : public TControl {
 public:
  TUpDown(TWindow* parent, int resourceId);

  /// Windows' range: from `lower` at the bottom to `upper` at the top, either way round;
  /// the up arrow steps toward `upper`. 100 to 0 at first, as on Windows, so that the up
  /// arrow's delta is -1.
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  /// Returns the previous position; the position is kept within the range.
  int SetPos(int pos);
  int GetPos() const { return pos_; }

  /// Steps as the user's arrow would: +1 the up arrow, -1 the down arrow.
  void Step(int direction);

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  void ConnectWidget() override;

 private:
  int lower_ = 100;
  int upper_ = 0;
  int pos_ = 0;
};

}  // namespace platform
