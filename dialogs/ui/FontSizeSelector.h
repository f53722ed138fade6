// The character size, typed in grades or centimetres or picked from the preset sizes.
#pragma once

#include "platform/ui/TDialog.h"

class ListBox;

class FontSizeSelector : public platform::TDialog {
 public:
  enum {
    IDD_FONT_SIZE = 226,
    IDC_OK = 500,
    IDC_CENTIMETRES_SPIN = 501,
    IDC_GRADE_SPIN = 502,
    IDC_PRESETS = 503,
    IDC_CENTIMETRES = 504,
    IDC_GRADE = 505,
  };

  FontSizeSelector(platform::TWindow* parent, int size);

  /// The working size in 0.1 mm: the one given (at least 15) until the user changes it.
  int GetSize() const { return size; }

  void SetupWindow() override;

 private:
  void ApplyGrade();
  void ApplyCentimetres();
  void TakePreset();
  void StepGrade(int delta);
  void StepCentimetres(int delta);
  void ShowCentimetres();
  void ShowGrade();

  int size;
  ListBox* presets;
  bool rewriting = false;
};

/// True on OK, and then the size is written. An untouched dialog returns the size it was
/// given (below 15 raised to 15).
[[nodiscard]] bool RunFontSizeSelector(platform::TWindow* parent, int* size);
