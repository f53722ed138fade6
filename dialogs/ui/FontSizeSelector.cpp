// The font size dialog and its runner. Set-up shows the given size as it is: it snaps to a
// preset's exact size only when the user picks or types one.
#include "dialogs/ui/FontSizeSelector.h"

#include "base/SpinStep.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/FontGrade.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"

// Lets one size be edited through a grade field, a centimetre field and a preset list. The
// handlers read their source, update size and rewrite the other field, holding rewriting so that
// the EN_CHANGE this raises starts no conversion back. The list drives the fields, but after
// set-up the fields do not move its selection. The runner executes the dialog and copies size out
// on OK.
FontSizeSelector::FontSizeSelector(platform::TWindow* parent, int size)
    : TDialog(parent, IDD_FONT_SIZE), size(size), presets(new ListBox(this, IDC_PRESETS)) {
  new EditBox(this, IDC_GRADE, 0);
  new EditBox(this, IDC_CENTIMETRES, 0);
  Responses.AddNotify(IDC_GRADE, platform::EN_CHANGE, [this](const platform::TMessage&) {
    if (!rewriting) ApplyGrade();
  });
  Responses.AddNotify(IDC_CENTIMETRES, platform::EN_CHANGE, [this](const platform::TMessage&) {
    if (!rewriting) ApplyCentimetres();
  });
  Responses.AddNotify(IDC_PRESETS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakePreset(); });
  // The preset is taken first, so that size is current when CmOk ends the dialog.
  Responses.AddNotify(IDC_PRESETS, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    TakePreset();
    CmOk();
  });
  AddOkCommand(IDC_OK, [this] { CmOk(); });
  AttachUpDown(*this, IDC_GRADE_SPIN, [this](int delta) { StepGrade(delta); });
  AttachUpDown(*this, IDC_CENTIMETRES_SPIN, [this](int delta) { StepCentimetres(delta); });
}

void FontSizeSelector::SetupWindow() {
  TDialog::SetupWindow();
  if (size < kMinimumFontSize) size = kMinimumFontSize;
  // The strings go in before the selection, which is an index into them. That index is negative
  // when the size's grade is no preset.
  for (int i = 0; i < kPresetGradeCount; ++i) presets->AddString(PresetGradeText(i));
  presets->SetSelIndex(PresetIndexOfGrade(GradeOfSize(size)));
  // Both fields are written from size under the guard; an unguarded write would convert the shown
  // text back and could round the given size.
  ShowCentimetres();
  ShowGrade();
  ResetUpDowns(*this, {IDC_GRADE_SPIN, IDC_CENTIMETRES_SPIN});
  CenterWindow(this);
}

void FontSizeSelector::ShowCentimetres() {
  const RewriteGuard guard(rewriting);
  SetDlgItemText(IDC_CENTIMETRES, HundredthsText(size).c_str());
}

// The matching preset's text when the size's grade is a preset grade, else the grade.
void FontSizeSelector::ShowGrade() {
  const RewriteGuard guard(rewriting);
  const int grade = GradeOfSize(size);
  const int preset = PresetIndexOfGrade(grade);
  SetDlgItemText(IDC_GRADE, preset >= 0 ? PresetGradeText(preset) : DecimalText(grade).c_str());
}

void FontSizeSelector::ApplyGrade() {
  size = SizeOfGrade(BoundGrade(ReadLeadingNumber(*this, IDC_GRADE)));
  ShowCentimetres();
}

void FontSizeSelector::ApplyCentimetres() {
  size = BoundFontSize(ReadHundredths(*this, IDC_CENTIMETRES, kHundredthsFieldChars));
  ShowGrade();
}

void FontSizeSelector::TakePreset() {
  const int index = presets->GetSelIndex();
  if (index < 0) return;
  {
    // Without the guard the new text would run ApplyGrade; the size comes from the preset's index
    // below, not from parsing its text.
    const RewriteGuard guard(rewriting);
    SetDlgItemText(IDC_GRADE, PresetGradeText(index));
  }
  size = SizeOfGrade(PresetGrade(index));
  ShowCentimetres();
}

void FontSizeSelector::StepGrade(int delta) {
  const std::int64_t grade =
      SpinStep(ReadLeadingNumber(*this, IDC_GRADE), delta, kMinimumGrade, kMaximumGrade);
  {
    const RewriteGuard guard(rewriting);
    SetDlgItemText(IDC_GRADE, DecimalText(grade).c_str());
  }
  ApplyGrade();
}

void FontSizeSelector::StepCentimetres(int delta) {
  // The step starts from the field's text and gets the size limits, so BoundFontSize is not
  // needed. Unlike in ApplyCentimetres, this field is rewritten too, as the user did not type the
  // new value.
  size = static_cast<int>(SpinStep(ReadHundredths(*this, IDC_CENTIMETRES, kHundredthsFieldChars),
                                   delta, kMinimumFontSize, kMaximumFontSize));
  ShowCentimetres();
  ShowGrade();
}

bool RunFontSizeSelector(platform::TWindow* parent, int* size) {
  FontSizeSelector dialog(parent, *size);
  if (dialog.Execute() != platform::IDOK) return false;
  *size = dialog.GetSize();
  return true;
}
