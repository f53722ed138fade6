// The fill dialog and its runner.
#include "dialogs/ui/FillPatternSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/GroupBox.h"
#include "dialogs/ui/ColourSwatches.h"
#include "dialogs/ui/PTNComboBox.h"

// Edits a fill's pattern, mode and colour in members that reach the caller only after OK. The
// swatches hold a reference to the colour member and change it directly, while pattern and mode
// arrive through control notifications. Radio button ids and modes convert into each other by
// their distance from IDC_NO_FILL.
FillPatternSelector::FillPatternSelector(platform::TWindow* parent, int pattern, int mode,
                                         int colour, bool inverseAllowed)
    : TDialog(parent, IDD_FILL_PATTERN),
      pattern(pattern),
      mode(mode == 1 || mode == 2 ? mode : 0),
      colour(static_cast<std::uint32_t>(colour)),
      inverseAllowed(inverseAllowed),
      patterns(new PTNComboBox(this, IDC_PATTERN, pattern, 0)),
      swatches(std::make_unique<ColourSwatches>(*this, IDC_COLOUR, kSwatchIds, IDC_CHOOSE,
                                                this->colour)) {
  new GroupBox(this, IDC_MODE_GROUP, &modeButton);
  for (const int id : {IDC_NO_FILL, IDC_INVERSE, IDC_PATTERN_FILL}) {
    Responses.AddCommand(id, [this] { TakeMode(); });
  }
  Responses.AddNotify(IDC_PATTERN, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    // With nothing selected the index is negative and the given pattern stays.
    if (patterns->GetSelIndex() >= 0) this->pattern = patterns->GetSelIndex();
  });
}

// Defined here, where ColourSwatches is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
FillPatternSelector::~FillPatternSelector() = default;

void FillPatternSelector::SetupWindow() {
  TDialog::SetupWindow();
  patterns->FillPatterns();
  // The group box hears only of the user's radio buttons, so the mode turned on here is
  // taken as well.
  modeButton = IDC_NO_FILL + mode;
  // Mode 2 gives 511 + 2 = 513, the pattern button, and TakeMode turns 513 back into 2.
  CheckRadioButton(IDC_NO_FILL, IDC_PATTERN_FILL, modeButton);
  TakeMode();
  if (!inverseAllowed) GetDlgItem(IDC_INVERSE)->EnableWindow(false);
  CenterWindow(this);
}

void FillPatternSelector::TakeMode() {
  // Relies on the three ids being consecutive and in mode order. Any other value, such as the
  // initial 0, leaves the mode alone.
  if (modeButton >= IDC_NO_FILL && modeButton <= IDC_PATTERN_FILL) mode = modeButton - IDC_NO_FILL;
}

bool RunFillPatternSelector(platform::TWindow* parent, int* pattern, int* mode, int* colour,
                            bool inverseAllowed) {
  FillPatternSelector dialog(parent, *pattern, *mode, *colour, inverseAllowed);
  if (dialog.Execute() != platform::IDOK) return false;
  *pattern = dialog.GetPattern();
  *mode = dialog.GetMode();
  *colour = dialog.GetColour();
  return true;
}
