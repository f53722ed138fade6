// The style of a line and its arrow heads.
#pragma once

#include "dialogs/LineStyleValue.h"
#include "platform/ui/TDialog.h"

class LineComboBox;

class LinePantter : public platform::TDialog {
 public:
  enum {
    IDD_LINE_PANTTER = 233,
    IDC_END_ARROW = 500,
    IDC_START_ARROW = 501,
    IDC_ARROW_GROUP = 502,
    IDC_STYLE = 503,
  };

  LinePantter(platform::TWindow* parent, const LineStyleParts& parts);

  /// The working style and arrows: those given, changed by the user.
  const LineStyleParts& GetParts() const { return parts; }

  void SetupWindow() override;

 private:
  LineStyleParts parts;
  LineComboBox* styles;
};

/// The style value split into its style and arrow bits for the dialog and joined again after
/// it: on OK the dialog's choice, on Cancel the style and arrows it came with (bits above the
/// style byte are dropped either way). True on OK.
[[nodiscard]] bool RunLinePantter(platform::TWindow* parent, int* value);
