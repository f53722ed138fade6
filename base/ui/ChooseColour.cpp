// The colour runner and the custom colours it shares.
#include "base/ui/ChooseColour.h"

#include <array>

#include "base/Error.h"
#include "platform/MessageBox.h"
#include "platform/StateReset.h"
#include "platform/ui/TChooseColorDialog.h"

namespace {

std::array<platform::Colour, 16> StartColours() {
  std::array<platform::Colour, 16> colours{};
  colours[0] = platform::Rgb(1, 1, 1);
  for (std::uint32_t i = 1; i < colours.size(); ++i) colours[i] = 0x101010u * i;
  return colours;
}

std::array<platform::Colour, 16>& CustomColours() {
  static std::array<platform::Colour, 16> colours = StartColours();
  return colours;
}

[[maybe_unused]] const bool kChooseColourResetRegistered =
    platform::RegisterStateReset("custom colours", &ResetCustomColours);

}  // namespace

bool ChooseColour(platform::TWindow* parent, std::uint32_t& colour, const char* caption) {
  platform::TChooseColorDialog::TData data;
  data.Color = colour;
  data.CustColors = CustomColours();
  platform::TChooseColorDialog dialog(parent, data, caption);
  const int answer = dialog.Execute();
  CustomColours() = data.CustColors;
  if (answer < 0) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  if (answer != platform::IDOK) return false;
  colour = data.Color;
  return true;
}

void ResetCustomColours() { CustomColours() = StartColours(); }
