// The phrase picker: one per program, in a floating frame beside the owner, placed where it
// was last closed.
#include "input/ui/DictionInputWindow.h"

#include <cstring>
#include <string>

#include "base/Error.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/ui/FloatingWindowSlot.h"
#include "base/ui/FontLineDrawing.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/ArrangeDictionField.h"
#include "input/ui/DictionFieldEditor.h"
#include "platform/StateReset.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"

namespace {

// Runs the program's one phrase picker and the functions through which other code reaches it.
// gPickerSlot keeps the owner, the command numbers and the window, and an owner must be set before
// a picker can open. The window shows either the phrases of a dictionary or a plain list of
// strings. A click stores the text in pick and routes a command to the parent window, whose
// handler can read the text with GetDictionInputPick.
constexpr char kPickerCaption[] = "詞彙選擇視窗";

FloatingWindowSlot gPickerSlot("DictionInput");

void ResetPickerState() { gPickerSlot.Reset(); }

// The constant is there for its initializer, which registers the reset during static
// initialization. The attribute keeps the compiler from warning that nothing reads it.
[[maybe_unused]] const bool kDictionInputWindowResetRegistered =
    platform::RegisterStateReset("phrase picker", &ResetPickerState);

}  // namespace

FloatingPlacement DictionInputWindow::Place(const FloatingPlacementInput& input) {
  return PlaceFloating(input, {10, 15, false});
}

DictionInputWindow::DictionInputWindow(int pickCommand, int switchCommand)
    : TextWindow(nullptr, kPickerCaption),
      pickCommand(pickCommand),
      switchCommand(switchCommand),
      chineseFont(GetDefaultChineseFont()),
      englishFont(GetDefaultEnglishFont()) {
  Responses.AddCommand(kEditItem, [this] { CmEditDictionary(); });
  Responses.AddCommand(kCustomSortItem, [this] { CmCustomSort(); });
  Responses.AddCommand(kSwitchItem, [this] { CmSwitchDictionary(); });
  Responses.AddCommand(kCloseItem, [this] { CmClose(); });
}

DictionInputWindow::~DictionInputWindow() { gPickerSlot.Forget(this); }

// --- the lines ---

template <class Texts>
bool DictionInputWindow::LinesEqual(std::int32_t count, Texts textAt) {
  // Comparing the counts first means that the loop asks neither side for a row it lacks.
  if (GetLineCount() != count) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (std::strcmp(GetLine(i), OrEmpty(textAt(i))) != 0) return false;
  }
  return true;
}

// Stores file, field and mode even when the lines already match, because the menu and Pick work on
// them. With matching lines the rebuild is skipped, and the current pick is kept.
void DictionInputWindow::ShowField(DictionFile* newFile, DictionField* newField, int newMode) {
  file = newFile;
  field = newField;
  mode = newMode;
  const auto phrase = [this](std::int32_t i) {
    const DictionWord* word = field->WordAt(i);
    return word != nullptr ? word->GetText() : nullptr;
  };
  if (field == nullptr || LinesEqual(field->GetCount(), phrase)) return;
  // pick points to the text of a line, so it is reset before the lines are cleared.
  pick = nullptr;
  ClearLines();
  for (std::int32_t i = 0; i < field->GetCount(); ++i) AddLine(OrEmpty(phrase(i)));
  UpdateScrollBars();
}

void DictionInputWindow::ShowList(StringList& list) {
  // With no field the right button opens no menu and Pick counts no use, as a plain list has no
  // counters.
  file = nullptr;
  field = nullptr;
  if (LinesEqual(list.GetCount(), [&list](std::int32_t i) { return list.GetAt(i); })) return;
  pick = nullptr;
  ClearLines();
  for (std::int32_t i = 0; i < list.GetCount(); ++i) AddLine(OrEmpty(list.GetAt(i)));
  UpdateScrollBars();
}

