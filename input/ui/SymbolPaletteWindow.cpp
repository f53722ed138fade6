// The special-symbol palette: one per program, in a floating frame beside the owner, placed
// where it was last closed.
#include "input/ui/SymbolPaletteWindow.h"

#include <cstdint>
#include <vector>

#include "base/Big5View.h"
#include "base/Settings.h"
#include "base/ui/FloatingWindowSlot.h"
#include "input/SymbolPalettePage.h"
#include "input/ui/UserCodeSet.h"
#include "platform/StateReset.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/GDI.h"

namespace {

constexpr char kSection[] = "SpecialCode";
constexpr char kCaption[] = "特殊符號輸入視窗";

// The state shared by the palette and the free functions below: the owner, its pick command and
// the open palette are all reached through this slot.
FloatingWindowSlot gPaletteSlot(kSection);

void ResetPaletteState() { gPaletteSlot.Reset(); }

// Only the registration that happens while this constant is initialised matters; its value is not
// read.
[[maybe_unused]] const bool kSymbolPaletteWindowResetRegistered =
    platform::RegisterStateReset("special-symbol palette", &ResetPaletteState);

int ReadSettingOr(const char* key, int fallback) {
  // Preloaded, so the fallback stands unless the slot writes a stored value over it.
  int value = fallback;
  gPaletteSlot.ReadSetting(key, value);
  return value;
}

// The pop-up menu's items in their order; 0 is a line.
struct MenuItem {
  unsigned id;
  const char* text;
};
// The ids must agree with the enum of SpecialCodeWindow, whose constructor binds the handlers by
// those numbers. The order here is only the order on screen, which is why 507 and 508 come after
// the user ranges.
constexpr MenuItem kMenu[] = {
    {500, "符號"},
    {501, "註腳"},
    {502, "日文"},
    {0, nullptr},
    {503, "華康罕用字"},
    {504, "藏珠罕用字"},
    {505, "文鼎罕用字"},
    {506, "文鼎二罕用字"},
    {0, nullptr},
    {509, "自定區一"},
    {510, "自定區二"},
    {511, "自定區三"},
    {0, nullptr},
    {507, "註腳輸入法切換\tCtrl+F10"},
    {512, "設定自定區內碼"},
    {508, "關閉"},
};

}  // namespace

FloatingPlacement SpecialCodeWindow::Place(const FloatingPlacementInput& input) {
  return PlaceFloating(input, {22, 10, true});
}

SpecialCodeWindow::SpecialCodeWindow(int pickCommand)
    : TextWindow(nullptr, kCaption),
      pageKind(ReadSettingOr("CodeKind", 0)),
      convention(ReadSettingOr("FootnoteType", 0)),
      set(ReadSettingOr("UnusualType", 0)),
      displayType(ReadSettingOr("DisplayType", 0)),
      chineseFont(GetDefaultChineseFont()),
      englishFont(GetDefaultEnglishFont()),
      pickCommand(pickCommand) {
  bool enabled = false;
  GetSettingBool(kSection, "EnableInput", enabled);
  input.SetConvention(convention);
  input.SetEnabled(enabled);
  // The page kind is the distance from the first item, so 502 gives page 2. The current set is
  // passed on unchanged, so visiting these pages does not lose it.
  for (unsigned id = kSymbolsItem; id <= kKanaItem; ++id) {
    Responses.AddCommand(id, [this, id] { SetPage(static_cast<int>(id - kSymbolsItem), set); });
  }
  for (unsigned id = kFirstRareItem; id < kFirstRareItem + 4; ++id) {
    Responses.AddCommand(
        id, [this, id] { SetPage(kRareCodePage, static_cast<int>(id - kFirstRareItem)); });
  }
  // The user ranges share the rare page with the vendors' sets and are numbered from
  // kFirstUserCodeSet: item 510 selects kFirstUserCodeSet + 1.
  for (unsigned id = kFirstUserItem; id < kFirstUserItem + kUserCodeRangeCount; ++id) {
    Responses.AddCommand(id, [this, id] {
      SetPage(kRareCodePage, kFirstUserCodeSet + static_cast<int>(id - kFirstUserItem));
    });
  }
  Responses.AddCommand(kFootnoteInputItem, [this] {
    input.SetEnabled(!input.Enabled());
    // The lines of a page depend on whether footnote input is on, so the switch needs a refill.
    Fill();
  });
  Responses.AddCommand(kUserRangesItem, [this] {
    // Changed ranges can alter only what the rare page lists; the other pages are left as they
    // are.
    if (RunUserCodeSet(gPaletteSlot.Owner()) && pageKind == kRareCodePage) Fill();
  });
  Responses.AddCommand(kCloseItem, [this] { gPaletteSlot.CloseFrom(this); });
  // Comes last because it reads the page, set, convention and input state prepared above.
  Fill();
}

