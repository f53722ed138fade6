// The fill of an area: its pattern, its mode (none, inverse, pattern) and its colour.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/TDialog.h"

class ColourSwatches;
class PTNComboBox;

class FillPatternSelector : public platform::TDialog {
 public:
  enum {
    IDD_FILL_PATTERN = 231,
    IDC_COLOUR = 501,
    IDC_CHOOSE = 510,
    IDC_NO_FILL = 511,
    IDC_INVERSE = 512,
    IDC_PATTERN_FILL = 513,
    IDC_MODE_GROUP = 517,
    IDC_PATTERN = 518,
  };
  /// The fixed swatches left to right: black, blue, green, cyan, red, magenta, yellow, white.
  static constexpr std::array<int, 8> kSwatchIds = {509, 508, 507, 506, 505, 504, 503, 502};

  FillPatternSelector(platform::TWindow* parent, int pattern, int mode, int colour,
                      bool inverseAllowed);
  ~FillPatternSelector() override;

  /// The working values: those given (any mode other than 1 and 2 read as 0), changed by
  /// the user.
  int GetPattern() const { return pattern; }
  int GetMode() const { return mode; }
  int GetColour() const { return static_cast<int>(colour); }

  void SetupWindow() override;

 private:
  void TakeMode();

  int pattern;
  int mode;
  std::uint32_t colour;
  bool inverseAllowed;
  int modeButton = 0;
  PTNComboBox* patterns;
  std::unique_ptr<ColourSwatches> swatches;
};

/// True on OK, and then the pattern, the mode and the colour are written.
[[nodiscard]] bool RunFillPatternSelector(platform::TWindow* parent, int* pattern, int* mode,
                                          int* colour, bool inverseAllowed);
