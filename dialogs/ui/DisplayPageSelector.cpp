// The go-to-page dialog and its runner.
#include "dialogs/ui/DisplayPageSelector.h"

#include <string>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "dialogs/ui/SpinFields.h"

namespace {

// The whole number a field holds, blanks around it allowed; -1 for anything else (so that
// "3a" is refused rather than read as 3).
std::int64_t ReadPageNumber(const std::string& text) {
  std::size_t at = text.find_first_not_of(' ');
  // Empty text or blanks alone hold no number.
  if (at == std::string::npos) return -1;
  std::int64_t value = 0;
  std::size_t digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
    // Digits stop being added once the value reaches 10^12, so a long input cannot overflow 64
    // bits, yet the result still exceeds any 32-bit page count and is refused.
    if (value < 1'000'000'000'000) value = value * 10 + (text[at] - '0');
  }
  // Only blanks may follow the digits: " 12 " gives 12, while "1 2" and "-5" give -1.
  if (digits == 0 || text.find_first_not_of(' ', at) != std::string::npos) return -1;
  return value;
}

}  // namespace

DisplayPageSelector::DisplayPageSelector(platform::TWindow* parent, std::int32_t page,
                                         std::int32_t pageCount)
    : TDialog(parent, IDD_DISPLAY_PAGE), page(page), pageCount(pageCount) {
  new EditBox(this, IDC_PAGE, kPageTextSize);
  // The upper bound is kept at 1 or more, so it never falls below the lower one when the page
  // count is 0.
  AttachIntegerSpin(*this, IDC_PAGE_SPIN, IDC_PAGE, 1, pageCount < 1 ? 1 : pageCount);
  Responses.AddCommand(IDC_FIRST_PAGE, [this] { SetDlgItemText(IDC_PAGE, "1"); });
  Responses.AddCommand(IDC_LAST_PAGE,
                       [this] { SetDlgItemText(IDC_PAGE, DecimalText(this->pageCount).c_str()); });
}

void DisplayPageSelector::SetupWindow() {
  TDialog::SetupWindow();
  const std::string range = " 頁　（範圍：1～" + DecimalText(pageCount) + "）";
  SetDlgItemText(IDC_RANGE, range.c_str());
  SetDlgItemText(IDC_PAGE, DecimalText(page).c_str());
  ResetUpDowns(*this, {IDC_PAGE_SPIN});
  CenterWindow(this);
}

void DisplayPageSelector::CmOk() {
  const std::int64_t read = ReadPageNumber(GetDlgItemText(IDC_PAGE));
  // The -1 for unreadable text fails here too, and with a page count of 0 every number is refused.
  if (read < 1 || read > pageCount) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  // The value is at most pageCount, so narrowing to 32 bits loses nothing.
  page = static_cast<std::int32_t>(read);
  TDialog::CmOk();
}

bool RunDisplayPageSelector(platform::TWindow* parent, std::int32_t* page, std::int32_t pageCount) {
  DisplayPageSelector dialog(parent, *page, pageCount);
  // Cancel leaves the caller's page as it was.
  if (dialog.Execute() != platform::IDOK) return false;
  *page = dialog.GetPage();
  return true;
}
