// The copies of a page region across and down, and the gaps between them.
#pragma once

#include "platform/ui/TDialog.h"

class ArrangeParamInput : public platform::TDialog {
 public:
  enum {
    IDD_ARRANGE_PARAM = 203,
    IDC_GAP_DOWN_SPIN = 500,
    IDC_GAP_DOWN = 501,
    IDC_GAP_ACROSS_SPIN = 502,
    IDC_GAP_ACROSS = 503,
    IDC_DOWN_SPIN = 504,
    IDC_DOWN = 505,
    IDC_ACROSS_SPIN = 506,
    IDC_ACROSS = 507,
  };

  explicit ArrangeParamInput(platform::TWindow* parent);

  /// What OK accepted: copies across and down, gaps across and down in 0.1 mm.
  int GetAcross() const { return across; }
  int GetDown() const { return down; }
  int GetGapAcross() const { return gapAcross; }
  int GetGapDown() const { return gapDown; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  int across = 1;
  int down = 1;
  int gapAcross = 0;
  int gapDown = 0;
};

/// Always opens on 1, 1, 0.00 and 0.00. True on OK with both counts 1 or more; then the four
/// values are written (a gap may be negative).
[[nodiscard]] bool RunArrangeParamInput(platform::TWindow* parent, int* across, int* down,
                                        int* gapAcross, int* gapDown);
