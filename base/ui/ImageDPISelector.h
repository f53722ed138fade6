// The image resolution dialog: the dots per inch typed, stepped or taken from a list of the
// usual values.
#pragma once

#include "platform/ui/TDialog.h"

class ListBox;

class ImageDPISelector : public platform::TDialog {
 public:
  enum { IDD_IMAGE_DPI = 115, IDC_DPI = 500, IDC_SPIN = 501, IDC_USUAL = 502 };
  enum { kMinimumDPI = 1, kMaximumDPI = 2048 };

  ImageDPISelector(platform::TWindow* parent, int dpi);

  /// The resolution accepted by OK; the one given until then.
  int GetDPI() const { return dpi_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void TakeListChoice();
  void Step(int delta);

  int dpi_;
  ListBox* usual_;
};

/// Asks for an image resolution from 1 to 2048 dpi; true with it written on OK.
[[nodiscard]] bool ChooseImageDPI(platform::TWindow* parent, int& dpi);
