// The form file manager: the kind of its files and the shift of a form's content.
#include "shell/QRNManagerCore.h"

#include <memory>

#include "base/Error.h"
#include "docfile/QRNFileData.h"
#include "shell/ManagedForm.h"
#include "shell/ManagerMessage.h"

namespace {

constexpr ManagedKind kQRNManagerKind{"qrn", "表格", "ZVTABLE", "表格"};

}  // namespace

const char* const QRNManagerCore::kFields[kFieldCount] = {"無", "建立日期", "更新日期", "內部檔名",
                                                          "關鍵字"};

QRNManagerCore::QRNManagerCore(const char* directories, const char* backupDirectories,
                               const char* userCode)
    : FileManagerCore(directories, backupDirectories, userCode, kQRNManagerKind,
                      std::make_unique<ManagedForm>()) {}

// The cast holds because the constructor hands the base class a ManagedForm.
QRNFileData& QRNManagerCore::GetScratch() { return static_cast<ManagedForm&>(Scratch()).Get(); }

// The forms are handled one after another, and one that fails does not stop the rest. The scratch
// form is cleared once at the end, since it may still hold the last form read.
void QRNManagerCore::Shift(const Selection& selected, const AskShift& ask) {
  if (!CheckSelection(selected)) return;
  for (const std::string& entry : selected) ShiftOne(entry, ask);
  Scratch().Clear();
}

void QRNManagerCore::ShiftOne(const std::string& entry, const AskShift& ask) {
  std::string path;
  if (!LocateEntry(entry, path)) return;
  const std::string text = EntryText(entry);
  int dx = 0, dy = 0;
  // The question comes before the file is read, so a cancel costs nothing. Only a shift of zero
  // both ways is skipped: 0 and 5 still moves the form.
  if (!ask || !ask(text, dx, dy) || (dx == 0 && dy == 0)) return;
  ClearError();
  if (!Scratch().ReadWhole(path.c_str())) {
    // The posted error is replaced by a warning that names the form.
    ClearError();
    Warn(ManagerMessage("表格〔%s〕無法載入", text));
    return;
  }
  QRNFileData& form = GetScratch();
  // This moves the content in memory only; the file changes in the save below.
  form.MoveBy(dx, dy, form.GetFontTable());
  if (!SaveKeepingReadOnly(path.c_str())) {
    ClearError();
    Warn(ManagerMessage("表格〔%s〕無法寫入，\n原資料不改變", text));
  }
}
