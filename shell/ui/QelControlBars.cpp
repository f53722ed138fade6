// The main frame's tool bars.
#include "shell/ui/QelControlBars.h"

#include <cstring>
#include <string>

#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TDockableControlBar.h"
#include "platform/ui/THarbor.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"
#include "shell/ControlBarSettings.h"
#include "shell/NormalizeBarLayout.h"
#include "shell/SymbolSet.h"
#include "shell/ui/ControlGadget.h"
#include "shell/ui/TComboBoxAsGadget.h"

namespace {

constexpr char kSection[] = "ZVQEL";
constexpr int kBoxItemHeight = 14;
constexpr int kSymbolGap = 6;
constexpr const char* kSizes[] = {"6",  "8",  "10", "12", "14", "16", "20", "24", "28", "32",
                                  "36", "40", "48", "56", "64", "72", "80", "88", "92"};
// An index into kSizes, not a size: 5 picks "14".
constexpr int kSizeChosen = 5;
// Every bar's window id, and the size of its gadgets' font.
constexpr int kBarWindowId = 32041;
constexpr int kGadgetFontPoints = 10;

BarScreen Screen() {
  // Read anew on each call, so every load and normalisation of the layout works with the screen
  // size of that moment.
  const platform::Size size = platform::ScreenSize();
  return {size.width, size.height};
}

// The boxes' drop-down lists: 250/16 of the system font's line.
int ListHeight() { return 250 * GetSystemFontHeight() / 16; }

// The harbour floats a location the settings hold that is none of its edges, as the
// ordering of the bars treats it.
platform::DockLocation LocationOf(std::int32_t stored) {
  return static_cast<platform::DockLocation>(stored);
}

platform::Size SizeOf(const BarPosition& position) { return {position.width, position.height}; }

// The length is tested first, so bars past the end of a short string count as disabled: "101"
// enables bars 0 and 2 and turns off bar 3 and all later ones.
bool IsEnabled(const char* enable, int bar) {
  return static_cast<int>(std::strlen(enable)) > bar && enable[bar] == '1';
}

}  // namespace

QelControlBars::QelControlBars(platform::TDecoratedMDIFrame& frame)
    : frame_(frame), harbor_(std::make_unique<platform::THarbor>(frame)) {}

// The bars are the frame's children: they go with the frame.
QelControlBars::~QelControlBars() = default;

platform::TDockableControlBar* QelControlBars::Bar(int bar) const {
  return bar >= 0 && bar < kControlBars ? bars_[bar] : nullptr;
}

TComboBoxAsGadget* QelControlBars::Box(int id) const {
  switch (id) {
    case kChineseFontBox:
      return chineseBox_;
    case kEnglishFontBox:
      return englishBox_;
    case kSizeBox:
      return sizeBox_;
    default:
      return nullptr;
  }
}

const ControlGadget* QelControlBars::SymbolGadget(int n) const {
  // The list is empty until the symbol bar is first built and again after it is freed, so callers
  // must expect null even for a valid n.
  return n >= 0 && n < static_cast<int>(symbolGadgets_.size()) ? symbolGadgets_[n].get() : nullptr;
}

bool QelControlBars::Build(bool symbolsOnly, const SymbolSet& symbols) {
  // With symbolsOnly just this first entry is used, since count stays 1. A full build walks the
  // whole array, so it needs NormalizeBarLayout to run on it before the loop.
  int order[kControlBars] = {kSymbolBar};
  int count = 1;
  if (!symbolsOnly) {
    // The old boxes are still children of their bars here. ClearGadgets deletes them through the
    // child list, so dropping the pointers first loses nothing, and Box() gives null until the new
    // ones are in.
    chineseBox_ = englishBox_ = sizeBox_ = nullptr;
    // A missing or broken file leaves the built-in defaults.
    static_cast<void>(defaults_.Load((platform::WindowsDirectory() + "/zavon.odv").c_str()));
    static_cast<void>(NormalizeBarLayout(order, 0, Screen()));
    count = kControlBars;
  }
  char enable[kControlBars + 1];
  LoadIconBarEnable(enable);
  for (int n = 0; n < count; ++n) {
    if (!BuildBar(order[n], IsEnabled(enable, order[n]), symbols, symbolsOnly)) return false;
  }
  // New texts need no placing, so the stored layout is neither read for placement nor written
  // again.
  if (symbolsOnly) return true;
  // Docked bars settle against each other: place them, read where they came out, pack that,
  // and place them once more.
  for (int pass = 0; pass < 2; ++pass) {
    // The settings carry the result from one pass to the next: SaveLayout stores the measured
    // places, NormalizeBarLayout works on those, and the next PlaceBars reads them back through
    // LoadBarPosition.
    PlaceBars(order);
    SaveLayout(symbols.Index());
    static_cast<void>(NormalizeBarLayout(order, 0, Screen()));
  }
  return true;
}

