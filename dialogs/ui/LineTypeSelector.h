// Style, arrow heads, width and colour of a line.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/LineStyleValue.h"
#include "platform/ui/TDialog.h"

class ColourSwatches;
class LineComboBox;

class LineTypeSelector : public platform::TDialog {
 public:
  enum {
    IDD_LINE_TYPE = 234,
    IDC_END_ARROW = 500,
    IDC_START_ARROW = 501,
    IDC_COLOUR = 503,
    IDC_ARROW_GROUP = 511,
    IDC_STYLE = 512,
    IDC_CHOOSE = 513,
    IDC_WIDTH = 514,
    IDC_WIDTH_SPIN = 516,
  };
  /// The fixed swatches left to right: black, blue, green, cyan, red, magenta, yellow, white.
  static constexpr std::array<int, 8> kSwatchIds = {510, 509, 508, 507, 506, 502, 505, 504};

  LineTypeSelector(platform::TWindow* parent, const LineStyleParts& parts, int width, int colour);
  ~LineTypeSelector() override;

  /// The working values: those given, changed by the user; the width as OK read it.
  const LineStyleParts& GetParts() const { return parts; }
  int GetWidth() const { return width; }
  int GetColour() const { return static_cast<int>(colour); }

  void SetupWindow() override;
  void CmOk() override;

 private:
  LineStyleParts parts;
  int width;
  std::uint32_t colour;
  LineComboBox* styles;
  std::unique_ptr<ColourSwatches> swatches;
};

/// The style value split and joined as RunLinePantter does; true on OK with a width of 0 and
/// above, and then the width and the colour are written as well.
[[nodiscard]] bool RunLineTypeSelector(platform::TWindow* parent, int* value, int* width,
                                       int* colour);