void DictionInputWindow::SetFonts(int newChinese, int newEnglish) {
  if (newChinese == chineseFont && newEnglish == englishFont) return;
  chineseFont = newChinese;
  englishFont = newEnglish;
  // Before the window exists there is nothing to repaint; the stored fonts are used when it is
  // first drawn.
  if (IsWindow()) Invalidate(true);
}

void DictionInputWindow::SetFootnoteType(int convention) {
  footnoteType = convention;
  if (IsWindow()) Invalidate(true);
}

void DictionInputWindow::SetDisplayType(int newDisplayType) {
  displayType = newDisplayType;
  if (IsWindow()) Invalidate(true);
}

// --- window ---

void DictionInputWindow::Draw(GDI& gdi) {
  DrawLinesInFonts(*this, gdi, {chineseFont, englishFont, footnoteType, displayType});
}

void DictionInputWindow::MouseInput(unsigned message, int x, int y, unsigned) {
  const platform::Rect client = GetClientRect();
  if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return;
  if (message == platform::WM_RBUTTONUP) {
    if (field != nullptr) ShowMenu(x, y);
    return;
  }
  if (message != platform::WM_LBUTTONDOWN && message != platform::WM_LBUTTONDBLCLK) return;
  int offset = 0, top = 0;
  GetScrollPosition(offset, top);
  Pick(top + y / LineHeight());
}

// The command goes last: the owner may close the picker while it handles it.
void DictionInputWindow::Pick(int row) {
  // A click in the blank space below the last line picks nothing.
  if (row >= GetLineCount()) return;
  const char* text = GetLine(row);
  if (field != nullptr) {
    if (DictionWord* word = field->FindWord(text)) {
      word->SetCount(word->GetCount() + 1);
      // A count equal to kCounterLimit is left alone. The next use passes it, and then the
      // counters of the whole field are halved, not just this word's, so that they stay
      // comparable.
      if (word->GetCount() > kCounterLimit) field->HalveCounters();
    }
  }
  // Set before the command is routed, so that its handler already finds the new pick.
  pick = text;
  if (pickCommand != -1 && GetParent() != nullptr) {
    GetParent()->RouteCommand(static_cast<unsigned>(pickCommand));
  }
}

void DictionInputWindow::ShowMenu(int x, int y) {
  platform::TMenu menu;
  menu.AppendItem(kSwitchItem, "換詞庫");
  // Editing and custom order are offered in modes 0 and 1 only; switching and closing do not
  // depend on the mode.
  if (mode == 0 || mode == 1) {
    menu.AppendItem(kEditItem, "編輯詞庫內容");
    menu.AppendItem(kCustomSortItem, "自行排序");
  }
  menu.AppendItem(kCloseItem, "關閉");
  platform::TrackPopupMenu(menu, *this, {x, y});
}

void DictionInputWindow::CleanupWindow() {
  // The slot hears of the closing before the base class cleans up the window.
  gPickerSlot.Closing(this);
  TextWindow::CleanupWindow();
}

// --- the menu ---

void DictionInputWindow::SaveAndShow() {
  ClearError();
  // A failed save is shown but does not hold back the display: the changes are still in memory,
  // and ShowField puts them on screen.
  if (file != nullptr && !file->Save()) ShowError();
  ShowField(file, field, mode);
}

void DictionInputWindow::CmEditDictionary() {
  if (field == nullptr) return;
  RunDictionFieldEditor(gPickerSlot.Owner(), *field);
  // The phrase editor returns no result, so the file is saved after each run of it. The custom
  // order below is saved only when it returns true.
  SaveAndShow();
}

void DictionInputWindow::CmCustomSort() {
  if (field == nullptr) return;
  if (ArrangeDictionField(gPickerSlot.Owner(), *field)) SaveAndShow();
}

