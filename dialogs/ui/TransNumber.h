// The choice of one of the twelve number and letter conversions that the editors apply to
// the selected text (dialog 204).
#pragma once

#include "platform/ui/TDialog.h"

class TransNumber : public platform::TDialog {
 public:
  enum {
    IDD_TRANS_NUMBER = 204,
    IDC_TYPE_GROUP = 500,
    IDC_FIRST_TYPE = 501,  ///< type t is button 501 + t
    IDC_LAST_TYPE = 512,
  };
  static constexpr int kTypeCount = 12;

  explicit TransNumber(platform::TWindow* parent);

  /// The conversion chosen, 0 to 11.
  int GetType() const { return type; }

  void SetupWindow() override;

 private:
  void TakeChoice();

  int chosenButton = IDC_FIRST_TYPE;
  int type = 0;
};

/// Dialog 204 always opens on type 0; true on OK with the chosen type (0 to 11) in `type`.
[[nodiscard]] bool RunTransNumber(platform::TWindow* parent, int* type);
