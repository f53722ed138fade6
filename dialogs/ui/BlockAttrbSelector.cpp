// The block attribute dialog and its runner.
#include "dialogs/ui/BlockAttrbSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseColour.h"
#include "base/ui/ColorShower.h"
#include "dialogs/ui/PTNComboBox.h"

// Edits working copies of the attribute bits, pattern and colour, which RunBlockAttrbSelector
// writes to the caller only after OK. Check boxes go through ToggleBit, the pattern list through
// its selection notification and the colour button through ChooseShade. Position in kBitBoxes is
// the bit number throughout, so its order must match the bits.
BlockAttrbSelector::BlockAttrbSelector(platform::TWindow* parent, int attributes, int pattern,
                                       int colour)
    : TDialog(parent, IDD_BLOCK_ATTRB),
      attributes(attributes),
      pattern(pattern),
      colour(static_cast<std::uint32_t>(colour)),
      patterns(new PTNComboBox(this, IDC_SHADE_PATTERN, pattern, 0)),
      swatch(new ColorShower(this, IDC_SHADE_COLOUR, static_cast<std::uint32_t>(colour))) {
  for (int bit = 0; bit < 8; ++bit) {
    const int id = kBitBoxes[bit];
    // Captured by value, because both loop variables are gone by the time a box is clicked.
    Responses.AddCommand(id, [this, bit, id] { ToggleBit(bit, id); });
  }
  Responses.AddNotify(IDC_SHADE_PATTERN, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) {
                        // A negative index means no selection, and the pattern held so far is
                        // kept.
                        if (patterns->GetSelIndex() >= 0) this->pattern = patterns->GetSelIndex();
                      });
  Responses.AddCommand(IDC_SHADE_BUTTON, [this] { ChooseShade(); });
}

void BlockAttrbSelector::SetupWindow() {
  TDialog::SetupWindow();
  patterns->FillPatterns();
  swatch->SetColor(colour);
  for (int bit = 0; bit < 8; ++bit) {
    // Attributes 0x05 has bits 0 and 2 set and checks boxes 502 and 508.
    if (attributes & (1 << bit)) CheckDlgButton(kBitBoxes[bit], platform::BF_CHECKED);
  }
  CenterWindow(this);
}

void BlockAttrbSelector::ToggleBit(int bit, int id) {
  // Flips one bit, so 0x05 with bit 2 becomes 0x01; the box is then set from the bit, which keeps
  // the two in step.
  attributes ^= 1 << bit;
  CheckDlgButton(id,
                 (attributes & (1 << bit)) != 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void BlockAttrbSelector::ChooseShade() {
  std::uint32_t chosen = colour;
  if (ChooseColour(this, chosen)) colour = chosen;
  swatch->SetColor(colour);
}

bool RunBlockAttrbSelector(platform::TWindow* parent, int* attributes, int* pattern, int* colour) {
  BlockAttrbSelector dialog(parent, *attributes, *pattern, *colour);
  if (dialog.Execute() != platform::IDOK) return false;
  *attributes = dialog.GetAttributes();
  *pattern = dialog.GetPattern();
  *colour = dialog.GetColour();
  return true;
}
