// The document file manager's dialog: its resource's controls and texts, the template
// manager's own texts, and documents opened in the document view.
#include "shell/ui/QELManager.h"

#include <utility>

#include "editor/ui/EditorHost.h"
#include "shell/ManagerCondition.h"

namespace {

// Turns the general file manager window into a manager of either documents or templates. Two
// constant tables tell the window which controls and texts to use, and the constructor passes them
// on together with the core it takes over. The core's extension then decides the kind: "nod" means
// templates, which changes the texts at set-up and the type of window a file opens in, while other
// extensions are treated as documents. The runner builds the core, sets the sending context and
// executes the dialog, in that order.
constexpr FileManagerControls kDocumentControls{
    .directories = QELManager::IDC_DIRECTORIES,
    .backupDirectories = QELManager::IDC_BACKUP_DIRECTORIES,
    .list = QELManager::IDC_LIST,
    .useInternalName = QELManager::IDC_USE_INTERNAL_NAME,
    .firstField = QELManager::IDC_FIRST_FIELD,
    .firstValue = QELManager::IDC_FIRST_VALUE,
    .edit = QELManager::IDC_EDIT,
    .print = QELManager::IDC_PRINT,
    .rename = QELManager::IDC_RENAME,
    .browse = QELManager::IDC_BROWSE,
    .search = QELManager::IDC_SEARCH,
    .backup = QELManager::IDC_BACKUP,
    .restore = QELManager::IDC_RESTORE,
    .remove = QELManager::IDC_DELETE,
    .undelete = QELManager::IDC_UNDELETE,
    .copy = QELManager::IDC_COPY,
    .move = QELManager::IDC_MOVE,
    .send = QELManager::IDC_SEND,
    .setPassword = QELManager::IDC_SET_PASSWORD,
    .removePassword = QELManager::IDC_REMOVE_PASSWORD,
    .readOnly = QELManager::IDC_READ_ONLY,
    .writable = QELManager::IDC_WRITABLE,
    .settings = QELManager::IDC_SETTINGS,
    .close = QELManager::IDC_CLOSE,
    .selectAll = QELManager::IDC_SELECT_ALL,
    .unselectAll = QELManager::IDC_UNSELECT_ALL,
    .leftOut = QELManager::IDC_LEFT_OUT};

// The range 0～10 is written into the label as plain text, so a changed limit has to be changed
// here as well.
const FileManagerTexts kDocumentTexts{.fields = ManagerCondition::kFields,
                                      .undeleteLabel = "可刪除救回的文件數目(0～10)：",
                                      .undeleteCaption = "設定可刪除救回的文件數目",
                                      .copyLabel = "新的文件名稱：",
                                      .copyNote = "欲複製的文件：%s",
                                      .typingRoomRefused = "繕打室目錄不能為目前%s所在目錄"};

}  // namespace

QELManager::QELManager(platform::TWindow* parent, std::unique_ptr<QELManagerCore> core)
    : FileManagerWindow(parent, IDD_MANAGER, kDocumentControls, kDocumentTexts, std::move(core)) {
  // The control table has no entry for this button, so it is bound here by its id. Templates use
  // the same button for resetting: Convert branches on the extension.
  OnOperation(IDC_CONVERT, [this] { Convert(); });
}

// The cast is unchecked. It holds because the constructor accepts nothing but a QELManagerCore or
// a class derived from it, such as QEL2ManagerCore.
QELManagerCore& QELManager::Core() { return static_cast<QELManagerCore&>(BaseCore()); }

void QELManager::SetupWindow() {
  // The base goes first, so that the template texts are the last ones written to the controls.
  FileManagerWindow::SetupWindow();
  if (Core().GetExtension() == "nod") ShowTemplateTexts();
}

void QELManager::ShowTemplateTexts() {
  SetCaption("新公文樣版管理");
  SetDlgItemText(IDC_LIST_LABEL, "現有樣版");
  SetDlgItemText(IDC_DIRECTORIES_LABEL, "樣版目錄：");
  SetDlgItemText(IDC_CONVERT, "重置");
}

void QELManager::OpenFile(const std::string& path, const std::string& title) {
  const int type =
      Core().GetExtension() == "nod" ? EditorHost::kTemplateType : EditorHost::kDocumentType;
  // The file itself is where the window saves: without it the document would come up
  // untitled and Save would ask for a new file, leaving this one behind.
  EditorHost::Current().OpenDocumentWindow(type, path.c_str(), title.c_str(), type, path.c_str());
}

void RunQELManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* systemPath,
                   const char* userCode, const char* userName, const char* extension) {
  QELManager dialog(parent, std::make_unique<QELManagerCore>(directories, backupDirectories,
                                                             systemPath, userCode, extension));
  dialog.SetSendContext(typingRoom, userName);
  static_cast<void>(dialog.Execute());
}