// Relabelling the symbols leaves the bar's layout alone.
bool QelControlBars::BuildBar(int bar, bool enabled, const SymbolSet& symbols, bool symbolsOnly) {
  // Switching a bar off counts as success, so Build goes on to the next one. This also holds for a
  // symbols-only call, which frees a symbol bar that is no longer enabled.
  if (!enabled) {
    FreeBar(bar);
    return true;
  }
  BarPosition position;
  LoadBarPosition(bar, position, Screen());
  // A bar object can outlive its place in the harbour. Such a bar is freed here, so that the next
  // line makes it anew and inserts it again.
  if (bars_[bar] != nullptr && !harbor_->Contains(*bars_[bar])) FreeBar(bar);
  if (bars_[bar] == nullptr && !MakeBar(bar, position)) return false;
  platform::TDockableControlBar& made = *bars_[bar];
  // Hints stay off while the gadgets change. They come back on at the end, except for the symbol
  // bar, which keeps them off.
  made.SetHintMode(false);
  // The other bars get their gadgets from scratch. The symbol bar keeps its own, because
  // BuildSymbols relabels those already there.
  if (bar != kSymbolBar) ClearGadgets(bar);
  made.Invalidate();
  if (bar == kSymbolBar) {
    BuildSymbols(made, symbols);
    if (symbolsOnly) return true;
  } else {
    BuildButtons(made, bar);
  }
  // Comes after the gadgets are in, so that the stored size is applied to the bar's final
  // contents.
  static_cast<void>(harbor_->Layout(made, SizeOf(position)));
  made.SetHintMode(bar != kSymbolBar);
  return true;
}

bool QelControlBars::MakeBar(int bar, const BarPosition& position) {
  auto* made = new platform::TDockableControlBar(&frame_, GetBarCaption(bar));
  made->Attr.Id = kBarWindowId;
  made->SetGadgetFontSize(kGadgetFontPoints);
  // Until the harbour accepts the bar, this method alone holds it. On refusal it is deleted here
  // and bars_ keeps its null, so no half-made bar is found later.
  if (!harbor_->Insert(*made, LocationOf(position.location), {position.x, position.y})) {
    delete made;
    return false;
  }
  // hints_ is looked up at each call, so SetHintSource may come after the bars are built; without
  // a source the hint is empty.
  made->SetHintSource([this](int command) { return hints_ ? hints_(command) : std::string(); });
  PassOnCommands(*made, bar);
  bars_[bar] = made;
  return true;
}

// The bar hears its text buttons and boxes first and passes their commands on to the frame,
// as the menu items of the same ids would send them.
void QelControlBars::PassOnCommands(platform::TDockableControlBar& bar, int index) {
  using platform::TMessage;
  if (index == kSymbolBar) {
    // Runs from 2370 to 2391: the two arrows and the twenty symbols. The loop relies on the
    // arrows' ids lying directly before kFirstSymbol.
    for (int id = kSymbolUp; id < kFirstSymbol + kSymbols; ++id)
      bar.Responses.AddCommand(id, [this, id] { frame_.RouteMenuCommand(id); });
    return;
  }
  // Registered once, when the bar is made, for all three boxes whether or not this bar holds them.
  // The handlers keep only the id and look the box up through Box(), so they stay valid when
  // ClearGadgets deletes a box and a rebuild makes another.
  for (const int id : {kChineseFontBox, kEnglishFontBox, kSizeBox}) {
    bar.Responses.AddNotify(id, platform::CBN_SELCHANGE,
                            [this, id](const TMessage&) { BoxNotified(id, false); });
    bar.Responses.AddNotify(id, platform::CBN_EDITCHANGE,
                            [this, id](const TMessage&) { BoxNotified(id, true); });
  }
}

