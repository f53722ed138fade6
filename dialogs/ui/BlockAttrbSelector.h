// The block attributes of the selected characters (underlines, overline, strike-throughs,
// book-title mark, inverse, box) and their shading pattern and colour.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"

class ColorShower;
class PTNComboBox;

class BlockAttrbSelector : public platform::TDialog {
 public:
  enum {
    IDD_BLOCK_ATTRB = 249,
    IDC_SHADE_COLOUR = 501,
    IDC_SHADE_BUTTON = 510,
    IDC_SHADE_PATTERN = 511,
  };
  /// The check boxes of attribute bits 0x01 to 0x80, in bit order.
  static constexpr int kBitBoxes[] = {502, 509, 508, 506, 507, 505, 503, 504};

  BlockAttrbSelector(platform::TWindow* parent, int attributes, int pattern, int colour);

  /// The working values: those given, changed by the user.
  int GetAttributes() const { return attributes; }
  int GetPattern() const { return pattern; }
  int GetColour() const { return static_cast<int>(colour); }

  void SetupWindow() override;

 private:
  void ToggleBit(int bit, int id);
  void ChooseShade();

  int attributes;
  int pattern;
  std::uint32_t colour;
  PTNComboBox* patterns;
  ColorShower* swatch;
};

/// True on OK, and then the three values are written; on Cancel nothing is. A pattern of 16
/// or more selects no item and comes back unchanged unless the user picks one.
[[nodiscard]] bool RunBlockAttrbSelector(platform::TWindow* parent, int* attributes, int* pattern,
                                         int* colour);
