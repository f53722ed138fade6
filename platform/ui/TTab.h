// A tab control: a strip of labelled tabs, one of them current. The dialog shows, enables,
// hides and disables each tab's controls itself when the current tab changes. The user's
// choice sends TCN_SELCHANGE; the program's changes tell nobody.
#pragma once

#include <string>

#include "platform/ui/TControl.h"

namespace platform {

class TTab : public TControl {
 public:
  TTab(TWindow* parent, int resourceId);
  TTab(TWindow* parent, int id, int x, int y, int w, int h);

  /// Adds a tab with a Big5 label at the end; its index, -1 when the control does not exist.
  int Add(const char* big5Label);
  int GetCount() const;
  /// "" for a bad index.
  std::string GetItemText(int index) const;
  /// The current tab; -1 when there is none.
  int GetSel() const;
  /// Makes a tab current; the previous current tab, -1 for a bad index (nothing changes).
  int SetSel(int index);

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  void ConnectWidget() override;
};

}  // namespace platform
