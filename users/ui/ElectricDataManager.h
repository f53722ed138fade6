// The viewer of the seal usage log (dialog 264): the normal or the deleted entries, one line
// each; entries marked deleted or restored, the log compacted, and the number of those
// actions added to the log's change count at the end.
#pragma once

#include <cstdint>

#include "platform/ui/TDialog.h"
#include "users/SealUsageLogFile.h"

class ElectricDataManager : public platform::TDialog {
 public:
  enum {
    IDD_ELECTRIC_DATA_MANAGER = 264,
    IDC_DELETE = 501,
    IDC_COMPACT = 502,
    IDC_SHOW_DELETED = 503,
    IDC_SHOW_NORMAL = 504,
    IDC_UNDO = 505,
    IDC_LIST = 506,
  };
  static constexpr int kDeleted = 0;
  static constexpr int kNormal = 1;

  explicit ElectricDataManager(platform::TWindow* parent);
  ~ElectricDataManager() override;

  void SetupWindow() override;
  /// "結束": adds the changes made here to the log's change count and closes.
  void CmOk() override;
  void CmCancel() override;

  /// Lists the entries of the mode (kNormal, kDeleted) unless that mode is shown already.
  void ShowRecords(int mode);
  /// Enables the buttons of the shown mode.
  void UpdateButtons();

 private:
  void Mark(bool deleted);
  void Compact();
  void List();
  void Finish();

  SealUsageLogFile log;
  int shown = -1;
  std::int32_t changes = 0;
};

void RunElectricDataManager(platform::TWindow* parent);
