// A check box; a click changes its state, then the parent hears of it.
#pragma once

#include "platform/ui/TButton.h"

namespace platform {

class TGroupBox;

class TCheckBox : public TButton {
 public:
  /// `group`: the group box told of the user's choices (null for none).
  TCheckBox(TWindow* parent, int resourceId, TGroupBox* group = nullptr);
  TCheckBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
            TGroupBox* group = nullptr);

  /// BF_UNCHECKED, BF_CHECKED or BF_INDETERMINATE; setting it tells nobody.
  int GetCheck() const;
  void SetCheck(int state);
  void Check() { SetCheck(BF_CHECKED); }
  void Uncheck() { SetCheck(BF_UNCHECKED); }
  void Toggle() { SetCheck(GetCheck() == BF_CHECKED ? BF_UNCHECKED : BF_CHECKED); }

  TGroupBox* GetGroup() const { return group_; }
  void SetGroup(TGroupBox* group) { group_ = group; }

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;

 private:
  TGroupBox* group_;
};

}  // namespace platform
