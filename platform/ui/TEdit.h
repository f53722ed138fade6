// A single-line edit control. Its limit and its selection count Big5 bytes, as an edit of a
// Windows program of code page 950 does.
#pragma once

#include "platform/ui/TControl.h"

namespace platform {

class TEdit : public TControl {
 public:
  /// `textLimit`: the size of the caller's buffer, its zero included (0: no limit); the edit
  /// takes at most textLimit - 1 bytes.
  TEdit(TWindow* parent, int resourceId, unsigned textLimit = 0);
  TEdit(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
        unsigned textLimit = 0);

  /// At most `bytes` bytes of Big5 text may be typed or pasted (0: no limit). Text set by
  /// the program is not cut.
  void LimitText(unsigned bytes);
  /// Selects bytes start to end (end -1: to the end of the text; start -1: nothing), with
  /// the caret at the end.
  void SetSelection(int start, int end);
  void GetSelection(int& start, int& end) const;

 protected:
  void SetupWindow() override;
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  unsigned OptionsMade() const override;
  void ConnectWidget() override;

 private:
  unsigned textLimit_;
};

}  // namespace platform