// GetSpecialCodeWindow hands out the slot's pointer, so the slot must hear of the destruction
// however it comes about.
SpecialCodeWindow::~SpecialCodeWindow() { gPaletteSlot.Forget(this); }

// --- the lines ---

void SpecialCodeWindow::Fill() {
  // Drops a half-typed number, so the full page never appears with old input still pending.
  input.Clear();
  ClearLines();
  for (const std::string& line : SpecialCodePageLines(pageKind, set, convention, input.Enabled())) {
    AddLine(line.c_str());
  }
  AddLine("\n");
}

void SpecialCodeWindow::ShowInput() {
  // Without a line of input to show, the whole page comes back; otherwise that line replaces it.
  if (!input.Enabled() || pageKind != kFootnotePage || input.Line().empty()) {
    Fill();
    return;
  }
  ClearLines();
  AddLine(input.Line().c_str());
  AddLine("\n");
}

void SpecialCodeWindow::SetPage(int kind, int newSet) {
  pageKind = kind;
  set = newSet;
  Fill();
}

void SpecialCodeWindow::SendPick(const std::string& text) {
  // Stored before the command is routed, so the owner's handler can already fetch it with
  // GetSpecialCodeWindowPick. A pick command of -1 means that none is sent, yet the pick stays
  // readable.
  pick = text;
  hasPick = true;
  if (pickCommand != -1 && GetParent() != nullptr) {
    GetParent()->RouteCommand(static_cast<unsigned>(pickCommand));
  }
}

bool SpecialCodeWindow::InputKey(int character, KeyCode keyCode) {
  // One key can have several effects, each handled in turn. The outcome is held by value, so a
  // refill that clears the input does not disturb the later checks. The result tells the editor
  // whether the key was used up here.
  const FootnoteInput::Outcome outcome = input.Key(pageKind, character, keyCode);
  if (!outcome.pick.empty()) SendPick(outcome.pick);
  if (outcome.changed) ShowInput();
  if (outcome.scrollKey) TextWindow::KeyInput(character, keyCode);
  return outcome.consumed;
}

void SpecialCodeWindow::SetFonts(int newChinese, int newEnglish) {
  if (newChinese == chineseFont && newEnglish == englishFont) return;
  chineseFont = newChinese;
  englishFont = newEnglish;
  if (IsWindow()) Invalidate(true);
}

void SpecialCodeWindow::SetFootnoteType(int newConvention) {
  convention = newConvention;
  // The convention is passed on whichever page shows, so the input is right when the footnote page
  // is opened later; only that page's lines need filling now.
  input.SetConvention(newConvention);
  if (pageKind == kFootnotePage) Fill();
}

void SpecialCodeWindow::SetDisplayType(int newDisplayType) {
  displayType = newDisplayType;
  // The display type affects only drawing, so a repaint is enough; the lines and any typed number
  // stay.
  if (IsWindow()) Invalidate(true);
}

// --- window ---

void SpecialCodeWindow::Draw(GDI& gdi) {
  const int height = LineHeight();
  int offset = 0, top = 0;
  GetScrollPosition(offset, top);
  FontAttr full;
  full[FontAttr::kWidth] = height;
  full[FontAttr::kHeight] = height;
  full[FontAttr::kFontIndex] = chineseFont;
  // Both fonts share the height, but the half-width one takes half a cell, which matches one byte
  // of text.
  FontAttr half = full;
  half[FontAttr::kWidth] = height / 2;
  half[FontAttr::kDirection] = FontAttr::kHalfWidth;
  half[FontAttr::kFontIndex] = englishFont;
  gdi.SetColor(0);
  gdi.SetFont(full, chineseFont);
  gdi.SetFont(half, englishFont);
  gdi.SetCodeConversion(convention, displayType);
  const platform::Rect client = GetClientRect();
  // The bound is inclusive so that a partly visible last row is drawn: with a client height of 165
  // and lines of 16, row 10 starts at 160.
  for (int row = 0; row <= client.bottom / height; ++row) {
    if (top + row >= GetLineCount()) break;
    const char* line = GetLine(top + row);
    for (const Big5Char c : Big5View(line)) {
      // Each byte takes half a line height, so a two-byte character fills a square cell. At height
      // 16, byte offset 6 lands at x 48 before scrolling. MouseInput reverses this sum, so change
      // both together.
      const int byte = static_cast<int>(c.offset);
      gdi.DrawChar(byte * height / 2 - offset, row * height, c.code);
    }
  }
}

