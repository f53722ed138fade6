// The main frame's tool bars: the docking harbour with up to twelve bars built from the
// settings (which bars, which buttons, where), the font and size boxes, and the symbol bar's
// twenty buttons relabelled in place when the symbol set changes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/ControlBarTable.h"
#include "text/DefaultTextFormat.h"

namespace platform {
class TDecoratedMDIFrame;
class TDockableControlBar;
class THarbor;
}  // namespace platform

class ControlGadget;
class SymbolSet;
class TComboBoxAsGadget;

class QelControlBars {
 public:
  static constexpr int kChineseFontBox = 2360;
  static constexpr int kEnglishFontBox = 2361;
  static constexpr int kSizeBox = 2362;
  static constexpr int kSymbolUp = 2370;
  static constexpr int kSymbolDown = 2371;
  static constexpr int kFirstSymbol = 2372;
  static constexpr int kSymbols = 20;

  explicit QelControlBars(platform::TDecoratedMDIFrame& frame);
  ~QelControlBars();
  QelControlBars(const QelControlBars&) = delete;
  QelControlBars& operator=(const QelControlBars&) = delete;

  /// The text of a button's hint in the status bar, by command id.
  void SetHintSource(std::function<std::string(int)> source) { hints_ = std::move(source); }
  /// Gives the keyboard focus back to the document after a choice from a box's list.
  void SetFocusReturn(std::function<void()> focusReturn) { focusReturn_ = std::move(focusReturn); }

  /// Builds or rebuilds the bars from the settings; `symbolsOnly` relabels the symbol bar
  /// alone. False when a bar cannot be made: the bars after it are not built.
  bool Build(bool symbolsOnly, const SymbolSet& symbols);
  /// Stores the symbol set index, each bar's place and which bars exist.
  void SaveLayout(int symbolIndex);
  /// Frees every bar, so that the next build makes them anew.
  void FreeAll();

  platform::THarbor& Harbor() { return *harbor_; }
  /// Null for a bar that does not exist.
  platform::TDockableControlBar* Bar(int bar) const;
  /// The font or size box of that id; null while its bar or button is absent.
  TComboBoxAsGadget* Box(int id) const;
  /// Button `n` of the symbol bar (0, 1 the arrows; 2 to 21 the symbols); null when none.
  const ControlGadget* SymbolGadget(int n) const;

 private:
  bool BuildBar(int bar, bool enabled, const SymbolSet& symbols, bool symbolsOnly);
  bool MakeBar(int bar, const BarPosition& position);
  void FreeBar(int bar);
  void ClearGadgets(int bar);
  void PassOnCommands(platform::TDockableControlBar& bar, int index);
  void BoxNotified(int id, bool typed);
  void BuildSymbols(platform::TDockableControlBar& bar, const SymbolSet& symbols);
  void BuildButtons(platform::TDockableControlBar& bar, int index);
  void AddButton(platform::TDockableControlBar& bar, int command);
  TComboBoxAsGadget* AddFontBox(platform::TDockableControlBar& bar, int id);
  TComboBoxAsGadget* AddSizeBox(platform::TDockableControlBar& bar);
  void PlaceBars(const int* order);
  BarPosition PositionOf(const platform::TDockableControlBar& bar) const;

  platform::TDecoratedMDIFrame& frame_;
  std::unique_ptr<platform::THarbor> harbor_;
  std::array<platform::TDockableControlBar*, kControlBars> bars_{};
  TComboBoxAsGadget* chineseBox_ = nullptr;
  TComboBoxAsGadget* englishBox_ = nullptr;
  TComboBoxAsGadget* sizeBox_ = nullptr;
  std::vector<std::unique_ptr<ControlGadget>> symbolGadgets_;
  DefaultTextFormat defaults_;
  std::function<std::string(int)> hints_;
  std::function<void()> focusReturn_;
};
