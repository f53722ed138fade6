// The users online now, read from the user database when the dialog is made.
#pragma once

#include <cstdint>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class AboutUserList : public platform::TDialog {
 public:
  enum { IDD_ABOUT_USER_LIST = 269, IDC_COUNT = 513, IDC_USERS = 514 };

  /// Reads the online users; a database that cannot be read gives none.
  AboutUserList(platform::TWindow* parent, const char* systemPath);

  void SetupWindow() override;

 private:
  std::int32_t count = 0;
  StringList users;
};

/// Runs the dialog; nothing is returned or changed.
void RunAboutUserList(platform::TWindow* parent, const char* systemPath);
