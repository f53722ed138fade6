// The field style templates of the user (dialog 256): add, delete and edit the named layout
// and font defaults of fields, on four tabs. The dialog works on the runner's list at once;
// only OK has the runner save it, sorted by name.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/TDialog.h"

class ComboBox;
class DefaultFrameStyle;
class DefaultFrameStyleList;
class FontSizeFields;
class FrameText;

class SetStylesType : public platform::TDialog {
 public:
  enum {
    IDD_STYLES_TYPE = 256,
    IDC_DIRECTION = 501,
    IDC_TURN_ENGLISH = 504,
    IDC_WIDOW_CONTROL = 507,
    IDC_AVOID_EDGE_PUNCT = 508,
    IDC_ONE_LINE = 509,
    IDC_SHRINK_TO_FIT = 510,
    IDC_SMALL_ALIGN = 511,
    IDC_ENGLISH_BREAK = 512,
    IDC_LINE_ALIGN = 513,
    IDC_PLACEMENT = 514,
    IDC_NOT_PRINTED = 515,
    IDC_DIGIT_ALIGN = 516,
    IDC_TEMPLATES = 523,
    IDC_ADD = 524,
    IDC_DELETE = 526,
    IDC_TABS = 528,
    IDC_CHINESE_FONTS = 529,
    IDC_ENGLISH_FONTS = 530,
    IDC_SCALE = 531,
    IDC_GRADE = 532,
    IDC_GRADE_SPIN = 533,
    IDC_CENTIMETRES = 534,
    IDC_CENTIMETRES_SPIN = 535,
    IDC_ROTATION = 536,
    IDC_ROTATION_SPIN = 537,
    IDC_ITALIC = 538,
    IDC_BOLD = 539,
    IDC_CHAR_SPACING = 540,
    IDC_LINE_SPACING = 541,
    IDC_PARAGRAPH_SPACING = 542,
    IDC_CHAR_SPACING_SPIN = 543,
    IDC_LINE_SPACING_SPIN = 544,
    IDC_PARAGRAPH_SPACING_SPIN = 545,
    IDC_START_INDENT = 546,
    IDC_START_INDENT_SPIN = 547,
    IDC_END_INDENT = 548,
    IDC_END_INDENT_SPIN = 549,
    IDC_FIRST_INDENT = 550,
    IDC_FIRST_INDENT_SPIN = 551,
  };
  static constexpr int kTabCount = 4;
  /// Bytes of a template name, its zero included.
  static constexpr int kNameSize = 80;

  /// The values on show for the current template.
  struct Working {
    int layout[5] = {};  ///< direction, placement, line alignment, English break, small alignment
    int switches = 0;    ///< bits 0-4, 7 and 8 as the switch boxes
    int chineseFont = 0, englishFont = 0, size = 0, scale = 100, style = 0, rotation = 0;
  };

  SetStylesType(platform::TWindow* parent, DefaultFrameStyleList& styles);
  ~SetStylesType() override;

  void SetupWindow() override;
  void CmOk() override;

  /// The index of the current template; -1 when there is none.
  int GetCurrent() const { return currentIndex; }

 private:
  void Load(int index);
  void Read(const FrameText& text);
  void Store();
  void Show();
  void ShowTab(int tab);
  void Refill();
  void SelectionChanged();
  void Add();
  void Delete();
  void ToggleSwitch(int bit, int id);
  void StepRotation(int delta);
  void SetFieldText(int id, const char* text);

  DefaultFrameStyleList& styles;
  DefaultFrameStyle* current = nullptr;
  int currentIndex = -1;
  Working working;
  /// The scale of the current template when it was loaded: what the custom entry keeps.
  int loadedScale = 100;
  ComboBox* layouts[5];
  ComboBox* chineseFonts;
  ComboBox* englishFonts;
  ComboBox* grades;
  ComboBox* scales;
  ComboBox* rotations;
  std::unique_ptr<FontSizeFields> sizeFields;
  bool applying = false;
};

/// Loads the user's templates, runs the dialog and on OK saves them sorted by name; load and
/// save errors are shown.
void RunSetStylesType(platform::TWindow* parent, const char* systemDirectory, int userIndex);

/// Orders the templates by name in the system's comparison, equal names in their order.
void SortStylesByName(DefaultFrameStyleList& styles);
