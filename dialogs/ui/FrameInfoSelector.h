// The name and the calculation formula of a table field of a form (dialog 241). The formula
// cannot be typed: it can be emptied with the name or brought back.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class FrameInfoSelector : public platform::TDialog {
 public:
  enum {
    IDD_FRAME_INFO = 241,
    IDC_FORMULA = 501,
    IDC_NAME = 502,
    IDC_RESTORE = 503,
    IDC_CLEAR = 504,
  };
  /// Bytes of the caller's name and formula buffers, their zeros included.
  static constexpr int kTextSize = 80;

  FrameInfoSelector(platform::TWindow* parent, const char* name, const char* formula);

  /// What OK accepted.
  const std::string& GetName() const { return name; }
  const std::string& GetFormula() const { return formula; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void ShowTexts(const std::string& shownName, const std::string& shownFormula);

  const std::string givenName;
  const std::string givenFormula;
  std::string name;
  std::string formula;
};

/// True on OK; then both 80-byte buffers hold the dialog's texts.
[[nodiscard]] bool RunFrameInfoSelector(platform::TWindow* parent, char* name, char* formula);
