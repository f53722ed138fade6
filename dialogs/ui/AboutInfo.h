// About the system: the program's name and version and the agency, unit and user of the
// login, with a button that lists the users online now.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class AboutInfo : public platform::TDialog {
 public:
  enum {
    IDD_ABOUT_INFO = 214,
    IDC_USER = 500,
    IDC_UNIT = 501,
    IDC_AGENCY = 502,
    IDC_VERSION = 509,
    IDC_PROGRAM = 510,
    IDC_ONLINE = 512,
  };

  AboutInfo(platform::TWindow* parent, const char* systemPath, const char* program,
            const char* version, const char* agency, const char* unit, const char* user);

  void SetupWindow() override;

 private:
  std::string systemPath;
  std::string texts[5];  // in the order of kTextIds
};

/// Runs the dialog; nothing is returned or changed.
void RunAboutInfo(platform::TWindow* parent, const char* systemPath, const char* program,
                  const char* version, const char* agency, const char* unit, const char* user);
