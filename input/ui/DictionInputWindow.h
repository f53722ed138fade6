// The floating phrase picker: one window for the whole program that lists the phrases of one
// dictionary, or the fixed values of a form field, beside the editor. A click picks a line:
// a dictionary's phrase has its usage counter raised, and the owner is told by the pick
// command and reads the text back. Reached only through the free functions below.
#pragma once

#include <cstdint>

#include "base/FloatingPlacement.h"
#include "base/ui/TextWindow.h"

class DictionField;
class DictionFile;
class StringList;

class DictionInputWindow : public TextWindow {
 public:
  /// The commands of the pop-up menu.
  enum : unsigned {
    kEditItem = 1280,
    kCustomSortItem = 1281,
    kSwitchItem = 1282,
    kCloseItem = 1283,
  };
  /// A counter above this halves every counter of the dictionary.
  static constexpr std::int32_t kCounterLimit = 10000000;

  /// Without a usable stored size: 10 by 15 line heights at the top right corner.
  static FloatingPlacement Place(const FloatingPlacementInput& input);

  /// -1 for either command: the pick sends nothing; the picker switches dictionaries itself.
  DictionInputWindow(int pickCommand, int switchCommand);
  ~DictionInputWindow() override;

  /// Shows the dictionary's phrases; lines equal to them are kept with their scroll position.
  void ShowField(DictionFile* file, DictionField* field, int mode);
  /// Shows a plain list; lines equal to it are kept with their scroll position.
  void ShowList(StringList& list);
  DictionField* GetField() const { return field; }
  const char* GetPick() const { return pick; }
  void SetFonts(int chineseFont, int englishFont);
  void SetFootnoteType(int convention);
  void SetDisplayType(int displayType);

  void Draw(GDI& gdi) override;
  /// Left press or double click: picks the line. Right release over a dictionary: the menu.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// Stores the placement whichever way the picker closes.
  void CleanupWindow() override;

  void CmEditDictionary();
  void CmCustomSort();
  void CmSwitchDictionary();
  void CmClose();

 private:
  /// Whether the lines are exactly these texts, in order.
  template <class Texts>
  bool LinesEqual(std::int32_t count, Texts textAt);
  void Pick(int row);
  void ShowMenu(int x, int y);
  /// Saves the shown file after the dictionary changed and shows it again.
  void SaveAndShow();

  int pickCommand;
  int switchCommand;
  DictionFile* file = nullptr;
  DictionField* field = nullptr;
  int mode = 0;
  const char* pick = nullptr;
  int chineseFont;
  int englishFont;
  int footnoteType = 0;
  int displayType = 0;
};

/// Closes an open picker, then keeps the owner and the two commands of the pickers to come
/// (null, -1, -1 detaches).
void SetDictionInputWindowOwner(platform::TWindow* owner, int pickCommand, int switchCommand);
/// Opens the picker beside the owner without taking the keyboard from it; nothing without an
/// owner or when it is open.
void OpenDictionInputWindow();
void CloseDictionInputWindow();
/// The file's dictionary of that name when it holds a phrase (opening the picker); otherwise
/// the picker closes. Nothing without an owner.
void ShowDictionInputField(DictionFile* file, const char* name, int mode);
/// A null or empty list closes the picker; otherwise (with an owner) shows the list.
void ShowDictionInputList(StringList* list);
/// The shown dictionary; null for a plain list or without a picker.
DictionField* GetDictionInputField();
/// The last picked text; null after the content changed, or without a picker.
const char* GetDictionInputPick();
void SetDictionInputWindowFonts(int chineseFont, int englishFont);
void SetDictionInputWindowFootnoteType(int convention);
void SetDictionInputWindowDisplayType(int displayType);
bool IsDictionInputWindowOpen();
/// The open picker, or null. For tests.
DictionInputWindow* GetDictionInputWindow();
