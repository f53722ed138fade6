// The name dialog: the title and the file name of one file, edited together. It touches no
// file; the caller tests and applies the names.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class ReFileName : public platform::TDialog {
 public:
  enum { IDD_RENAME = 223, IDC_TITLE = 500, IDC_FILE_NAME = 501 };
  /// Each edit takes one byte less.
  static constexpr unsigned kNameSize = 80;

  /// OK writes both texts back and sets `accepted`.
  ReFileName(platform::TWindow* parent, std::string& title, std::string& fileName, bool& accepted);

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::string& title_;
  std::string& fileName_;
  bool& accepted_;
};

/// True on OK with both texts changed; on cancel both stay as they were.
[[nodiscard]] bool RunReFileName(platform::TWindow* parent, std::string& title,
                                 std::string& fileName);
