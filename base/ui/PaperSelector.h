// The working-paper dialog: a built-in paper by name or a size of one's own, and whether the
// paper lies landscape or portrait.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"

class ComboBox;

class PaperSelector : public platform::TDialog {
 public:
  enum {
    IDD_PAPER = 106,
    IDC_LANDSCAPE = 500,
    IDC_PORTRAIT = 501,
    IDC_WIDTH_UNIT = 502,
    IDC_HEIGHT_UNIT = 503,
    IDC_WIDTH_LABEL = 504,
    IDC_HEIGHT_LABEL = 505,
    IDC_ORIENTATION = 506,
    IDC_PAPERS = 507,
    IDC_WIDTH = 508,
    IDC_HEIGHT = 509,
    IDC_WIDTH_SPIN = 510,
    IDC_HEIGHT_SPIN = 511
  };

  /// `paperIndex`: a built-in paper, or -1 for a size of one's own; sizes in 0.1 mm.
  PaperSelector(platform::TWindow* parent, int paperIndex, std::int32_t width, std::int32_t height,
                bool landscape);

  int GetPaperIndex() const { return paperIndex_; }
  std::int32_t GetWidth() const { return width_; }
  std::int32_t GetHeight() const { return height_; }
  bool IsLandscape() const { return landscape_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void FillPapers();
  void PaperChanged();
  void ShowSize();
  void Step(int editId, int delta);

  int paperIndex_;
  std::int32_t width_;
  std::int32_t height_;
  bool landscape_;
  int orientation_;
  ComboBox* papers_;
};

/// Asks for the working paper; true with all four values written on OK.
bool SelectPaper(platform::TWindow* parent, int& paperIndex, std::int32_t& width,
                 std::int32_t& height, bool& landscape);
