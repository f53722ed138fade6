// A list whose items carry check marks, made in code at a place in its parent. The user's
// clicks move the caret and the selection (LBN_SELCHANGE to the parent) and toggle a check
// on its box; the program's own changes tell nobody.
#pragma once

#include "platform/ui/TListBox.h"

namespace platform {

class TCheckList : public TListBox {
 public:
  TCheckList(TWindow* parent, int id, int x, int y, int w, int h);

  /// Adds an item with a check box at the end; its index, -1 when the list does not exist.
  int AddItem(const char* big5Text, bool checked);
  /// Replaces an item's text, keeping its check; false for a bad index.
  bool SetItemText(int index, const char* big5Text);
  /// Sets or clears an item's check; false for a bad index.
  bool CheckItem(int index, bool checked);
  /// False also for a bad index.
  bool IsChecked(int index) const;
};

}  // namespace platform
