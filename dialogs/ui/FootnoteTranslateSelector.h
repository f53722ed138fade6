// The footnote conventions a conversion goes from and to (dialog 205): two groups of the
// twelve conventions, both opened on the convention of new documents when one is stored.
#pragma once

#include "platform/ui/TDialog.h"

class FootnoteTranslateSelector : public platform::TDialog {
 public:
  enum {
    IDD_FOOTNOTE_TRANSLATE = 205,
    IDC_NEW_GROUP = 500,
    IDC_FIRST_NEW = 501,  ///< convention c is button 501 + c
    IDC_LAST_NEW = 512,
    IDC_OLD_GROUP = 520,
    IDC_FIRST_OLD = 521,  ///< convention c is button 521 + c
    IDC_LAST_OLD = 532,
  };
  static constexpr int kConventionCount = 12;

  /// A convention outside 0..11 starts its group on convention 0.
  FootnoteTranslateSelector(platform::TWindow* parent, int oldConvention, int newConvention);

  int GetOldConvention() const { return oldButton - IDC_FIRST_OLD; }
  int GetNewConvention() const { return newButton - IDC_FIRST_NEW; }

  void SetupWindow() override;

 private:
  int oldButton;
  int newButton;
};

/// True on OK; then both variables hold the chosen conventions (0 to 11). Cancel leaves them.
[[nodiscard]] bool RunFootnoteTranslateSelector(platform::TWindow* parent, int* oldConvention,
                                                int* newConvention);
