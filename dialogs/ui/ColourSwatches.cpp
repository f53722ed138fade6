// The colour swatches: a click on a fixed swatch takes its colour.
#include "dialogs/ui/ColourSwatches.h"

#include "base/ui/ChooseColour.h"
#include "base/ui/ColorShower.h"
#include "platform/ui/TWindow.h"

ColourSwatches::ColourSwatches(platform::TWindow& dialog, int workingId,
                               const std::array<int, 8>& fixedIds, int chooseId,
                               std::uint32_t& colour)
    : dialog(dialog), working(new ColorShower(&dialog, workingId, colour)), colour(colour) {
  for (std::size_t i = 0; i < fixedIds.size(); ++i) {
    auto* swatch = new ColorShower(&dialog, fixedIds[i], kFixedColours[i]);
    const std::uint32_t fixed = kFixedColours[i];
    swatch->Responses.AddMessage(platform::WM_LBUTTONDOWN,
                                 [this, fixed](const platform::TMessage&) { Take(fixed); });
  }
  dialog.Responses.AddCommand(static_cast<unsigned>(chooseId), [this] { Choose(); });
}

void ColourSwatches::Show(std::uint32_t shown) {
  colour = shown;
  working->SetColor(colour);
}

void ColourSwatches::Take(std::uint32_t chosen) {
  colour = chosen;
  working->SetColor(colour);
  if (changed) changed();
}

// The chooser opens on the working colour without a caption; Cancel leaves the colour.
void ColourSwatches::Choose() {
  std::uint32_t chosen = colour;
  if (ChooseColour(&dialog, chosen)) colour = chosen;
  working->SetColor(colour);
  if (changed) changed();
}
