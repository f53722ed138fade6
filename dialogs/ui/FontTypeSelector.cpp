// The character format dialog and its runner.
#include "dialogs/ui/FontTypeSelector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ValueEdit.h"
#include "dialogs/CharacterBits.h"
#include "dialogs/Compression.h"
#include "dialogs/FontGrade.h"
#include "dialogs/ui/FontSizeFields.h"
#include "dialogs/ui/FontTypeShower.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"
#include "render/FontTables.h"

namespace {

// Edits a working copy of the format and mirrors each change in the sample control. The two size
// fields are left to FontSizeFields, which writes straight into format.size and reports back
// through UpdateSample; fonts, compression, rotation and the two check boxes have handlers here.
// Set-up fills the lists before it selects in them, and may adjust the size and compression it was
// given. The runner copies the working values out only when the dialog ends with OK.
constexpr const char* kRotationEntries[] = {"0", "90", "180", "270"};

}  // namespace

// The members are initialised in the order of their declaration, so format and applying are ready
// before anything refers to them. The sample starts with the given values; SetupWindow passes on
// those it adjusts.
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
  // this->format.size is the member; plain format would name the parameter, which may be a
  // temporary that is gone once the constructor returns, while FontSizeFields keeps a reference.
  sizeFields = std::make_unique<FontSizeFields>(
      *this, *grades,
      FontSizeFields::Ids{IDC_GRADE, IDC_GRADE_SPIN, IDC_CENTIMETRES, IDC_CENTIMETRES_SPIN},
      this->format.size, applying, [this] { UpdateSample(); });
  // The field that gets the focus is the one Enter applies.
  sizeFields->TrackFocus(*grades);
  sizeFields->TrackFocus(*centimetres);
  // Rotation is tracked although it is no size field: its focus replaces the remembered one, so
  // that Enter no longer converts a size.
  sizeFields->TrackFocus(*rotations);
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
  Responses.AddNotify(IDC_COMPRESSION, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { TakeCompression(); });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_SELCHANGE,
                      [this](const TMessage&) { TakeRotationEntry(); });
  Responses.AddNotify(IDC_ROTATION, platform::CBN_EDITCHANGE,
                      [this](const TMessage&) { ApplyRotation(); });
  // Italic is kept in the style word but bold in the rotation word, so the two boxes change
  // different members.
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
  // The base method is named explicitly because the CmOk override only applies a pending size;
  // calling the override here would leave the dialog open.
  AddOkCommand(IDC_OK, [this] { TDialog::CmOk(); });
  AttachUpDown(*this, IDC_ROTATION_SPIN, [this](int delta) { StepRotation(delta); });
}

// Defined here, where FontSizeFields is a complete type, as the unique_ptr needs that to delete
// it.
FontTypeSelector::~FontTypeSelector() = default;

void FontTypeSelector::SetupWindow() {
  TDialog::SetupWindow();
  // Held for the whole set-up, so that filling and selecting do not start a conversion in the size
  // fields.
  const RewriteGuard guard(applying);
  for (int i = 0; i < GetChineseFontCount(); ++i) chineseFonts->AddString(GetChineseFontName(i));
  for (int i = 0; i < GetFontCount(); ++i) englishFonts->AddString(GetFontName(i));
  // A font index beyond its table selects nothing (the box refuses the index).
  chineseFonts->SetSelIndex(format.chineseFont);
  englishFonts->SetSelIndex(format.englishFont);

  const int entry = CompressionFormatEntry(format.compression);
  // A compression that maps to entry 0 is normalised, so OK can return a different value from the
  // one given even when the list was not touched. openedCompression still holds the original.
  if (entry == 0) format.compression = kUncompressed;
  for (int i = 0; i <= kCustomCompressionEntry; ++i)
    compressions->AddString(CompressionEntryText(i));
  compressions->SetSelIndex(entry);

  sizeFields->Fill();
  sizeFields->Show();

  if (IsItalic(format.style)) CheckDlgButton(IDC_ITALIC, platform::BF_CHECKED);
  if (IsBold(format.rotation)) CheckDlgButton(IDC_BOLD, platform::BF_CHECKED);
  for (const char* entryText : kRotationEntries) rotations->AddString(entryText);
  // Written as text, not selected, because the rotation can be an angle such as 45 that has no
  // entry in the list.
  SetDlgItemText(IDC_ROTATION, DecimalText(RotationOf(format.rotation)).c_str());
  ResetUpDowns(*this, {IDC_GRADE_SPIN, IDC_CENTIMETRES_SPIN, IDC_ROTATION_SPIN});
  // Comes after the adjustments above, so that the sample shows the values OK would return.
  UpdateSample();
  CenterWindow(this);
}

void FontTypeSelector::CmOk() { sizeFields->ApplyPending(); }

void FontTypeSelector::SetFieldText(int id, const char* text) {
  const RewriteGuard guard(applying);
  SetDlgItemText(id, text);
}

void FontTypeSelector::ApplyRotation() {
  // The old word goes in along with the degrees because it also carries bold; storing the bare
  // number would lose that.
  format.rotation = RotateWord(format.rotation, ReadLeadingNumber(*this, IDC_ROTATION));
  UpdateSample();
}

void FontTypeSelector::TakeCompression() {
  const int entry = compressions->GetSelIndex();
  if (entry < 0) return;
  // The opening value is passed, not format.compression, which an earlier pick may already have
  // overwritten.
  format.compression = CompressionOfEntry(entry, openedCompression);
  UpdateSample();
}

void FontTypeSelector::TakeRotationEntry() {
  const int entry = rotations->GetSelIndex();
  if (entry < 0) return;
  // The list holds the quarter turns in order, so the index gives the angle: entry 3 is 270. A
  // change to kRotationEntries must keep this true.
  format.rotation = RotateWord(format.rotation, 90L * entry);
  UpdateSample();
}

// The field may show a number outside 0 to 359 while the rotation is within.
void FontTypeSelector::StepRotation(int delta) {
  // No limit is applied to the shown number: from 0 a delta of 1 shows -1, and from 359 a delta of
  // -1 shows 360.
  const long degrees = ReadLeadingNumber(*this, IDC_ROTATION) - delta;
  SetFieldText(IDC_ROTATION, DecimalText(degrees).c_str());
  ApplyRotation();
}

void FontTypeSelector::UpdateSample() {
  sample->SetFormat(format.size, format.style, format.rotation, format.compression);
}

bool RunFontTypeSelector(platform::TWindow* parent, int* chineseFont, int* englishFont, int* size,
                         int* compression, int* style, int* rotation) {
  // The values follow the order of Format's members. All are int, so a swapped pair would still
  // compile.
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
