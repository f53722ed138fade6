// The dialog that every file manager shows over its windowless manager (FileManagerCore):
// the file and backup directories, the list of the entries that pass the four search
// conditions, and the buttons that act on the selected entries. The kinds differ in their
// resource's control ids, the texts of their prompts, the fields offered, the window a file
// opens in and their extra buttons; the rest is this class's. The scratch file is cleared
// after every operation.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/TDialog.h"
#include "shell/FileManagerCore.h"

class ComboBox;
class ListBox;

/// The ids of one manager resource's controls.
struct FileManagerControls {
  int directories;
  int backupDirectories;
  int list;
  int useInternalName;
  /// The field and value boxes of condition 4; condition 1 has the highest ids.
  int firstField;
  int firstValue;
  int edit;
  int print;
  int rename;
  int browse;
  int search;
  int backup;
  int restore;
  int remove;
  int undelete;
  int copy;
  int move;
  int send;
  int setPassword;
  int removePassword;
  int readOnly;
  int writable;
  int settings;
  int close;
  int selectAll;
  int unselectAll;
  /// The line under the list that says how many files it leaves out, and why.
  int leftOut;
};

/// The texts of one kind's prompts.
struct FileManagerTexts {
  /// The fields the condition boxes offer, "無" first.
  std::span<const char* const> fields;
  /// 設定's label and caption.
  const char* undeleteLabel;
  const char* undeleteCaption;
  /// A copy's new title: the label, and the note with the entry for its "%s".
  const char* copyLabel;
  const char* copyNote;
  /// The typing room refused for being the file directory; the kind name is its "%s".
  const char* typingRoomRefused;
};

class FileManagerWindow : public platform::TDialog {
 public:
  /// The editors' mode while 列印 opens its windows.
  static constexpr int kPrintRights = 5;
  /// The command ids of the send methods' menu items, in menu order.
  enum SendMethod { kSendMapi = 900, kSendTypingRoom, kSendUpload, kSendDispatchData };
  /// The menu's title item: it only names the menu.
  static constexpr unsigned kSendMenuTitle = 899;

  FileManagerWindow(platform::TWindow* parent, int resourceId, const FileManagerControls& ids,
                    const FileManagerTexts& texts, std::unique_ptr<FileManagerCore> core);
  ~FileManagerWindow() override;

  /// The ids of the resource's controls.
  const FileManagerControls& Controls() const { return ids_; }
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
  /// password checks (FileManagerWindowSend.cpp).
  virtual void Send();

 protected:
  FileManagerCore& BaseCore() { return *core_; }
  FileManagerCore::Selection Selected() const;
  /// Every operation is followed by an empty scratch file, whatever it did with it. One that
  /// takes what was typed into some boxes (`entries`, by id) runs only when their texts have
  /// a Big5 form; otherwise the first that has none is refused by name and takes the focus.
  void OnOperation(int id, std::function<void()> operation, std::vector<int> entries = {});
  const std::string& UserName() const { return userName_; }

  /// Opens the file of an entry in its editor's window.
  virtual void OpenFile(const std::string& path, const std::string& title) = 0;
  /// Where the directory selector of 拷貝 starts.
  virtual std::string CopyTargetStart() const;
  /// The texts of the send menu's methods, from kSendMapi on.
  virtual std::vector<const char*> SendMethodTexts() const;
  /// Runs the method chosen on the entries that passed their checks.
  virtual void SendBy(unsigned method, const FileManagerCore::Selection& passed, bool anyPrivate);

 private:
  void ConnectControls();
  void ConnectOperations();
  void TrackBrowseTarget(int id, int target);
  /// The boxes a search takes: the folders and the conditions.
  std::vector<int> SearchEntries() const;
  void FillFieldBoxes();
  void UpdateButtons();
  int FieldId(int condition) const;
  int ValueId(int condition) const;
  ComboBox& FieldBox(int condition) const;
  ComboBox& ValueBox(int condition) const;
  void FieldChosen(int condition);
  void ValueChosen(int condition);

  // The operations (FileManagerWindowOperations.cpp).
  void Edit();
  void Print();
  void OpenSelected(const FileManagerCore::Selection& entries);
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
  bool ChooseTarget(std::string start, std::string& target);
  void SetPassword();
  void RemovePassword();
  void SetReadOnly();
  void SetWritable();
  void SetUndeleteCount();
  void ToggleInternalName();

  // Sending (FileManagerWindowSend.cpp).
  unsigned PickSendMethod();
  /// The selected entries that pass their password checks; the others are deselected.
  FileManagerCore::Selection PassedSelection(bool& anyPrivate);
  void SendByMail(const FileManagerCore::Selection& selected);
  /// 繕打室目錄: copies into a typing-room directory, asking first whether private files
  /// arrive without their private bit.
  void CopyFiles(const FileManagerCore::Selection& selected, bool privatePresent);
  void CopyWithoutPrivacy(const FileManagerCore::Selection& selected, const char* target);
  bool TypingRoomTarget(const std::string& entry, const char* chosen, const std::string& source,
                        std::string& target);

  FileManagerControls ids_;
  FileManagerTexts texts_;
  std::unique_ptr<FileManagerCore> core_;
  std::string typingRoom_;
  std::string userName_;
  ListBox* list_;
  bool closable_ = true;
  /// 0 while the file directories' edit had the focus last, 1 for the backup's.
  int browseTarget_ = 0;
  /// The edits' text changes count once the dialog has shown its directories.
  bool ready_ = false;
};