void DictionInputWindow::CmSwitchDictionary() {
  if (file == nullptr) return;
  // -1 means that no switch command was given; the picker then asks for the dictionary itself.
  if (switchCommand != -1 && GetParent() != nullptr) {
    // The owner chooses the dictionary and shows it itself.
    GetParent()->RouteCommand(static_cast<unsigned>(switchCommand));
    return;
  }
  std::string name = field != nullptr ? field->GetName() : "";
  if (SelectDictionField(gPickerSlot.Owner(), *file, name)) {
    // Goes through the program-wide function, which looks the name up and closes the picker if
    // that dictionary is empty. Nothing after the call uses this window.
    ShowDictionInputField(file, name.c_str(), mode);
  }
}

void DictionInputWindow::CmClose() { gPickerSlot.CloseFrom(this); }

// --- program-wide operations ---

void SetDictionInputWindowOwner(platform::TWindow* owner, int pickCommand, int switchCommand) {
  gPickerSlot.SetOwner(owner, pickCommand, switchCommand);
}

void OpenDictionInputWindow() {
  gPickerSlot.DeleteClosed();
  // Doing nothing while a picker is open lets both show functions call this each time.
  if (gPickerSlot.Owner() == nullptr || gPickerSlot.IsOpen()) return;
  const FloatingPlacement place = DictionInputWindow::Place(gPickerSlot.ReadPlacementInput());
  gPickerSlot.Open(new DictionInputWindow(gPickerSlot.PickCommand(), gPickerSlot.SecondCommand()),
                   place);
}

void CloseDictionInputWindow() { gPickerSlot.Close(); }

void ShowDictionInputField(DictionFile* file, const char* name, int mode) {
  if (gPickerSlot.Owner() == nullptr) return;
  DictionField* field = file != nullptr ? file->FindField(name) : nullptr;
  // A missing or empty dictionary closes the picker, so the phrases of the previous one do not
  // stay on show.
  if (field == nullptr || field->GetCount() == 0) {
    CloseDictionInputWindow();
    return;
  }
  OpenDictionInputWindow();
  // Asked for after the opening and checked, since there may still be no window to fill.
  if (DictionInputWindow* picker = GetDictionInputWindow()) picker->ShowField(file, field, mode);
}

void ShowDictionInputList(StringList* list) {
  // Tested before the owner, so a null or empty list closes the picker even when no owner is set.
  if (list == nullptr || list->GetCount() == 0) {
    CloseDictionInputWindow();
    return;
  }
  if (gPickerSlot.Owner() == nullptr) return;
  OpenDictionInputWindow();
  if (DictionInputWindow* picker = GetDictionInputWindow()) picker->ShowList(*list);
}

DictionInputWindow* GetDictionInputWindow() { return gPickerSlot.Get<DictionInputWindow>(); }

// Null has two meanings: no picker is there, or the one on show holds a plain list.
DictionField* GetDictionInputField() {
  const DictionInputWindow* picker = GetDictionInputWindow();
  return picker != nullptr ? picker->GetField() : nullptr;
}

// The pointer refers to a line of the picker and holds only until the lines are replaced or the
// picker is gone; a caller that needs the text longer must copy it.
const char* GetDictionInputPick() {
  const DictionInputWindow* picker = GetDictionInputWindow();
  return picker != nullptr ? picker->GetPick() : nullptr;
}

// Acts only on a picker that is there. The values are not kept for later: a new picker starts with
// the default fonts, so they have to be set again after it opens.
void SetDictionInputWindowFonts(int chineseFont, int englishFont) {
  if (DictionInputWindow* picker = GetDictionInputWindow())
    picker->SetFonts(chineseFont, englishFont);
}

void SetDictionInputWindowFootnoteType(int convention) {
  if (DictionInputWindow* picker = GetDictionInputWindow()) picker->SetFootnoteType(convention);
}

void SetDictionInputWindowDisplayType(int displayType) {
  if (DictionInputWindow* picker = GetDictionInputWindow()) picker->SetDisplayType(displayType);
}

bool IsDictionInputWindowOpen() { return gPickerSlot.IsOpen(); }
