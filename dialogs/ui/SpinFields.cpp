// The number fields' steps.
#include "dialogs/ui/SpinFields.h"

#include "base/ui/ValueEdit.h"
#include "platform/ui/TWindow.h"

// Ties up-downs to number edits. Each step reads the edit's text, has SpinStep move and clamp the
// number, and writes it back, so typed text counts at the next step and no separate value is kept.
void AttachIntegerSpin(platform::TWindow& dialog, int upDownId, int editId, std::int64_t minimum,
                       std::int64_t maximum) {
  AttachUpDown(dialog, upDownId, [&dialog, editId, minimum, maximum](int delta) {
    const std::int64_t value = SpinStep(ReadLeadingNumber(dialog, editId), delta, minimum, maximum);
    dialog.SetDlgItemText(editId, DecimalText(value).c_str());
  });
}

void AttachHundredthsSpin(platform::TWindow& dialog, int upDownId, int editId, std::int64_t minimum,
                          std::int64_t maximum) {
  // The handler holds the dialog by reference, so the dialog must outlive it. It counts in
  // hundredths: 1.25 is read as 125, and one step up writes 126 back as 1.26.
  AttachUpDown(dialog, upDownId, [&dialog, editId, minimum, maximum](int delta) {
    const std::int64_t value =
        SpinStep(ReadHundredths(dialog, editId, kHundredthsFieldChars), delta, minimum, maximum);
    dialog.SetDlgItemText(editId, HundredthsText(static_cast<std::int32_t>(value)).c_str());
  });
}

void ResetUpDowns(platform::TWindow& dialog, std::initializer_list<int> upDownIds) {
  for (const int id : upDownIds) ResetUpDown(dialog, id);
}

std::string DecimalText(std::int64_t value) { return std::to_string(value); }

// Characters after the ninth are ignored: 1234567890 reads as 123456789.
long ReadLeadingNumber(const platform::TWindow& dialog, int editId) {
  return ReadInteger(dialog, editId, kIntegerFieldChars);
}
