// The usage-log viewer. It keeps the log open while it runs; a compaction puts a new file in
// the log's place, so the viewer opens the log again after one.
#include "users/ui/ElectricDataManager.h"

#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/ui/CenterWindow.h"
#include "platform/ui/TListBox.h"
#include "users/SealUsageLog.h"
#include "users/SealUsageRecord.h"

// Lists the log's entries one kind at a time and lets the user mark, restore or compact them. The
// button commands lead to Mark, Compact or ShowRecords, and ShowRecords refreshes buttons and list
// together. Successful marks are counted in changes, and both CmOk and CmCancel go through Finish,
// which adds the count to the log before closing it.
ElectricDataManager::ElectricDataManager(platform::TWindow* parent)
    : TDialog(parent, IDD_ELECTRIC_DATA_MANAGER) {
  new platform::TListBox(this, IDC_LIST);
  Responses.AddCommand(IDC_DELETE, [this] { Mark(true); });
  Responses.AddCommand(IDC_UNDO, [this] { Mark(false); });
  Responses.AddCommand(IDC_SHOW_DELETED, [this] { ShowRecords(kDeleted); });
  Responses.AddCommand(IDC_SHOW_NORMAL, [this] { ShowRecords(kNormal); });
  Responses.AddCommand(IDC_COMPACT, [this] { Compact(); });
}

ElectricDataManager::~ElectricDataManager() = default;

void ElectricDataManager::SetupWindow() {
  TDialog::SetupWindow();
  const std::string& path = GetSealUsageLogPath();
  if (!path.empty() && !log.Open(path, SealUsageLogFile::Locking::None)) ClearError();
  // shown starts at -1, so this call is not taken for a repeat of the current mode; the buttons
  // are set even when no log could be opened.
  ShowRecords(kNormal);
  CenterWindow(this);
}

void ElectricDataManager::UpdateButtons() {
  const bool normal = shown == kNormal;
  // Without a log there is nothing to mark or compact.
  GetDlgItem(IDC_DELETE)->EnableWindow(normal && log.IsOpen());
  GetDlgItem(IDC_SHOW_DELETED)->EnableWindow(normal);
  GetDlgItem(IDC_UNDO)->EnableWindow(!normal && log.IsOpen());
  GetDlgItem(IDC_SHOW_NORMAL)->EnableWindow(!normal);
  GetDlgItem(IDC_COMPACT)->EnableWindow(log.IsOpen());
}

void ElectricDataManager::ShowRecords(int mode) {
  if (mode == shown) return;
  shown = mode;
  UpdateButtons();
  List();
}

void ElectricDataManager::List() {
  auto* list = static_cast<platform::TListBox*>(GetDlgItem(IDC_LIST));
  list->ClearList();
  if (!log.IsOpen()) return;
  const std::int32_t count = log.GetCount();
  SealUsageRecord record;
  for (std::int32_t n = 0; n < count; ++n) {
    if (!log.ReadRecord(n, record)) break;
    if (record.deleted == (shown == kDeleted)) list->AddString(record.Line(n).c_str());
  }
}

void ElectricDataManager::Mark(bool deleted) {
  auto* list = static_cast<platform::TListBox*>(GetDlgItem(IDC_LIST));
  const int selected = list->GetSelIndex();
  if (selected < 0) {
    WarningBox("未指定資料");
    return;
  }
  // The row index is not the record number, because entries of the other kind are left out: if
  // records 0 and 2 are normal, row 1 is record 2. The number is read from the start of the row,
  // so SealUsageRecord::Line must keep beginning with it.
  const long number = std::strtol(list->GetString(selected).c_str(), nullptr, 10);
  if (!log.SetDeleted(static_cast<std::int32_t>(number), deleted)) return;
  ++changes;
  // The entry now belongs to the other mode, so its row is dropped without reading the log again.
  list->DeleteString(selected);
}

void ElectricDataManager::Compact() {
  log.Close();
  // The compacted log starts its change count anew; what was counted here went with it.
  if (CompactSealUsageLog()) changes = 0;
  // The log is opened again even when compaction failed; if that fails too, UpdateButtons disables
  // marking and List leaves the box empty.
  if (!log.Open(GetSealUsageLogPath(), SealUsageLogFile::Locking::None)) ClearError();
  UpdateButtons();
  List();
}

void ElectricDataManager::Finish() {
  if (changes != 0 && log.IsOpen()) static_cast<void>(log.AddChanges(changes));
  changes = 0;
  log.Close();
}

void ElectricDataManager::CmOk() {
  Finish();
  TDialog::CmOk();
}

void ElectricDataManager::CmCancel() {
  Finish();
  TDialog::CmCancel();
}

void RunElectricDataManager(platform::TWindow* parent) {
  ElectricDataManager dialog(parent);
  static_cast<void>(dialog.Execute());
}
