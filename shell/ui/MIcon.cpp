// The tool bar settings dialog.
#include "shell/ui/MIcon.h"

#include <cstring>
#include <functional>
#include <vector>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "base/ui/Prompts.h"
#include "base/ui/StringInput.h"
#include "platform/ui/TCheckList.h"
#include "platform/ui/WindowMessages.h"
#include "shell/BarButtonNames.h"
#include "shell/ControlBarSettings.h"
#include "shell/SymbolTextCheck.h"
#include "shell/SymbolTexts.h"

namespace {

constexpr int kListWidth = 200;
constexpr int kListHeight = 118;

// An index past the end of the text counts as off: with "101", index 2 is on while 1 and 3 are
// off.
bool IsOn(const char* text, int index) {
  return static_cast<int>(std::strlen(text)) > index && text[index] == '1';
}

}  // namespace

// The results leave through `reset` and `changed`, which are held by reference and must outlive
// the dialog. The closing code cannot serve for this, as CmOk closes with IDCANCEL just as
// CmCancel does.
MIcon::MIcon(platform::TWindow* parent, int resourceId, bool& reset, bool& changed)
    : TDialog(parent, resourceId), reset_(reset), changed_(changed) {
  symbols_ = new ListBox(this, IDC_SYMBOLS);
  bars_ = new platform::TCheckList(this, IDC_BARS, 24, 28, kListWidth, kListHeight);
  barButtons_ = new platform::TCheckList(this, IDC_BUTTONS, 236, 28, kListWidth, kListHeight);
  LoadSymbolTexts();
  LoadBarSettings();
  using platform::TMessage;
  Responses.AddCommand(IDC_ADD, [this] { CmAdd(); });
  Responses.AddCommand(IDC_MODIFY, [this] { CmModify(); });
  Responses.AddCommand(IDC_DELETE, [this] { CmDelete(); });
  Responses.AddCommand(IDC_RESTORE_SYMBOLS, [this] { CmRestoreSymbols(); });
  Responses.AddCommand(IDC_DEFAULT_LAYOUT, [this] { CmDefaultLayout(); });
  Responses.AddNotify(IDC_SYMBOLS, platform::LBN_DBLCLK,
                      [this](const TMessage&) { EditCaretSymbol(); });
  Responses.AddNotify(IDC_BARS, platform::LBN_SELCHANGE, [this](const TMessage&) { BarChanged(); });
}

void MIcon::LoadSymbolTexts() {
  for (int slot = 0; slot < kSymbolSlots; ++slot) slots_[slot] = LoadSymbolText(slot);
}

void MIcon::LoadBarSettings() {
  LoadIconBarEnable(enable_);
  // SaveBarChoices gets this copy beside the new flags on OK, so it has to keep the values as they
  // were loaded.
  std::memcpy(enabledBefore_, enable_, sizeof enable_);
  for (int bar = 0; bar < kControlBars; ++bar) {
    char buttons[kBarButtonsMax + 1] = {};
    LoadBarButtons(bar, buttons);
    buttons_[bar] = buttons;
  }
}

// The check lists cover the room the resource keeps for them, when it does, at its size. The
// empty place stays shown under the list: hidden, it would give up its room in the dialog's
// layout, and the symbol list below would move up under the check lists.
void MIcon::PlaceOver(platform::TWindow& list, const platform::TWindow* place) {
  // Without a place in the resource the list stays at the position and size given in the
  // constructor.
  if (place == nullptr) return;
  const platform::Rect rect = place->GetWindowRect();
  // GetWindowRect answers in screen coordinates, while a child window is moved in those of its
  // parent's client area.
  const platform::Point topLeft = list.GetParent()->ScreenToClient({rect.left, rect.top});
  list.MoveWindow(topLeft.x, topLeft.y, rect.right - rect.left, rect.bottom - rect.top);
}

void MIcon::SetupWindow() {
  TDialog::SetupWindow();
  PlaceOver(*bars_, GetDlgItem(IDC_BARS_PLACE));
  PlaceOver(*barButtons_, GetDlgItem(IDC_BUTTONS_PLACE));
  // The rows are made blank here because FillBarList and ShowBarButtons only change the text and
  // check of rows that already exist.
  for (int bar = 0; bar < kControlBars; ++bar) bars_->AddItem("", false);
  for (int i = 0; i < kBarButtonsMax; ++i) barButtons_->AddItem("", false);
  FillSymbolList();
  FillBarList();
  CenterWindow(this);
}

void MIcon::FillSymbolList() {
  symbols_->ClearList();
  for (const std::string& text : slots_) {
    // Empty slots are left out, so a list index is not a slot number: with slots "A", "", "B" the
    // list shows B at index 1 though it lives in slot 2. SlotOf finds the way back by text.
    if (!text.empty()) symbols_->AddString(text.c_str());
  }
}

void MIcon::FillBarList() {
  for (int bar = 0; bar < kControlBars; ++bar) {
    bars_->SetItemText(bar, GetBarCaption(bar));
    bars_->CheckItem(bar, IsOn(enable_, bar));
  }
  bars_->Invalidate();
  ShowBarButtons(0);
}

// One check list serves every bar, so the checks on view are stored for the old bar before
// currentBar_ moves on. On the first call currentBar_ is -1 and nothing is stored. Rows past the
// bar's names are blank and unchecked.
void MIcon::ShowBarButtons(int bar) {
  StoreBarButtons();
  currentBar_ = bar;
  const int names = GetBarButtonNameCount(bar);
  for (int i = 0; i < kBarButtonsMax; ++i) {
    barButtons_->SetItemText(i, i < names ? GetBarButtonName(bar, i) : "");
    barButtons_->CheckItem(i, i < names && IsOn(buttons_[bar].c_str(), i));
  }
  barButtons_->Invalidate();
}

