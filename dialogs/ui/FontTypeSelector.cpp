// The character format dialog and its runner.
#include "dialogs/ui/FontTypeSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/CharacterBits.h"
#include "dialogs/Compression.h"
#include "dialogs/FontGrade.h"
#include "dialogs/ui/FontTypeShower.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"
#include "render/FontTables.h"

namespace {

constexpr const char* kRotationEntries[] = {"0", "90", "180", "270"};

}  // namespace

FontTypeSelector::FontTypeSelector(platform::TWindow* parent, const Format& format)
    : TDialog(parent, IDD_FONT_TYPE),
      format(format),
      openedCompression(format.compression),
      chineseFonts(new ComboBox(this, IDC_CHINESE_FONTS, 0)),
      englishFonts(new ComboBox(this, IDC_ENGLISH_FONTS, 0)),
      grades(new ComboBox(this, IDC_GRADE, 0)),
      compressions(new ComboBox(this, IDC_COMPRESSION, 0)),
      rotations(new ComboBox(this, IDC_ROTATION, 0)),
      sample(new FontTypeShower(this, IDC_SAMPLE, format.chineseFont, format.englishFont,
                                format.size, format.style, format.rotation, format.compression)) {
  using platform::TMessage;
  auto* centimetres = new EditBox(this, IDC_CENTIMETRES, 0);
  // The field that gets the focus is the one Enter applies.
  for (platform::TWindow* field :
       {static_cast<platform::TWindow*>(grades), static_cast<platform::TWindow*>(centimetres),
        static_cast<platform::TWindow*>(rotations)}) {
    // The control's own handling of the focus (the edit's selection) goes on as before.
    auto own = field->Responses.FindMessage(platform::WM_SETFOCUS);
    field->Responses.AddMessage(platform::WM_SETFOCUS, [this, field, own](const TMessage& msg) {
      lastField = field->GetId();
      if (own) return own(msg);
      field->DefaultProcessing();
      return platform::TResult{0};
    });
  }
  Responses.AddNotify(IDC_CHINESE_FONTS, platform::CBN_SELCHANGE, [this](const TMessage&) {
    if (chineseFonts->GetSelIndex() < 0) return;
    this->format.chineseFont = chineseFonts->GetSelIndex();
    sample->SetChineseFont(this->format.chineseFont);
  });
  Responses.AddNotify(IDC_ENGLISH_FONTS, platform::CBN_SELCHANGE, [this](const TMessage&) {
    if (englishFonts->GetSelIndex() < 0) return;
    this->format.englishFont = englishFonts->GetSelIndex();
    sample->SetEnglishFont(this->format.englishFont);
  });
  Responses.AddNotify(IDC_GRADE, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { TakeGradePreset(); });
  Responses.AddNotify(IDC_GRADE, platform::CBN_EDITCHANGE, [this](const TMessage&) {
    lastField = IDC_GRADE;
    if (!applying) ApplyGrade();
  });
  Responses.AddNotify(IDC_CENTIMETRES, platform::EN_CHANGE, [this](const TMessage&) {
    if (applying) return;
    lastField = IDC_CENTIMETRES;
    ApplyCentimetres();
  });
  Responses.AddNotify(IDC_COMPRESSION, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { TakeCompression(); });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { TakeRotationEntry(); });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_EDITCHANGE,
                      [this](const TMessage&) { ApplyRotation(); });
  Responses.AddCommand(IDC_ITALIC, [this] {
    this->format.style =
        SetItalic(this->format.style, IsDlgButtonChecked(IDC_ITALIC) == platform::BF_CHECKED);
    UpdateSample();
  });
  Responses.AddCommand(IDC_BOLD, [this] {
    this->format.rotation =
        SetBold(this->format.rotation, IsDlgButtonChecked(IDC_BOLD) == platform::BF_CHECKED);
    UpdateSample();
  });
  Responses.AddCommand(IDC_OK, [this] { TDialog::CmOk(); });
  AttachUpDown(*this, IDC_GRADE_SPIN, [this](int delta) { StepGrade(delta); });
  AttachUpDown(*this, IDC_CENTIMETRES_SPIN, [this](int delta) { StepCentimetres(delta); });
  AttachUpDown(*this, IDC_ROTATION_SPIN, [this](int delta) { StepRotation(delta); });
}

void FontTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  const RewriteGuard guard(applying);
  for (int i = 0; i < GetChineseFontCount(); ++i) chineseFonts->AddString(GetChineseFontName(i));
  for (int i = 0; i < GetFontCount(); ++i) englishFonts->AddString(GetFontName(i));
  // A font index beyond its table selects nothing (the box refuses the index).
  chineseFonts->SetSelIndex(format.chineseFont);
  englishFonts->SetSelIndex(format.englishFont);

  const int entry = CompressionFormatEntry(format.compression);
  if (entry == 0) format.compression = kUncompressed;
  for (int i = 0; i <= kCustomCompressionEntry; ++i)
    compressions->AddString(CompressionEntryText(i));
  compressions->SetSelIndex(entry);

  if (format.size < kMinimumFontSize) format.size = kMinimumFontSize;
  for (int i = 0; i < kPresetGradeCount; ++i) grades->AddString(PresetGradeText(i));
  const int grade = GradeOfSize(format.size);
  const int preset = PresetIndexOfGrade(grade);
  if (preset >= 0) {
    grades->SetSelIndex(preset);
  } else {
    SetDlgItemText(IDC_GRADE, DecimalText(grade).c_str());
  }
  ShowCentimetres();

  if (IsItalic(format.style)) CheckDlgButton(IDC_ITALIC, platform::BF_CHECKED);
  if (IsBold(format.rotation)) CheckDlgButton(IDC_BOLD, platform::BF_CHECKED);
  for (const char* entryText : kRotationEntries) rotations->AddString(entryText);
  SetDlgItemText(IDC_ROTATION, DecimalText(RotationOf(format.rotation)).c_str());
  ResetUpDowns(*this, {IDC_GRADE_SPIN, IDC_CENTIMETRES_SPIN, IDC_ROTATION_SPIN});
  UpdateSample();
  CenterWindow(this);
}

void FontTypeSelector::CmOk() {
  if (lastField == IDC_GRADE) ApplyGrade();
  if (lastField == IDC_CENTIMETRES) ApplyCentimetres();
}

void FontTypeSelector::SetFieldText(int id, const char* text) {
  const RewriteGuard guard(applying);
  SetDlgItemText(id, text);
}

void FontTypeSelector::ShowCentimetres() {
  SetFieldText(IDC_CENTIMETRES, HundredthsText(format.size).c_str());
}

void FontTypeSelector::ApplyGrade() {
  const RewriteGuard guard(applying);
  format.size = SizeOfGrade(BoundGrade(ReadLeadingNumber(*this, IDC_GRADE)));
  ShowCentimetres();
  UpdateSample();
}

// The preset of the size's grade is selected; another grade is shown with a blank after it.
void FontTypeSelector::ApplyCentimetres() {
  const RewriteGuard guard(applying);
  format.size = BoundFontSize(ReadHundredths(*this, IDC_CENTIMETRES, kHundredthsFieldChars));
  const int grade = GradeOfSize(format.size);
  const int preset = PresetIndexOfGrade(grade);
  if (preset >= 0) {
    grades->SetSelIndex(preset);
  } else {
    SetDlgItemText(IDC_GRADE, (DecimalText(grade) + " ").c_str());
  }
  UpdateSample();
}

void FontTypeSelector::ApplyRotation() {
  format.rotation = RotateWord(format.rotation, ReadLeadingNumber(*this, IDC_ROTATION));
  UpdateSample();
}

void FontTypeSelector::TakeGradePreset() {
  const int preset = grades->GetSelIndex();
  if (preset < 0) return;
  format.size = SizeOfGrade(PresetGrade(preset));
  ShowCentimetres();
  UpdateSample();
}

void FontTypeSelector::TakeCompression() {
  const int entry = compressions->GetSelIndex();
  if (entry < 0) return;
  format.compression = CompressionOfEntry(entry, openedCompression);
  UpdateSample();
}

void FontTypeSelector::TakeRotationEntry() {
  const int entry = rotations->GetSelIndex();
  if (entry < 0) return;
  format.rotation = RotateWord(format.rotation, 90L * entry);
  UpdateSample();
}

void FontTypeSelector::StepGrade(int delta) {
  const std::int64_t grade =
      SpinStep(ReadLeadingNumber(*this, IDC_GRADE), delta, kMinimumGrade, kMaximumGrade);
  SetFieldText(IDC_GRADE, DecimalText(grade).c_str());
  lastField = IDC_GRADE;
  ApplyGrade();
}

void FontTypeSelector::StepCentimetres(int delta) {
  const std::int64_t size = SpinStep(ReadHundredths(*this, IDC_CENTIMETRES, kHundredthsFieldChars),
                                     delta, kMinimumFontSize, kMaximumFontSize);
  SetFieldText(IDC_CENTIMETRES, HundredthsText(static_cast<std::int32_t>(size)).c_str());
  lastField = IDC_CENTIMETRES;
  ApplyCentimetres();
}

// The field may show a number outside 0 to 359 while the rotation is within.
void FontTypeSelector::StepRotation(int delta) {
  const long degrees = ReadLeadingNumber(*this, IDC_ROTATION) - delta;
  SetFieldText(IDC_ROTATION, DecimalText(degrees).c_str());
  ApplyRotation();
}

void FontTypeSelector::UpdateSample() {
  sample->SetFormat(format.size, format.style, format.rotation, format.compression);
}

bool RunFontTypeSelector(platform::TWindow* parent, int* chineseFont, int* englishFont, int* size,
                         int* compression, int* style, int* rotation) {
  FontTypeSelector dialog(parent,
                          {*chineseFont, *englishFont, *size, *compression, *style, *rotation});
  if (dialog.Execute() != platform::IDOK) return false;
  const FontTypeSelector::Format& chosen = dialog.GetFormat();
  *chineseFont = chosen.chineseFont;
  *englishFont = chosen.englishFont;
  *size = chosen.size;
  *compression = chosen.compression;
  *style = chosen.style;
  *rotation = chosen.rotation;
  return true;
}
