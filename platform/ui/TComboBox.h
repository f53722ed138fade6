// A combo box: a list of Big5 items with a drop-down, and an edit field when it is editable
// (CBS_DROPDOWN, or "editable" in the resource). A selection the user makes sends
// CBN_SELCHANGE, typing in the field CBN_EDITCHANGE; the program's changes tell nobody.
#pragma once

#include <string>

#include "platform/ui/TControl.h"

namespace platform {

class TComboBox : public TControl {
 public:
  /// `textLimit`: the size of the caller's buffer, its zero included (0: no limit).
  TComboBox(TWindow* parent, int resourceId, unsigned textLimit = 0);
  /// `style`: CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST.
  TComboBox(TWindow* parent, int id, int x, int y, int w, int h, unsigned style,
            unsigned textLimit = 0);

  int AddString(const char* big5Text);
  /// Inserts before `index` (-1: at the end); -1 when the index is beyond the end.
  int InsertString(const char* big5Text, int index);
  /// The number of items left; -1 for a bad index.
  int DeleteString(int index);
  /// Removes the items and empties the edit field.
  void ClearList();
  int GetCount() const;
  std::string GetString(int index) const;
  int GetStringLen(int index) const;
  int FindString(const char* prefix, int startIndex = -1) const;
  int FindExactString(const char* text, int startIndex = -1) const;
  /// The selected item; -1 when none.
  int GetSelIndex() const;
  /// Selects an item and shows it in the field (-1: none, the field empty); -1 for a bad
  /// index.
  int SetSelIndex(int index);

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
