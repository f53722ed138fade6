// The about-system dialog and its runner.
#include "dialogs/ui/AboutInfo.h"

#include "base/ui/CenterWindow.h"
#include "dialogs/ui/AboutUserList.h"

namespace {

// Shows five texts about the program and the login, copied in the constructor and written to their
// controls in SetupWindow. The two arrays pair by index, texts[i] with kTextIds[i], so a
// reordering must be made in both. The online button passes the stored path on to the online-users
// dialog.
constexpr int kTextIds[] = {AboutInfo::IDC_PROGRAM, AboutInfo::IDC_VERSION, AboutInfo::IDC_AGENCY,
                            AboutInfo::IDC_UNIT, AboutInfo::IDC_USER};

// Building a std::string from a null pointer is undefined, so null becomes "".
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

AboutInfo::AboutInfo(platform::TWindow* parent, const char* systemPath, const char* program,
                     const char* version, const char* agency, const char* unit, const char* user)
    : TDialog(parent, IDD_ABOUT_INFO),
      systemPath(OrEmpty(systemPath)),
      texts{OrEmpty(program), OrEmpty(version), OrEmpty(agency), OrEmpty(unit), OrEmpty(user)} {
  // Inside the constructor the plain name would mean the parameter; this-> reaches the member,
  // which still exists when the button is clicked.
  Responses.AddCommand(IDC_ONLINE, [this] { RunAboutUserList(this, this->systemPath.c_str()); });
}

void AboutInfo::SetupWindow() {
  TDialog::SetupWindow();
  for (int i = 0; i < 5; ++i) SetDlgItemText(kTextIds[i], texts[i].c_str());
  GetDlgItem(IDC_ONLINE)->EnableWindow(true);
  CenterWindow(this);
}

void RunAboutInfo(platform::TWindow* parent, const char* systemPath, const char* program,
                  const char* version, const char* agency, const char* unit, const char* user) {
  AboutInfo dialog(parent, systemPath, program, version, agency, unit, user);
  static_cast<void>(dialog.Execute());
}
