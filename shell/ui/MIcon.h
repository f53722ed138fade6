// The tool bar settings dialog: which bars exist, which buttons each bar shows, and the
// twenty symbol strings of the symbol bar. It works on copies and writes the settings on OK
// or on the layout reset; restoring the symbol strings writes them at once.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/ui/TDialog.h"
#include "shell/ControlBarTable.h"

class ListBox;

namespace platform {
class TCheckList;
}

class MIcon : public platform::TDialog {
 public:
  enum {
    IDD_ICON_BARS = 402,
    IDC_BUTTONS = 500,
    IDC_BARS = 504,
    IDC_DEFAULT_LAYOUT = 508,
    IDC_SYMBOLS = 509,
    IDC_MODIFY = 510,
    IDC_ADD = 511,
    IDC_DELETE = 512,
    IDC_RESTORE_SYMBOLS = 514,
    IDC_BARS_PLACE = 520,  // the places kept for the two check lists
    IDC_BUTTONS_PLACE = 521,
  };
  static constexpr int kSymbolSlots = 20;
  /// The longest symbol string, in bytes (twenty double-byte characters).
  static constexpr int kSymbolBytes = 40;

  MIcon(platform::TWindow* parent, int resourceId, bool& reset, bool& changed);

  void SetupWindow() override;
  void CmOk() override;
  void CmCancel() override;

 private:
  void LoadSymbolTexts();
  void LoadBarSettings();
  void FillSymbolList();
  void FillBarList();
  void ShowBarButtons(int bar);
  void StoreBarButtons();
  void BarChanged();
  void EditSymbolText(int slot);
  int SlotOf(const std::string& text) const;
  void CmAdd();
  void ForSelectedSlots(const std::function<void(int slot)>& act);
  void CmModify();
  void CmDelete();
  void EditCaretSymbol();
  void CmRestoreSymbols();
  void CmDefaultLayout();
  static void PlaceOver(platform::TWindow& list, const platform::TWindow* place);

  bool& reset_;
  bool& changed_;
  int currentBar_ = -1;
  std::array<std::string, kSymbolSlots> slots_;
  std::array<std::string, kControlBars> buttons_;
  char enable_[kControlBars + 1] = "";
  char enabledBefore_[kControlBars + 1] = "";
  ListBox* symbols_;
  platform::TCheckList* bars_;
  platform::TCheckList* barButtons_;
};

/// Runs the dialog over the settings; true when it wrote them. `reset` tells whether the
/// layout went back to the defaults.
bool RunMIcon(platform::TWindow* parent, bool& reset);
