// The document file manager's dialog: the document (or template) and backup directories, the
// list of the entries that pass the four search conditions, and the buttons that act on the
// selected entries. What the operations do is the windowless manager's (QELManagerCore); the
// dialog reads the controls, asks the questions through its dialogs and refills the list.
// The scratch document is cleared after every operation.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/TDialog.h"
#include "shell/QELManagerCore.h"

class ComboBox;
class ListBox;

class QELManager : public platform::TDialog {
 public:
  enum {
    IDD_MANAGER = 400,
    IDC_SETTINGS = 503,
    IDC_CONVERT = 504,
    IDC_REMOVE_PASSWORD = 505,
    IDC_SET_PASSWORD = 506,
    IDC_SEND = 507,
    IDC_MOVE = 508,
    IDC_COPY = 509,
    IDC_UNDELETE = 510,
    IDC_DELETE = 511,
    IDC_RESTORE = 512,
    IDC_BACKUP = 513,
    IDC_CLOSE = 514,
    IDC_UNSELECT_ALL = 515,
    IDC_SELECT_ALL = 516,
    IDC_BROWSE = 517,
    IDC_LIST = 518,
    IDC_BACKUP_DIRECTORIES = 519,
    IDC_DIRECTORIES = 520,
    IDC_RENAME = 521,
    IDC_EDIT = 522,
    IDC_FIRST_VALUE = 523,  // 526, 525, 524, 523: the values of conditions 1 to 4
    IDC_FIRST_FIELD = 527,  // 530, 529, 528, 527: the fields of conditions 1 to 4
    IDC_SEARCH = 531,
    IDC_READ_ONLY = 532,
    IDC_WRITABLE = 533,
    IDC_PRINT = 534,
    IDC_DIRECTORIES_LABEL = 535,
    IDC_LIST_LABEL = 536,
    IDC_USE_INTERNAL_NAME = 537
  };
  /// The editors' mode while 列印 opens its windows.
  static constexpr int kPrintRights = 5;

  QELManager(platform::TWindow* parent, std::unique_ptr<QELManagerCore> core);
  ~QELManager() override;

  QELManagerCore& Core() { return *core_; }
  /// The typing-room directory list (made absolute) and the user's name, which sending and
  /// resetting templates use.
  void SetSendContext(const char* typingRoom, const char* userName);
  /// False while a menu of the send operation is open: the dialog cannot close meanwhile.
  void SetClosable(bool closable) { closable_ = closable; }
  bool CanClose() override;

  void SetupWindow() override;
  /// Enter closes the dialog as 結束 does.
  void CmOk() override;
  void CmCancel() override;

  /// Refills the list with the conditions the eight boxes hold.
  virtual void FillList();
  /// 傳送: the method picked from the "傳送方式" menu, run on the entries that pass their
  /// password checks (QELManagerSend.cpp).
  virtual void Send();
  /// The command ids of the send methods' menu items, in menu order.
  enum SendMethod { kSendMapi = 900, kSendTypingRoom, kSendUpload, kSendDispatchData };
  /// The menu's title item: it only names the menu.
  static constexpr unsigned kSendMenuTitle = 899;

 protected:
  QELManagerCore::Selection Selected() const;

 private:
  void ConnectControls();
  void ConnectOperations();
  void OnOperation(int id, void (QELManager::*operation)());
  void TrackBrowseTarget(int id, int target);
  void ShowTemplateTexts();
  void FillFieldBoxes();
  void UpdateButtons();
  static int FieldId(int condition);
  static int ValueId(int condition);
  ComboBox& FieldBox(int condition) const;
  ComboBox& ValueBox(int condition) const;
  void FieldChosen(int condition);
  void ValueChosen(int condition);

  // The operations (QELManagerOperations.cpp).
  void Edit();
  void Print();
  void OpenSelected(const QELManagerCore::Selection& entries);
  void OpenEntry(const std::string& entry);
  void OpenCaretEntry();
  void Rename();
  void Browse();
  void DirectoriesChanged();
  void BackupDirectoriesChanged();
  void BackUp();
  void Restore();
  void Delete();
  void Undelete();
  void Copy();
  void Move();
  bool ChooseTarget(std::string& target);
  void SetPassword();
  void RemovePassword();
  void SetReadOnly();
  void SetWritable();
  void SetUndeleteCount();
  void ToggleInternalName();

  // Converting, resetting and sending (QELManagerConvert.cpp, QELManagerSend.cpp).
  void Convert();
  unsigned PickSendMethod();
  /// The selected entries that pass their password checks; the others are deselected.
  QELManagerCore::Selection PassedSelection(bool& anyPrivate);
  void SendByMail(const QELManagerCore::Selection& selected);
  /// 繕打室目錄: copies into a typing-room directory, asking first whether private documents
  /// arrive without their private bit.
  void CopyFiles(const QELManagerCore::Selection& selected, bool privatePresent);
  void CopyWithoutPrivacy(const QELManagerCore::Selection& selected, const char* target);
  bool TypingRoomTarget(const std::string& entry, const char* chosen, const std::string& source,
                        std::string& target);
  void UploadToDocumentManager(const QELManagerCore::Selection& selected);
  void UploadDispatchData(const QELManagerCore::Selection& selected);

  std::unique_ptr<QELManagerCore> core_;
  std::string typingRoom_;
  std::string userName_;
  ListBox* list_;
  bool closable_ = true;
  /// 0 while the document directories' edit had the focus last, 1 for the backup's.
  int browseTarget_ = 0;
  /// The edits' text changes count once the dialog has shown its directories.
  bool ready_ = false;
};

/// Runs the manager over the documents ("qel") or templates ("nod") of `directories`; the
/// user code hides other users' private documents. The typing room and the user's name serve
/// sending and resetting templates.
void RunQELManager(platform::TWindow* parent, const char* directories,
                   const char* backupDirectories, const char* typingRoom, const char* systemPath,
                   const char* userCode, const char* userName, const char* extension);
