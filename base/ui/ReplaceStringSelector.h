// The replace dialog: the find dialog with the replacement text, the choice to replace without
// asking, and a button that replaces every occurrence.
#pragma once

#include <string>

#include "base/ui/SearchStringSelector.h"

class ReplaceStringSelector : public SearchStringSelector {
 public:
  enum { IDD_REPLACE = 104, IDC_NO_ASK = 500, IDC_REPLACE_ALL = 501, IDC_REPLACEMENT = 502 };

  ReplaceStringSelector(platform::TWindow* parent, const char* findText, const char* replacement,
                        SearchFlags flags);

  /// Read on OK or on "replace all".
  const std::string& GetReplacement() const { return replacement_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string replacement_;
};

/// Asks for the text to find, its replacement and the options; true with both buffers
/// (kSearchTextSize bytes each) and the option word written on OK or "replace all", which
/// also sets SEARCH_REPLACE_ALL.
[[nodiscard]] bool SelectReplaceString(platform::TWindow* parent, char* findText, char* replacement,
                                       SearchFlags& flags);
