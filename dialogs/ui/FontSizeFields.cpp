// The linked grade and centimetre fields.
#include "dialogs/ui/FontSizeFields.h"

#include <string>

#include "base/ui/ComboBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/FontGrade.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"
#include "platform/ui/TDialog.h"

// Keeps one size in step between two fields: a change in either is converted, stored in the
// owner's size, written to the other field and reported through changed. Writing a field can raise
// its own change notification, so rewrites hold the owner's busy flag and the handlers then
// convert nothing. lastField remembers the field typed in, stepped or focused, and ApplyPending
// converts from that one. The handlers capture this, so the object must live as long as the dialog
// can send notifications. Fill has to run before Show, which selects list entries by index.
FontSizeFields::FontSizeFields(platform::TDialog& dialog, ComboBox& grades, const Ids& ids,
                               int& size, bool& busy, std::function<void()> changed)
    : dialog(dialog),
      grades(grades),
      ids(ids),
      size(size),
      busy(busy),
      changed(std::move(changed)) {
  using platform::TMessage;
  // TakePreset goes by the selected index, because at CBN_SELCHANGE the edit part still holds the
  // old text.
  dialog.Responses.AddNotify(ids.grade, platform::CBN_SELCHANGE,
                             [this](const TMessage&) { TakePreset(); });
  dialog.Responses.AddNotify(ids.grade, platform::CBN_EDITCHANGE, [this](const TMessage&) {
    lastField = this->ids.grade;
    if (!this->busy) ApplyGrade();
  });
  dialog.Responses.AddNotify(ids.centimetres, platform::EN_CHANGE, [this](const TMessage&) {
    // Returning before lastField is set keeps a rewrite of this field from making it the source of
    // the next ApplyPending.
    if (this->busy) return;
    lastField = this->ids.centimetres;
    ApplyCentimetres();
  });
  AttachUpDown(dialog, ids.gradeSpin, [this](int delta) { StepGrade(delta); });
  AttachUpDown(dialog, ids.centimetresSpin, [this](int delta) { StepCentimetres(delta); });
}

void FontSizeFields::TrackFocus(platform::TWindow& field) {
  // The control's own handling of the focus (the edit's selection) goes on as before.
  auto own = field.Responses.FindMessage(platform::WM_SETFOCUS);
  // This handler takes the place of the one found above, so that one is kept in the lambda and
  // called from it. The field is captured by reference and must outlive the handler.
  field.Responses.AddMessage(platform::WM_SETFOCUS,
                             [this, &field, own](const platform::TMessage& msg) {
                               lastField = field.GetId();
                               if (own) return own(msg);
                               field.DefaultProcessing();
                               return platform::TResult{0};
                             });
}

void FontSizeFields::Fill() {
  for (int i = 0; i < kPresetGradeCount; ++i) grades.AddString(PresetGradeText(i));
}

void FontSizeFields::Show() {
  const RewriteGuard guard(busy);
  if (size < kMinimumFontSize) size = kMinimumFontSize;
  const int grade = GradeOfSize(size);
  const int preset = PresetIndexOfGrade(grade);
  if (preset >= 0) {
    grades.SetSelIndex(preset);
  } else {
    dialog.SetDlgItemText(ids.grade, DecimalText(grade).c_str());
  }
  ShowCentimetres();
}

void FontSizeFields::ApplyPending() {
  // lastField starts at 0 and may hold the id of another tracked control; then neither line
  // converts.
  if (lastField == ids.grade) ApplyGrade();
  if (lastField == ids.centimetres) ApplyCentimetres();
}

void FontSizeFields::SetFieldText(int id, const char* text) {
  const RewriteGuard guard(busy);
  dialog.SetDlgItemText(id, text);
}

void FontSizeFields::ShowCentimetres() {
  SetFieldText(ids.centimetres, HundredthsText(size).c_str());
}

void FontSizeFields::ApplyGrade() {
  const RewriteGuard guard(busy);
  // The grade field is left as typed, so that a half-typed number is not disturbed; only the
  // centimetres are rewritten.
  size = SizeOfGrade(BoundGrade(ReadLeadingNumber(dialog, ids.grade)));
  ShowCentimetres();
  changed();
}

// The preset of the size's grade is selected; another grade is shown with a blank after it.
void FontSizeFields::ApplyCentimetres() {
  const RewriteGuard guard(busy);
  size = BoundFontSize(ReadHundredths(dialog, ids.centimetres, kHundredthsFieldChars));
  const int grade = GradeOfSize(size);
  const int preset = PresetIndexOfGrade(grade);
  if (preset >= 0) {
    grades.SetSelIndex(preset);
  } else {
    dialog.SetDlgItemText(ids.grade, (DecimalText(grade) + " ").c_str());
  }
  changed();
}

void FontSizeFields::TakePreset() {
  const int preset = grades.GetSelIndex();
  if (preset < 0) return;
  size = SizeOfGrade(PresetGrade(preset));
  ShowCentimetres();
  changed();
}

void FontSizeFields::StepGrade(int delta) {
  const std::int64_t grade =
      SpinStep(ReadLeadingNumber(dialog, ids.grade), delta, kMinimumGrade, kMaximumGrade);
  // The guarded write converts nothing by itself, so ApplyGrade is called explicitly below.
  SetFieldText(ids.grade, DecimalText(grade).c_str());
  lastField = ids.grade;
  ApplyGrade();
}

void FontSizeFields::StepCentimetres(int delta) {
  const std::int64_t stepped =
      SpinStep(ReadHundredths(dialog, ids.centimetres, kHundredthsFieldChars), delta,
               kMinimumFontSize, kMaximumFontSize);
  SetFieldText(ids.centimetres, HundredthsText(static_cast<std::int32_t>(stepped)).c_str());
  lastField = ids.centimetres;
  ApplyCentimetres();
}
