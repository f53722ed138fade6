// The outer border style of a table: single, equal double, thick outside or thick inside.
#pragma once

#include "platform/ui/TDialog.h"

class BorderTypeSelector : public platform::TDialog {
 public:
  enum {
    IDD_BORDER_TYPE = 224,
    IDC_STYLE_GROUP = 502,
    IDC_SINGLE = 504,
    IDC_EQUAL_DOUBLE = 506,
    IDC_THICK_INSIDE = 509,
    IDC_THICK_OUTSIDE = 510,
  };

  BorderTypeSelector(platform::TWindow* parent, int style);

  /// The style chosen: the one given until a radio button is turned on.
  int GetStyle() const { return style; }

  void SetupWindow() override;

 private:
  void TakeChoice();

  int style;
  int chosenButton = 0;
};

/// True on OK, and then the chosen style is written; Cancel leaves the caller's value as it
/// was, whatever was clicked. A style no button stands for comes back unchanged unless one is
/// turned on.
[[nodiscard]] bool RunBorderTypeSelector(platform::TWindow* parent, int* style);
