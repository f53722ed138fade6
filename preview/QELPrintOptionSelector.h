// qelview's print options (dialog 228 of its own): the sheet range, the copies, a preview
// first, and the paper's own lines left off for printing over a printed form.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"

namespace qelview {

class QELPrintOptionSelector : public platform::TDialog {
 public:
  enum {
    IDD_PRINT_OPTIONS = 228,
    IDC_COPIES = 517,
    IDC_FROM = 518,
    IDC_TO = 519,
    IDC_FROM_SPIN = 522,
    IDC_TO_SPIN = 523,
    IDC_COPIES_SPIN = 524,
    IDC_PREVIEW = 527,
    IDC_OVERLAY = 528,
  };

  struct Values {
    std::int32_t from = 1;
    std::int32_t to = 1;
    std::int32_t copies = 1;
    bool drawPaper = true;
    bool preview = false;
  };

  QELPrintOptionSelector(platform::TWindow* parent, int totalSheets, const Values& values);

  void SetupWindow() override;
  /// Takes the numbers only when 0 < from <= to <= the total sheets and copies > 0; else
  /// says the input is wrong and stays open.
  void CmOk() override;

  const Values& GetValues() const { return values_; }

 private:
  int totalSheets_;
  Values values_;
};

/// True on OK, and then the five values are written back.
[[nodiscard]] bool RunPrintOptionDialog(platform::TWindow* parent, int totalSheets,
                                        std::int32_t& from, std::int32_t& to, std::int32_t& copies,
                                        bool& drawPaper, bool& preview);

}  // namespace qelview
