// The find dialog: the text to find, where the search starts, its direction, and whether it
// stays inside the marked block and ignores the case of English letters.
#pragma once

#include <string>

#include "base/SearchFlags.h"
#include "platform/ui/TDialog.h"

class SearchStringSelector : public platform::TDialog {
 public:
  enum {
    IDD_SEARCH = 103,
    IDC_IGNORE_CASE = 503,
    IDC_IN_BLOCK = 504,
    IDC_BACKWARD = 505,
    IDC_FORWARD = 506,
    IDC_DIRECTION = 507,
    IDC_FROM_START = 508,
    IDC_FROM_CURSOR = 509,
    IDC_POSITION = 510,
    IDC_FIND = 511
  };

  /// `findText` Big5; `flags` the caller's option word.
  SearchStringSelector(platform::TWindow* parent, const char* findText, SearchFlags flags,
                       int resourceId = IDD_SEARCH);

  /// Read on OK: the text to find and the option word.
  const std::string& GetFindText() const { return findText_; }
  SearchFlags GetFlags() const { return flags_; }

  void SetupWindow() override;
  void CmOk() override;

 protected:
  /// Sets or clears bits of the working option word.
  void SetFlag(SearchFlags bit, bool on);
  /// Sets the bit when the check box is checked, clears it otherwise.
  void FlagFromCheck(SearchFlags bit, int checkId);

 private:
  std::string findText_;
  SearchFlags flags_;
  int position_;
  int direction_;
};

/// Asks for the text to find and the options; true with the buffer (kSearchTextSize bytes)
/// and the option word written on OK.
[[nodiscard]] bool SelectSearchString(platform::TWindow* parent, char* findText,
                                      SearchFlags& flags);