void QelControlBars::BoxNotified(int id, bool typed) {
  TComboBoxAsGadget* box = Box(id);
  if (box == nullptr) return;
  // The box takes note of the change before the command is routed, so a handler that asks the box
  // finds its new state.
  if (typed) {
    box->Typed();
  } else {
    box->Chose();
  }
  frame_.RouteMenuCommand(id);
  // Only a choice from the list gives the focus back. While the user types, it has to stay in the
  // box, or the next key would go elsewhere.
  if (!typed && focusReturn_) focusReturn_();
}

void QelControlBars::FreeBar(int bar) {
  platform::TDockableControlBar* made = bars_[bar];
  if (made == nullptr) return;
  // Must run while bars_ still holds the bar, because ClearGadgets finds it there and does nothing
  // for a null entry.
  ClearGadgets(bar);
  harbor_->Remove(*made);
  bars_[bar] = nullptr;
  delete made;
}

void QelControlBars::FreeAll() {
  for (int bar = 0; bar < kControlBars; ++bar) FreeBar(bar);
}

// The gadgets' windows go with RemoveGadgets; their objects, children of the bar, go here.
void QelControlBars::ClearGadgets(int bar) {
  platform::TDockableControlBar* made = bars_[bar];
  if (made == nullptr) return;
  made->RemoveGadgets();
  // Only pointers to boxes on this bar are cleared; a box that sits on another bar stays
  // reachable.
  for (TComboBoxAsGadget** box : {&chineseBox_, &englishBox_, &sizeBox_}) {
    if (*box != nullptr && (*box)->GetParent() == made) *box = nullptr;
  }
  // The vector owns these gadgets, so they go before the child list is read below and cannot be
  // deleted a second time through it.
  if (bar == kSymbolBar) symbolGadgets_.clear();
  // Walks a copy of the list, since deleting a child may change the bar's own.
  for (platform::TWindow* child : std::vector<platform::TWindow*>(made->GetChildren()))
    delete child;
}

// The arrows and the separators come once; later builds only change the symbols' texts.
void QelControlBars::BuildSymbols(platform::TDockableControlBar& bar, const SymbolSet& symbols) {
  if (symbolGadgets_.empty()) {
    symbolGadgets_.push_back(std::make_unique<ControlGadget>(bar, kSymbolUp, "↑"));
    symbolGadgets_.push_back(std::make_unique<ControlGadget>(bar, kSymbolDown, "↓"));
  }
  for (int k = 0; k < kSymbols; ++k) {
    const std::string symbol = symbols.Symbol(k);
    // Slots 0 and 1 are the arrows, so symbol k sits in slot k + 2. On the first build the vector
    // holds 2 entries when k is 0, slot 2 is not below 2, and the gadget is created; on a later
    // build it holds 22 and every symbol is only relabelled.
    const std::size_t slot = static_cast<std::size_t>(k) + 2;
    if (slot < symbolGadgets_.size()) {
      symbolGadgets_[slot]->SetText(symbol.c_str());
      continue;
    }
    // Separators stand before symbol 0 and symbol 10, which gives groups of 2 arrows, 10 symbols
    // and 10 symbols. Gadgets are appended in order, so the separator must go in before its
    // symbol.
    if (k == 0 || k == kSymbols / 2) bar.InsertSeparatorGadget(kSymbolGap);
    symbolGadgets_.push_back(
        std::make_unique<ControlGadget>(bar, kFirstSymbol + k, symbol.c_str()));
  }
}

void QelControlBars::BuildButtons(platform::TDockableControlBar& bar, int index) {
  char buttons[kBarButtonsMax + 1];
  LoadBarButtons(index, buttons);
  const int shown = static_cast<int>(std::strlen(buttons));
  // Flag i belongs to command i of the bar's table: "101" adds the first and third commands and
  // skips the second. A command of 0 ends the table, even if more flags follow.
  for (int i = 0; i < shown; ++i) {
    const int command = GetBarButtonCommand(index, i);
    if (command == 0) break;
    if (buttons[i] == '1') AddButton(bar, command);
  }
}

void QelControlBars::AddButton(platform::TDockableControlBar& bar, int command) {
  // The three box ids become real controls whose pointers are kept for Box(); any other command
  // becomes a plain button. A box that could not be inserted leaves null here, and the build goes
  // on without it.
  switch (command) {
    case kChineseFontBox:
      chineseBox_ = AddFontBox(bar, command);
      break;
    case kEnglishFontBox:
      englishBox_ = AddFontBox(bar, command);
      break;
    case kSizeBox:
      sizeBox_ = AddSizeBox(bar);
      break;
    default:
      bar.InsertButtonGadget(command);
  }
}

