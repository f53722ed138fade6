// The compression dialog and its runner.
#include "dialogs/ui/FontPressRateSelector.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "dialogs/Compression.h"
#include "dialogs/ui/RewriteGuard.h"
#include "dialogs/ui/SpinFields.h"

// Keeps one working percentage in step with a typed field, a tall/flat pair of radio buttons and a
// preset list. Typing or a radio click goes through ApplyPercent, which selects the matching
// preset; picking a preset goes through TakePreset, which rewrites the field. CmOk combines the
// percentage with the flat bit into the value handed back.
FontPressRateSelector::FontPressRateSelector(platform::TWindow* parent, int value)
    : TDialog(parent, IDD_PRESS_RATE), value(value), presets(new ListBox(this, IDC_PRESETS)) {
  new EditBox(this, IDC_PERCENT, 0);
  Responses.AddNotify(IDC_PERCENT, platform::EN_CHANGE, [this](const platform::TMessage&) {
    // Text set by the dialog itself also raises this notification; the flag keeps such a write
    // from being handled as typing.
    if (!rewriting) ApplyPercent();
  });
  Responses.AddCommand(IDC_TALL, [this] { ApplyPercent(); });
  // The same percentage has different presets for tall and flat, so the selection is looked up
  // again.
  Responses.AddCommand(IDC_FLAT, [this] { ApplyPercent(); });
  Responses.AddNotify(IDC_PRESETS, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakePreset(); });
  Responses.AddNotify(IDC_PRESETS, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { CmOk(); });
  AttachIntegerSpin(*this, IDC_PERCENT_SPIN, IDC_PERCENT, 1, kUncompressed);
}

void FontPressRateSelector::SetupWindow() {
  TDialog::SetupWindow();
  const int given = value & kPercentMask;
  const bool flat = (value & kFlatBit) != 0;
  percent = given;
  {
    const RewriteGuard guard(rewriting);
    SetDlgItemText(IDC_PERCENT, DecimalText(given).c_str());
  }
  // A percentage above 114 lies above every row: no entry gets the caret.
  int row = CompressionRow(given);
  // A given 98 stays in the field as 98 but is already held as 100.
  if (row == 0) {
    percent = kUncompressed;
  } else if (row < 0) {
    row = -1;
  } else if (flat) {
    // Flat presets lie half the list after the tall ones of the same row.
    row += kCompressionPresetCount / 2;
  }
  for (int entry = 0; entry < kCompressionPresetCount; ++entry) {
    presets->AddString(CompressionEntryText(entry));
  }
  presets->SetCaretIndex(row);
  CheckRadioButton(IDC_TALL, IDC_FLAT, flat ? IDC_FLAT : IDC_TALL);
  ResetUpDowns(*this, {IDC_PERCENT_SPIN});
  CenterWindow(this);
}

bool FontPressRateSelector::IsFlat() const {
  return IsDlgButtonChecked(IDC_FLAT) == platform::BF_CHECKED;
}

// The typed percentage; 96 to 114 count as 100. The list shows the preset the percentage is
// exactly, and nothing otherwise.
void FontPressRateSelector::ApplyPercent() {
  const long typed = ReadLeadingNumber(*this, IDC_PERCENT);
  // A typed 110 is held as 100 and can be accepted; 120 is held as it is and refused by CmOk.
  percent = CompressionRow(static_cast<int>(typed)) == 0 ? kUncompressed : static_cast<int>(typed);
  const RewriteGuard guard(rewriting);
  presets->SetSelIndex(CompressionPresetEntry(static_cast<int>(typed), IsFlat()));
}

void FontPressRateSelector::TakePreset() {
  const int entry = presets->GetSelIndex();
  // Without a selection there is no preset to take.
  if (entry < 0) return;
  const int chosen = CompressionOfEntry(entry, value);
  percent = chosen & kPercentMask;
  // Entry 0 leaves the tall/flat choice as the user set it.
  if (entry > 0) {
    CheckRadioButton(IDC_TALL, IDC_FLAT, (chosen & kFlatBit) != 0 ? IDC_FLAT : IDC_TALL);
  }
  ShowPercent();
}

void FontPressRateSelector::ShowPercent() {
  // Held while the text is set, so ApplyPercent does not run and alter the selection just made.
  const RewriteGuard guard(rewriting);
  SetDlgItemText(IDC_PERCENT, DecimalText(percent).c_str());
}

void FontPressRateSelector::CmOk() {
  if (percent <= 0 || percent > kUncompressed) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  // The percentage is at most 100 here and the direction is added as a separate bit, the form
  // SetupWindow takes apart with the two masks.
  value = percent + (IsFlat() ? kFlatBit : 0);
  TDialog::CmOk();
}

bool RunFontPressRateSelector(platform::TWindow* parent, int* value) {
  FontPressRateSelector dialog(parent, *value);
  if (dialog.Execute() != platform::IDOK) return false;
  *value = dialog.GetValue();
  return true;
}
