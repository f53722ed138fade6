// The roster of the system administrator (dialog 212): users browsed by code, unit and name,
// current or deleted; added, changed, deleted, purged and restored. The administrator
// (record 0) can be neither changed nor deleted here.
#pragma once

#include <cstdint>
#include <string>

#include "base/File.h"
#include "platform/ui/TDialog.h"

class ComboBox;

class QELUserManager : public platform::TDialog {
 public:
  enum {
    IDD_USER_MANAGER = 212,
    IDC_NAMES = 500,
    IDC_PASSWORD = 510,
    IDC_RECORD = 511,
    IDC_CHANGE = 512,
    IDC_DELETE = 513,
    IDC_RESTORE = 514,
    IDC_ADD = 515,
    IDC_LIST_DELETED = 516,
    IDC_RIGHTS = 517,
    IDC_UNITS = 518,
    IDC_CODES = 519,
  };

  QELUserManager(platform::TWindow* parent, const char* systemPath);
  ~QELUserManager() override;

  /// Opens the database for the dialog's life; "無法開啟系統檔案" when it does not open.
  [[nodiscard]] bool OpenDatabase();

  void SetupWindow() override;
  /// Enter: a choice in the code, unit or name box that has the focus.
  void CmOk() override;

 private:
  void ShowUser(std::int32_t index);
  void RefillBoxes();
  void SetButtons();
  void CodeTyped();
  void CodeChosen();
  void UnitChosen();
  void NameChosen();
  void ModeToggled();
  void Add();
  void Change();
  void Delete();
  void Restore();
  /// After a deletion or a restoration: the boxes of the mode refilled around the unit, back
  /// to the current users when no deleted one is left.
  void RefillAfterRemoval();

  std::string systemPath_;
  File stream_;
  int mode_ = 0;
  std::int32_t shown_ = -1;
  std::string shownUnit_;
  bool codeDrives_ = false;
  ComboBox* codes_;
  ComboBox* units_;
  ComboBox* names_;
  ComboBox* rights_;
};

/// Runs the roster on the system directory's database.
void RunQELUserManager(platform::TWindow* parent, const char* systemPath);
