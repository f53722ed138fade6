// The special-symbol palette: one floating window for the whole program that offers Big5
// symbols, footnote symbols, kana, rare and user-defined characters. A click hands the
// character to the owner through the pick command; on the footnote page, with footnote input
// on, digits typed in the editor become footnote symbols. Reached only through the free
// functions below.
#pragma once

#include <string>

#include "base/FloatingPlacement.h"
#include "base/ui/TextWindow.h"
#include "input/FootnoteInput.h"

class SpecialCodeWindow : public TextWindow {
 public:
  /// The commands of the pop-up menu.
  enum : unsigned {
    kSymbolsItem = 500,
    kFootnotesItem = 501,
    kKanaItem = 502,
    kFirstRareItem = 503,  ///< to 506: the vendors' rare-character sets 0 to 3
    kFootnoteInputItem = 507,
    kCloseItem = 508,
    kFirstUserItem = 509,  ///< to 511: the user ranges
    kUserRangesItem = 512,
  };

  /// Without a usable stored size: 22 by 10 line heights at the lower right corner.
  static FloatingPlacement Place(const FloatingPlacementInput& input);

  explicit SpecialCodeWindow(int pickCommand);
  ~SpecialCodeWindow() override;

  /// Fills the lines of the current page again; the footnote input starts over.
  void Fill();
  void Draw(GDI& gdi) override;
  /// Left release: picks the character under the point. Right release: the pop-up menu.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// Writes the placement and the page settings once; the palette is closed from now on.
  /// True, so that the close goes ahead.
  bool SaveState();
  /// Saves the state whichever way the palette closes.
  void CleanupWindow() override;

  /// Offers an editor key to the footnote input; whether it consumed the key.
  bool InputKey(int character, KeyCode keyCode);
  void SetFonts(int chineseFont, int englishFont);
  void SetFootnoteType(int convention);
  void SetDisplayType(int displayType);

  const char* GetPick() const { return hasPick ? pick.c_str() : nullptr; }
  int GetPageKind() const { return pageKind; }
  bool IsFootnoteInputOn() const { return input.Enabled(); }

 private:
  void ShowInput();
  void SendPick(const std::string& text);
  void ShowMenu(int x, int y);
  void SetPage(int kind, int set);

  int pageKind = 0;
  int convention = 0;
  int set = 0;
  int displayType = 0;
  int chineseFont;
  int englishFont;
  int pickCommand;
  FootnoteInput input;
  bool hasPick = false;
  std::string pick;
  bool saved = false;
};

/// Closes an open palette, then keeps the owner and the pick command of the palettes to come
/// (null detaches).
void SetSpecialCodeWindowOwner(platform::TWindow* owner, int pickCommand);
/// Opens the palette beside the owner without taking the keyboard from it; nothing without
/// an owner or when it is open.
void OpenSpecialCodeWindow();
void CloseSpecialCodeWindow();
bool IsSpecialCodeWindowOpen();
/// The last pick; null when the palette is closed or nothing was picked.
const char* GetSpecialCodeWindowPick();
/// An editor key for the footnote input; false (not consumed) when the palette is closed.
bool SpecialCodeWindowInputKey(int character, KeyCode keyCode);
void SetSpecialCodeWindowFonts(int chineseFont, int englishFont);
void SetSpecialCodeWindowFootnoteType(int convention);
void SetSpecialCodeWindowDisplayType(int displayType);
/// The open palette, or null. For tests.
SpecialCodeWindow* GetSpecialCodeWindow();
