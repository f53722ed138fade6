// The form's print-option dialog and its runner.
#include "dialogs/ui/QRNPrintOptionSelector.h"

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "dialogs/ui/SpinFields.h"

namespace {

// Puts a form's print settings on screen and hands them back only when the user confirms. The
// runner copies the caller's values into the dialog, set-up shows them, and the handlers of the
// lists and check boxes write each change into the working values at once. The copies are the
// exception: they stay as text in their field until OK reads and checks them. After Cancel the
// caller's variables keep what they had.
constexpr const char* kQrnFileMarks[] = {"不加印", "加印檔名"};
constexpr const char* kQrnOutputs[] = {"印表機", "影像檔(單色)", "影像檔(彩色)"};

// N is taken from the array itself, so the range check follows the table's length. An index
// outside it selects nothing: with the three outputs, 2 picks the last entry, while 3 becomes -1.
template <std::size_t N>
void FillAndSelect(ComboBox& box, const char* const (&entries)[N], std::int32_t selected) {
  for (const char* entry : entries) box.Add(entry);
  box.SetSelIndex(selected >= 0 && selected < static_cast<std::int32_t>(N) ? selected : -1);
}

}  // namespace

QRNPrintOptionSelector::QRNPrintOptionSelector(platform::TWindow* parent, const Values& values)
    : TDialog(parent, IDD_QRN_PRINT_OPTIONS),
      fileMarks(new ComboBox(this, IDC_FILE_MARK, 0)),
      outputs(new ComboBox(this, IDC_OUTPUT, 0)),
      values(values) {
  // The row number itself is the stored value, so the order of the entry table is part of what the
  // callers' numbers mean.
  Responses.AddNotify(IDC_FILE_MARK, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    this->values.fileNameMark = fileMarks->GetSelIndex();
  });
  Responses.AddNotify(IDC_OUTPUT, platform::CBN_SELCHANGE, [this](const platform::TMessage&) {
    this->values.outputType = outputs->GetSelIndex();
  });
  // The check boxes keep their own state; the flags follow them.
  Responses.AddCommand(IDC_PREVIEW, [this] {
    this->values.preview = IsDlgButtonChecked(IDC_PREVIEW) == platform::BF_CHECKED;
  });
  Responses.AddCommand(IDC_BACKGROUND, [this] {
    this->values.background = IsDlgButtonChecked(IDC_BACKGROUND) == platform::BF_CHECKED;
  });
  AttachIntegerSpin(*this, IDC_COPIES_SPIN, IDC_COPIES, 1);
}

void QRNPrintOptionSelector::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_COPIES, DecimalText(values.copies).c_str());
  ResetUpDowns(*this, {IDC_COPIES_SPIN});
  FillAndSelect(*fileMarks, kQrnFileMarks, values.fileNameMark);
  FillAndSelect(*outputs, kQrnOutputs, values.outputType);
  CheckDlgButton(IDC_PREVIEW, values.preview ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_BACKGROUND, values.background ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CenterWindow(this);
}

void QRNPrintOptionSelector::CmOk() {
  const long copies = ReadLeadingNumber(*this, IDC_COPIES);
  // The upper bound is tested while the number is still a long, before the narrowing cast. On
  // refusal the base CmOk is not reached, so the dialog stays open and the working value is
  // unchanged.
  if (copies < 1 || copies > INT32_MAX) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  values.copies = static_cast<std::int32_t>(copies);
  TDialog::CmOk();
}

bool RunQRNPrintOptionSelector(platform::TWindow* parent, std::int32_t* copies,
                               std::int32_t* fileNameMark, bool* preview, std::int32_t* outputType,
                               bool* background, void*, void*) {
  QRNPrintOptionSelector dialog(parent,
                                {*copies, *fileNameMark, *preview, *outputType, *background});
  if (dialog.Execute() != platform::IDOK) return false;
  const QRNPrintOptionSelector::Values& values = dialog.GetValues();
  *copies = values.copies;
  *fileNameMark = values.fileNameMark;
  *preview = values.preview;
  *outputType = values.outputType;
  *background = values.background;
  return true;
}
