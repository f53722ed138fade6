// The image resolution dialog and its runner.
#include "base/ui/ImageDPISelector.h"

#include <cstdint>
#include <string>

#include "base/Error.h"
#include "base/SpinStep.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/ValueEdit.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr int kReadChars = 79;
constexpr const char* kUsualDPI[] = {"90", "120", "180", "240", "300", "360", "400", "600"};

}  // namespace

ImageDPISelector::ImageDPISelector(platform::TWindow* parent, int dpi)
    : TDialog(parent, IDD_IMAGE_DPI), dpi_(dpi), usual_(new ListBox(this, IDC_USUAL)) {
  new EditBox(this, IDC_DPI, 0);
  AttachUpDown(*this, IDC_SPIN, [this](int delta) { Step(delta); });
  Responses.AddNotify(IDC_USUAL, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TakeListChoice(); });
  Responses.AddNotify(IDC_USUAL, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    TakeListChoice();
    CmOk();
  });
}

void ImageDPISelector::SetupWindow() {
  TDialog::SetupWindow();
  for (const char* dpi : kUsualDPI) usual_->AddString(dpi);
  SetDlgItemText(IDC_DPI, std::to_string(dpi_).c_str());
  ResetUpDown(*this, IDC_SPIN);
  CenterWindow(this);
}

void ImageDPISelector::CmOk() {
  const long typed = ReadInteger(*this, IDC_DPI, kReadChars);
  if (typed < kMinimumDPI || typed > kMaximumDPI) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return;
  }
  dpi_ = static_cast<int>(typed);
  TDialog::CmOk();
}

void ImageDPISelector::TakeListChoice() {
  const int index = usual_->GetSelIndex();
  if (index >= 0) SetDlgItemText(IDC_DPI, usual_->GetString(index).c_str());
}

void ImageDPISelector::Step(int delta) {
  const std::int64_t value =
      SpinStep(ReadInteger(*this, IDC_DPI, kReadChars), delta, kMinimumDPI, kMaximumDPI);
  SetDlgItemText(IDC_DPI, std::to_string(value).c_str());
}

bool ChooseImageDPI(platform::TWindow* parent, int& dpi) {
  ImageDPISelector dialog(parent, dpi);
  if (dialog.Execute() != platform::IDOK) return false;
  dpi = dialog.GetDPI();
  return true;
}
