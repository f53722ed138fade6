// The compression of the characters: tall or flat type and its percentage, typed, stepped
// or picked from the presets.
#pragma once

#include "platform/ui/TDialog.h"

class ListBox;

class FontPressRateSelector : public platform::TDialog {
 public:
  enum {
    IDD_PRESS_RATE = 237,
    IDC_TALL = 501,
    IDC_FLAT = 502,
    IDC_PERCENT = 503,
    IDC_PRESETS = 504,
    IDC_TYPE_GROUP = 505,
    IDC_PERCENT_SPIN = 506,
  };

  FontPressRateSelector(platform::TWindow* parent, int value);

  /// The value OK accepted: the percentage, plus 0x80 for flat type.
  int GetValue() const { return value; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  bool IsFlat() const;
  void ApplyPercent();
  void TakePreset();
  void ShowPercent();

  int value;
  int percent = 100;
  ListBox* presets;
  bool rewriting = false;
};

/// True on OK with a percentage from 1 to 100, and then the value is written.
[[nodiscard]] bool RunFontPressRateSelector(platform::TWindow* parent, int* value);
