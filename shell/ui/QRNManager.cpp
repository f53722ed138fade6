// The form file manager's dialog: its resource's controls and texts, forms opened in the
// form editor, and 調整 asked through the position dialog.
#include "shell/ui/QRNManager.h"

#include <cstdint>
#include <utility>

#include "base/ui/InputPositionDialog.h"
#include "editor/ui/EditorHost.h"
#include "shell/DocFileType.h"
#include "shell/ManagerMessage.h"

namespace {

// Fits the shared file manager window to forms: one table gives the base class the resource's
// control ids, another the field list and wording, and the constructor passes both on with the
// core. The base window then runs the dialog, with overrides here for opening a form and for the
// start of a copy's directory choice. Shifting is the operation added on top; it runs in the core,
// which calls back into the dialog for the offsets. RunQRNManager builds the core, sets the send
// context and runs the dialog.
constexpr FileManagerControls kFormControls{.directories = QRNManager::IDC_DIRECTORIES,
                                            .backupDirectories = QRNManager::IDC_BACKUP_DIRECTORIES,
                                            .list = QRNManager::IDC_LIST,
                                            .useInternalName = QRNManager::IDC_USE_INTERNAL_NAME,
                                            .firstField = QRNManager::IDC_FIRST_FIELD,
                                            .firstValue = QRNManager::IDC_FIRST_VALUE,
                                            .edit = QRNManager::IDC_EDIT,
                                            .print = QRNManager::IDC_PRINT,
                                            .rename = QRNManager::IDC_RENAME,
                                            .browse = QRNManager::IDC_BROWSE,
                                            .search = QRNManager::IDC_SEARCH,
                                            .backup = QRNManager::IDC_BACKUP,
                                            .restore = QRNManager::IDC_RESTORE,
                                            .remove = QRNManager::IDC_DELETE,
                                            .undelete = QRNManager::IDC_UNDELETE,
                                            .copy = QRNManager::IDC_COPY,
                                            .move = QRNManager::IDC_MOVE,
                                            .send = QRNManager::IDC_SEND,
                                            .setPassword = QRNManager::IDC_SET_PASSWORD,
                                            .removePassword = QRNManager::IDC_REMOVE_PASSWORD,
                                            .readOnly = QRNManager::IDC_READ_ONLY,
                                            .writable = QRNManager::IDC_WRITABLE,
                                            .settings = QRNManager::IDC_SETTINGS,
                                            .close = QRNManager::IDC_CLOSE,
                                            .selectAll = QRNManager::IDC_SELECT_ALL,
                                            .unselectAll = QRNManager::IDC_UNSELECT_ALL,
                                            .leftOut = QRNManager::IDC_LEFT_OUT};

const FileManagerTexts kFormTexts{.fields = QRNManagerCore::kFields,
                                  .undeleteLabel = "可刪除救回的表格檔數目(0～10)：",
                                  .undeleteCaption = "設定可刪除救回的表格檔數目",
                                  .copyLabel = "新的表格名稱：",
                                  .copyNote = "欲複製的表格：%s",
                                  .typingRoomRefused = "繕打室目錄不能為目前文案卷所在目錄"};

}  // namespace

QRNManager::QRNManager(platform::TWindow* parent, std::unique_ptr<QRNManagerCore> core)
    : FileManagerWindow(parent, IDD_MANAGER, kFormControls, kFormTexts, std::move(core)) {
  OnOperation(IDC_SHIFT, [this] { Shift(); });
}

// The cast is unchecked. It holds because the constructor accepts nothing but a QRNManagerCore and
// moves it into the base, which is where BaseCore() finds it.
QRNManagerCore& QRNManager::Core() { return static_cast<QRNManagerCore&>(BaseCore()); }

void QRNManager::OpenFile(const std::string& path, const std::string& title) {
  // The form's path goes in twice, as the file to open and as the output file, and the form type
  // likewise as type and output format, so the output is aimed at the file that was read.
  EditorHost::Current().OpenTableWindow(DOC_FILE_FORM, path.c_str(), title.c_str(), DOC_FILE_FORM,
                                        path.c_str());
}

std::string QRNManager::CopyTargetStart() const { return {}; }

// The shift is asked in centimetres and kept in the form's units, left and up negative.
void QRNManager::Shift() {
  Core().Shift(Selected(), [this](const std::string& entry, int& dx, int& dy) {
    // The dialog works on copies, so a cancelled question returns false with dx and dy as they
    // came in. An answer that leaves x at -20 and y at 30 sets dx to -20 and dy to 30: left and
    // down.
    std::int32_t x = dx;
    std::int32_t y = dy;
    const std::string message = ManagerMessage("表格：%s\n（往左上移動請輸入負值）", entry);
    if (!InputPosition(this, x, y, "水平向右移動：", "垂直向下移動：", message.c_str(),
                       "輸入表格資料偏移量", true))
      return false;
    dx = x;
    dy = y;
    return true;
  });
  // Runs whatever the answers were, so the list is rebuilt even after a cancelled shift.
  FillList();
}

void RunQRNManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* userCode) {
  QRNManager dialog(parent,
                    std::make_unique<QRNManagerCore>(directories, backupDirectories, userCode));
  // Has to come before Execute, which returns only when the dialog is finished.
  dialog.SetSendContext(typingRoom, "");
  static_cast<void>(dialog.Execute());
}