TComboBoxAsGadget* QelControlBars::AddFontBox(platform::TDockableControlBar& bar, int id) {
  auto* box = new TComboBoxAsGadget(&bar, id, 125, ListHeight(), platform::CBS_DROPDOWNLIST,
                                    kBoxItemHeight, kBoxItemHeight);
  // A refused box is deleted here; once inserted, it belongs to the bar and goes with
  // ClearGadgets.
  if (!bar.InsertControlGadget(*box)) {
    delete box;
    return nullptr;
  }
  const bool chinese = id == kChineseFontBox;
  const int count = chinese ? GetChineseFontCount() : GetFontCount();
  for (int i = 0; i < count; ++i) box->AddString(chinese ? GetChineseFontName(i) : GetFontName(i));
  box->SetSelIndex(chinese ? defaults_.chineseFont : defaults_.englishFont);
  return box;
}

TComboBoxAsGadget* QelControlBars::AddSizeBox(platform::TDockableControlBar& bar) {
  auto* box = new TComboBoxAsGadget(&bar, kSizeBox, 50, ListHeight(), platform::CBS_DROPDOWN,
                                    kBoxItemHeight, kBoxItemHeight);
  if (!bar.InsertControlGadget(*box)) {
    delete box;
    return nullptr;
  }
  for (const char* size : kSizes) box->AddString(size);
  // The window text set next replaces the "14" this selects. A default size of 50 gives 50 / 2.54
  // = 19.7, cut to "19", so the text shown need not be one of kSizes.
  box->SetSelIndex(kSizeChosen);
  // The size is kept in 0.1 mm; the box speaks in points, roughly 2.54 units each.
  box->SetWindowText(std::to_string(static_cast<int>(defaults_.size / 2.54)).c_str());
  return box;
}

void QelControlBars::PlaceBars(const int* order) {
  for (int n = 0; n < kControlBars; ++n) {
    platform::TDockableControlBar* bar = bars_[order[n]];
    if (bar == nullptr) continue;
    BarPosition position;
    LoadBarPosition(order[n], position, Screen());
    // Only docked bars are moved; a floating bar stays where it is and just gets its stored size.
    if (harbor_->GetLocation(*bar) != platform::DockLocation::Floating)
      static_cast<void>(harbor_->Move(*bar, {position.x, position.y}));
    static_cast<void>(harbor_->Layout(*bar, SizeOf(position)));
  }
}

// A docked bar's place within its edge, the top edge's counted below its rim; a floating
// bar's on the screen.
BarPosition QelControlBars::PositionOf(const platform::TDockableControlBar& bar) const {
  const platform::DockLocation location = harbor_->GetLocation(bar);
  const platform::Rect rect = harbor_->GetBarRect(bar);
  BarPosition position{static_cast<std::int32_t>(location), rect.left, rect.top,
                       rect.right - rect.left, rect.bottom - rect.top};
  if (location == platform::DockLocation::Floating) return position;
  // Docked places are relative, so they still fit when the edge itself moves: a bar at left 12 on
  // an edge that starts at 4 is stored with x 8.
  const platform::Rect edge = harbor_->GetEdgeRect(location);
  position.x -= edge.left;
  position.y -=
      edge.top + (location == platform::DockLocation::Top ? platform::THarbor::kTopEdgeRim : 0);
  return position;
}

// A bar that exists outside the harbour is stored as disabled.
void QelControlBars::SaveLayout(int symbolIndex) {
  bool saved = SetSettingLong(kSection, "SymbolIndex", symbolIndex);
  // Starts with every bar off, one '0' for each of twelve bars; the literal has to keep pace with
  // kControlBars.
  char enable[kControlBars + 1] = "000000000000";
  for (int bar = 0; bar < kControlBars; ++bar) {
    const platform::TDockableControlBar* made = bars_[bar];
    if (made == nullptr || !harbor_->Contains(*made)) continue;
    enable[bar] = '1';
    // The call stands left of &&, so an earlier failure does not keep the remaining bars from
    // being stored.
    saved = SaveBarPosition(bar, PositionOf(*made)) && saved;
  }
  saved = SaveIconBarEnable(enable) && saved;
  // A failed write is deliberately dropped: the caller gets no report, and the bars on screen are
  // not affected.
  static_cast<void>(saved);
}
