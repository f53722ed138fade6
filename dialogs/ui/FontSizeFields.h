// The two linked size fields of the font dialogs: the grade (a list of preset grades that
// also takes a typed grade) and the size in centimetres, each with an up-down. A change of
// either converts into the other; the field that last had the focus is the one a pending
// conversion (Enter) applies.
#pragma once

#include <functional>

namespace platform {
class TDialog;
class TWindow;
}  // namespace platform
class ComboBox;

class FontSizeFields {
 public:
  struct Ids {
    int grade, gradeSpin, centimetres, centimetresSpin;
  };

  /// Registers the fields' notifications and steps on the dialog. `size` (hundredths of a
  /// centimetre) and `busy` are the owner's: the size the fields edit and the flag that its
  /// own rewrites hold, so that they convert nothing. `changed` runs after each change.
  FontSizeFields(platform::TDialog& dialog, ComboBox& grades, const Ids& ids, int& size, bool& busy,
                 std::function<void()> changed);

  /// A field whose focus makes it the source of the next conversion: the size fields, and
  /// others (then neither size field is).
  void TrackFocus(platform::TWindow& field);
  /// Adds the preset grades to the list.
  void Fill();
  /// Shows the size, raised to the least size first, in both fields.
  void Show();
  /// Converts from the field last focused, when it is a size field.
  void ApplyPending();

 private:
  void ApplyGrade();
  void ApplyCentimetres();
  void TakePreset();
  void StepGrade(int delta);
  void StepCentimetres(int delta);
  void ShowCentimetres();
  void SetFieldText(int id, const char* text);

  platform::TDialog& dialog;
  ComboBox& grades;
  Ids ids;
  int& size;
  bool& busy;
  std::function<void()> changed;
  int lastField = 0;
};
