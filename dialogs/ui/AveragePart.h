// The table equal-division dialog: into how many parts a marked table area is divided
// across and down.
#pragma once

#include "platform/ui/TDialog.h"

class AveragePart : public platform::TDialog {
 public:
  enum {
    IDD_AVERAGE_PART = 213,
    IDC_DOWN = 500,
    IDC_DOWN_SPIN = 501,
    IDC_ACROSS_SPIN = 502,
    IDC_ACROSS = 503,
  };

  AveragePart(platform::TWindow* parent, int* across, int* down, bool* confirmed);

  void SetupWindow() override;
  void CmOk() override;

 private:
  int* across;
  int* down;
  bool* confirmed;
};

/// Sets both counts to 1 and asks for them; true, with the counts written, on OK.
[[nodiscard]] bool RunAveragePart(platform::TWindow* parent, int* across, int* down);