void SpecialCodeWindow::MouseInput(unsigned message, int x, int y, unsigned) {
  const platform::Rect client = GetClientRect();
  if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return;
  if (message == platform::WM_RBUTTONUP) {
    ShowMenu(x, y);
    return;
  }
  if (message != platform::WM_LBUTTONUP) return;
  const int height = LineHeight();
  int offset = 0, top = 0;
  GetScrollPosition(offset, top);
  const int row = y / height + top;
  if (row >= GetLineCount()) return;
  // Turns the point back into a byte column: at height 16 and no scrolling, x 50 gives 100 / 16 =
  // 6, the character drawn at 48.
  const int column = (x + offset) * 2 / height;
  const std::string line = GetLine(row);
  for (const Big5Char c : Big5View(line)) {
    const int first = static_cast<int>(c.offset);
    const int bytes = static_cast<int>(c.length);
    // Either half of a two-byte character selects the whole of it; a click beyond the end of the
    // line matches nothing and picks nothing.
    if (column < first || column >= first + bytes) continue;
    // Asked before the pick is sent, because the owner's handler may reset the input. After a pick
    // from the candidates the full page returns.
    const bool candidates = input.CandidatesShown();
    SendPick(line.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(bytes)));
    if (candidates) Fill();
    return;
  }
}

void SpecialCodeWindow::ShowMenu(int x, int y) {
  platform::TMenu menu;
  for (const MenuItem& item : kMenu) {
    if (item.id == 0) {
      menu.AppendSeparator();
    } else {
      menu.AppendItem(item.id, item.text);
    }
  }
  // The menu is built anew each time, so the mark shows the present state.
  menu.CheckMenuItem(kFootnoteInputItem, input.Enabled());
  platform::TrackPopupMenu(menu, *this, {x, y});
}

bool SpecialCodeWindow::SaveState() {
  // CleanupWindow calls this again after a close that has already saved; the flag makes the second
  // call harmless and is set before the slot is told.
  if (saved) return true;
  saved = true;
  gPaletteSlot.Closing(this);
  gPaletteSlot.WriteSetting("CodeKind", pageKind);
  gPaletteSlot.WriteSetting("FootnoteType", convention);
  gPaletteSlot.WriteSetting("UnusualType", set);
  gPaletteSlot.WriteSetting("DisplayType", displayType);
  // A failed write is ignored so that it cannot hold up the close.
  static_cast<void>(SetSettingBool(kSection, "EnableInput", input.Enabled()));
  return true;
}

void SpecialCodeWindow::CleanupWindow() {
  // Saves before the base class takes the window down, while its placement can still be read.
  SaveState();
  TextWindow::CleanupWindow();
}

// --- program-wide operations ---

void SetSpecialCodeWindowOwner(platform::TWindow* owner, int pickCommand) {
  gPaletteSlot.SetOwner(owner, pickCommand);
}

void OpenSpecialCodeWindow() {
  // Runs before the checks, so an already closed palette is cleared away even when no new one is
  // opened.
  gPaletteSlot.DeleteClosed();
  if (gPaletteSlot.Owner() == nullptr || gPaletteSlot.IsOpen()) return;
  const FloatingPlacement place = SpecialCodeWindow::Place(gPaletteSlot.ReadPlacementInput());
  gPaletteSlot.Open(new SpecialCodeWindow(gPaletteSlot.PickCommand()), place);
}

void CloseSpecialCodeWindow() { gPaletteSlot.Close(); }

bool IsSpecialCodeWindowOpen() { return gPaletteSlot.IsOpen(); }

SpecialCodeWindow* GetSpecialCodeWindow() { return gPaletteSlot.Get<SpecialCodeWindow>(); }

// The pointer leads into the palette's own string: copy the text before the next pick or the
// palette's destruction.
const char* GetSpecialCodeWindowPick() {
  SpecialCodeWindow* palette = GetSpecialCodeWindow();
  return palette != nullptr ? palette->GetPick() : nullptr;
}

bool SpecialCodeWindowInputKey(int character, KeyCode keyCode) {
  SpecialCodeWindow* palette = GetSpecialCodeWindow();
  return palette != nullptr && palette->InputKey(character, keyCode);
}

// Without an open palette this does nothing and keeps nothing; the next palette starts with the
// default fonts.
void SetSpecialCodeWindowFonts(int chineseFont, int englishFont) {
  if (SpecialCodeWindow* palette = GetSpecialCodeWindow())
    palette->SetFonts(chineseFont, englishFont);
}

// Also lost when no palette is open: the next one reads its convention from the stored settings.
void SetSpecialCodeWindowFootnoteType(int convention) {
  if (SpecialCodeWindow* palette = GetSpecialCodeWindow()) palette->SetFootnoteType(convention);
}

void SetSpecialCodeWindowDisplayType(int displayType) {
  if (SpecialCodeWindow* palette = GetSpecialCodeWindow()) palette->SetDisplayType(displayType);
}
