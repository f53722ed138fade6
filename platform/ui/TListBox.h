// A list box of Big5 items, with single, multiple or extended selection. Selections the
// program makes tell nobody; the user's send LBN_SELCHANGE, a double click LBN_DBLCLK.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TControl.h"

namespace platform {

class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, int resourceId);
  /// A list made in code; LBS_MULTIPLESEL or LBS_EXTENDEDSEL in Attr.Style choose the
  /// selection before Create.
  TListBox(TWindow* parent, int id, int x, int y, int w, int h);

  /// The index of the new item at the end; -1 when the list does not exist.
  int AddString(const char* big5Text);
  /// Inserts before `index` (-1: at the end); the index of the new item, -1 when the index
  /// is beyond the end.
  int InsertString(const char* big5Text, int index);
  /// The number of items left; -1 for a bad index.
  int DeleteString(int index);
  void ClearList();
  int GetCount() const;
  /// "" for a bad index.
  std::string GetString(int index) const;
  /// -1 for a bad index.
  int GetStringLen(int index) const;
  /// The first item after `startIndex` (-1: from the first, going round) beginning with
  /// `prefix`, or equal to `text`; ASCII letters in either case. -1 when none.
  int FindString(const char* prefix, int startIndex = -1) const;
  int FindExactString(const char* text, int startIndex = -1) const;

  // A single-selection list.
  /// The selected item; -1 when none.
  int GetSelIndex() const;
  /// Selects an item (-1: none); -1 for a bad index.
  int SetSelIndex(int index);

  // A multiple-selection list.
  int GetSelCount() const;
  std::vector<int> GetSelIndexes() const;
  /// Selects or deselects one item, or all with index -1; -1 for a bad index.
  int SetSel(int index, bool select);
  bool GetSel(int index) const;
  /// The item with the focus rectangle; it does not change the selection.
  int SetCaretIndex(int index);
  int GetCaretIndex() const;

 protected:
  bool CanBind(ControlKind kind) const override;
  ControlKind KindMade() const override;
  unsigned OptionsMade() const override;
  void ConnectWidget() override;
};

}  // namespace platform