// Characters past the names (the graphics bar's twelfth button) keep their stored value.
void MIcon::StoreBarButtons() {
  if (currentBar_ < 0) return;
  std::string& text = buttons_[currentBar_];
  const int names = GetBarButtonNameCount(currentBar_);
  // Padding makes every named button addressable below: with five names, "11" first becomes
  // "11000", then each position takes its check.
  if (static_cast<int>(text.size()) < names) text.resize(names, '0');
  for (int i = 0; i < names; ++i) text[i] = barButtons_->IsChecked(i) ? '1' : '0';
}

void MIcon::BarChanged() {
  const int caret = bars_->GetCaretIndex();
  if (caret >= 0 && caret != currentBar_) ShowBarButtons(caret);
}

// The text is edited in a local copy, so a cancelled input or a refused string leaves the slot as
// it was.
void MIcon::EditSymbolText(int slot) {
  char text[kSymbolBytes + 1] = "";
  // strncpy writes no terminator when the string fills all 40 bytes; the zeroed 41st byte of the
  // buffer ends it.
  std::strncpy(text, slots_[slot].c_str(), kSymbolBytes);
  if (!InputString(this, "符號字串：", text, sizeof text)) return;
  const SymbolTextCheck check = CheckSymbolText(text, slots_, slot);
  if (check != SymbolTextCheck::Accepted) {
    WarningBox(SymbolTextMessage(check));
    return;
  }
  slots_[slot] = text;
}

// Gives the first slot holding exactly this text, or -1. CmAdd passes an empty string to find the
// first free slot.
int MIcon::SlotOf(const std::string& text) const {
  for (int slot = 0; slot < kSymbolSlots; ++slot) {
    if (slots_[slot] == text) return slot;
  }
  return -1;
}

void MIcon::CmAdd() {
  const int slot = SlotOf("");
  if (slot < 0) {
    WarningBox("已設定太多符號組了");
    return;
  }
  EditSymbolText(slot);
  FillSymbolList();
}

// Modify and delete act on the slots of the selected strings, and want one selected.
void MIcon::ForSelectedSlots(const std::function<void(int slot)>& act) {
  const std::vector<int> selected = symbols_->GetSelIndexes();
  if (selected.empty()) {
    WarningBox("請先選擇要處理的符號字串");
    return;
  }
  // The list is refilled only after the loop, so the indexes taken above keep pointing at the same
  // strings while `act` changes the slots.
  for (const int index : selected) {
    const int slot = SlotOf(symbols_->GetString(index));
    if (slot >= 0) act(slot);
  }
  FillSymbolList();
}

void MIcon::CmModify() {
  ForSelectedSlots([this](int slot) { EditSymbolText(slot); });
}

void MIcon::CmDelete() {
  // A cleared slot keeps its number and becomes free for CmAdd; the others do not move up.
  ForSelectedSlots([this](int slot) { slots_[slot].clear(); });
}

void MIcon::EditCaretSymbol() {
  const int caret = symbols_->GetCaretIndex();
  if (caret < 0) return;
  const int slot = SlotOf(symbols_->GetString(caret));
  if (slot >= 0) EditSymbolText(slot);
  FillSymbolList();
}

void MIcon::CmRestoreSymbols() {
  if (!AskOkCancel(this, "確定將所有的符號字串還原成為內定的字串", false)) return;
  if (!RestoreSymbolTexts()) static_cast<void>(ShowError());
  // Reloading replaces all the slots, so strings edited in the dialog but not yet saved are
  // dropped too.
  LoadSymbolTexts();
  FillSymbolList();
}

void MIcon::CmDefaultLayout() {
  if (!AskOkCancel(this, "確定將所有的圖示工具列還原成為內定的排列方式", false)) return;
  if (!ResetControlBarLayout()) static_cast<void>(ShowError());
  reset_ = true;
  changed_ = true;
  // Closes without passing through CmOk, which would write the dialog's old flags and buttons over
  // the layout just reset.
  CloseWindow(platform::IDCANCEL);
}

void MIcon::CmOk() {
  for (int bar = 0; bar < kControlBars; ++bar) enable_[bar] = bars_->IsChecked(bar) ? '1' : '0';
  enable_[kControlBars] = '\0';
  // Has to come before the c_str() pointers are taken: it brings in the checks of the bar on view
  // and may resize that bar's text, which would leave a pointer dangling.
  StoreBarButtons();
  const char* buttons[kControlBars];
  for (int bar = 0; bar < kControlBars; ++bar) buttons[bar] = buttons_[bar].c_str();
  bool saved = SaveBarChoices(enable_, enabledBefore_, buttons);
  for (int slot = 0; slot < kSymbolSlots; ++slot)
    saved = SaveSymbolText(slot, slots_[slot]) && saved;
  if (!saved) static_cast<void>(ShowError());
  changed_ = true;
  CloseWindow(platform::IDCANCEL);
}

void MIcon::CmCancel() { CloseWindow(platform::IDCANCEL); }

bool RunMIcon(platform::TWindow* parent, bool& reset) {
  reset = false;
  bool changed = false;
  MIcon dialog(parent, MIcon::IDD_ICON_BARS, reset, changed);
  static_cast<void>(dialog.Execute());
  return changed;
}
