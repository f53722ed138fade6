// The colour of a line or fill chosen in a dialog: a swatch showing the working colour, eight
// fixed swatches (black, blue, green, cyan, red, magenta, yellow, white) that a click takes
// the colour of, and a button that opens the colour chooser on the working colour.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace platform {
class TWindow;
}
class ColorShower;

class ColourSwatches {
 public:
  static constexpr std::array<std::uint32_t, 8> kFixedColours = {
      0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

  /// Makes the swatches of `dialog`: `workingId` shows `colour`, `fixedIds` are the fixed
  /// swatches left to right, `chooseId` the chooser's button. `colour` is the dialog's
  /// working colour, changed by every choice.
  ColourSwatches(platform::TWindow& dialog, int workingId, const std::array<int, 8>& fixedIds,
                 int chooseId, std::uint32_t& colour);

  /// Puts a new working colour on show, as when the colour's owner changes.
  void Show(std::uint32_t shown);
  /// Runs after every choice the user makes.
  void SetChanged(std::function<void()> then) { changed = std::move(then); }

 private:
  void Take(std::uint32_t chosen);
  void Choose();

  platform::TWindow& dialog;
  ColorShower* working;
  std::uint32_t& colour;
  std::function<void()> changed;
};
