// A menu of command items (Big5 texts; "&" marks the mnemonic, a tab the key text), lines
// and popups. A frame shows it as its menu bar; before a popup opens, the enablers of its
// items run along the frame's command route.
#pragma once

#include <memory>
#include <string>

namespace platform {

class TMenu {
 public:
  TMenu();
  ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  void AppendItem(unsigned id, const char* big5Text);
  void AppendSeparator();
  void AppendPopup(const char* big5Text, std::unique_ptr<TMenu> popup);
  /// Removes the item of the command `id` from this menu or its popups (the first found);
  /// false when none has it. A frame shows added items after its DrawMenuBar.
  bool DeleteMenu(unsigned id);

  int GetMenuItemCount() const;
  /// The command id of the item at `pos`: 0 for a line, -1 for a popup or a position
  /// beyond the items.
  int GetMenuItemID(int pos) const;
  /// The popup at `pos`; null for any other item.
  TMenu* GetSubMenu(int pos) const;
  /// The text of the item at `pos` as it shows now, "&" and the key text included.
  std::string GetMenuString(int pos) const;
  /// MF_GRAYED and MF_CHECKED of the command `id`, found in this menu or its popups;
  /// 0xFFFFFFFF when no item has the id.
  unsigned GetMenuState(unsigned id) const;
  /// Shows or removes the check mark of the command `id` (in this menu or its popups).
  void CheckMenuItem(unsigned id, bool checked);

  /// The items and their Qt actions; defined inside platform/ui only (MenuImpl_p.h).
  struct Impl;

 private:
  friend Impl& ImplOf(const TMenu& menu);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
