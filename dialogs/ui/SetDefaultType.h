// The defaults the editors give new content (dialog 259): the lines of table borders, table
// rulings and drawings, the text's font, size and colour, margins, spacing and indents,
// layout, switches and print marks, on nine tabs over a working copy of the record. Leaving a
// tab collects the controls into the copy; OK copies it to the caller.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/TDialog.h"
#include "text/DefaultTextFormat.h"

class ColorShower;
class ColourSwatches;
class ComboBox;
class FontSizeFields;
class LineComboBox;

class SetDefaultType : public platform::TDialog {
 public:
  enum {
    IDD_DEFAULT_TYPE = 259,
    IDC_TABS = 500,
    IDC_RESET = 501,
    IDC_CHOOSE_COLOUR = 502,
    IDC_FIRST_SWATCH = 503,  ///< the eight fixed swatches are 503 to 510
    IDC_LINE_WIDTH = 511,
    IDC_LINE_WIDTH_SPIN = 512,
    IDC_LINE_STYLE = 513,
    IDC_LINE_COLOUR = 514,
    IDC_CHINESE_FONT = 521,
    IDC_ENGLISH_FONT = 522,
    IDC_GRADE = 523,
    IDC_GRADE_SPIN = 524,
    IDC_CENTIMETRES = 525,
    IDC_CENTIMETRES_SPIN = 526,
    IDC_TEXT_COLOUR = 527,
    IDC_MARGIN_LEFT = 541,
    IDC_MARGIN_TOP = 543,
    IDC_MARGIN_RIGHT = 545,
    IDC_MARGIN_BOTTOM = 547,
    IDC_CHAR_SPACING = 560,
    IDC_LINE_SPACING = 562,
    IDC_PARAGRAPH_SPACING = 564,
    IDC_START_INDENT = 566,
    IDC_END_INDENT = 568,
    IDC_FIRST_INDENT = 570,
    IDC_DIRECTION = 590,  ///< the five layout lists are 590 to 594
    IDC_SHRINK = 600,     ///< the four switches are 600 to 603
    IDC_PAGE_NUMBER = 611,
    IDC_FILE_NAME_MARK = 612,
    IDC_COPY_MARK = 615,
    IDC_PRINT_ATTACHMENTS = 617,
    IDC_SEAM_SEAL = 618,
  };
  static constexpr int kTabCount = 9;
  static constexpr int kLineTabs = 3;
  static constexpr int kTextTab = 3;

  SetDefaultType(platform::TWindow* parent, const DefaultTextFormat& format);
  ~SetDefaultType() override;

  const DefaultTextFormat& GetFormat() const { return working; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void Show();
  void TabChanged();
  void Collect();
  void ShowTab(int tab);
  void ColourChosen();
  void Reset();
  bool Valid() const;

  DefaultTextFormat working;
  /// The tab whose controls were last shown; -1 before the first and after Reset.
  int currentTab = -1;
  std::uint32_t shownColour = 0;
  bool applying = false;
  LineComboBox* lineStyles;
  ComboBox* chineseFonts;
  ComboBox* englishFonts;
  ComboBox* grades;
  ComboBox* lists[8];
  ColorShower* textColour;
  std::unique_ptr<ColourSwatches> swatches;
  std::unique_ptr<FontSizeFields> sizeFields;
};

/// True on OK, with the record then holding the dialog's values.
[[nodiscard]] bool RunSetDefaultType(platform::TWindow* parent, DefaultTextFormat* format);
