// What the two personnel-order entry dialogs share: one record of the document's list at a
// time with its counter, browsing, adding and deleting, the name and ID check, combo boxes
// offering the personnel code tables and completing a code or name as it is typed, and the
// entries typed anew appended to their code files on OK. Enter moves to the next field; Esc
// does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

class StringList;

class PersonnelOrderDialog : public platform::TDialog {
 public:
  enum {
    IDC_NAME = 500,
    IDC_ID = 501,
    IDC_ADD = 520,
    IDC_DELETE = 521,
    IDC_PREVIOUS = 522,
    IDC_NEXT = 523,
    IDC_COUNTER = 524,
    IDC_CONFIRM = 531,
    IDC_DISCARD = 532,
  };
  /// Every code is at most 19 bytes.
  static constexpr std::size_t kCodeBytes = 19;

  ~PersonnelOrderDialog() override;

  /// Loads the code tables, shows the first record and enables the buttons.
  void SetupWindow() override;
  /// 531: checks the name and ID, stores the record, appends the entries typed anew to their
  /// code files and closes with OK.
  void CmOk() override;
  /// 532: closes; what was stored in the list stays, no new entry reaches a code file.
  void CmCancel() override;

  void CmNext();
  void CmPrevious();
  void CmAdd();
  void CmDelete();
  /// Completes the text of a coded box to its code and name when it is a code or a name of
  /// the box's table (the rank boxes only from 3 bytes), and moves the focus on.
  void CompleteCode(int boxId);

  std::int32_t GetIndex() const { return index; }

 protected:
  /// A code file: its entries (or plain lines) offered in the boxes, the entries typed anew.
  struct CodeTable;
  /// A combo box on a table. `readBytes` of its text are completed; `next` gets the focus
  /// after a completion; a new entry goes also into the `twin` box (0: none).
  struct CodedBox {
    int id = 0;
    std::size_t table = 0;
    int readBytes = 255;
    bool fromThreeBytes = false;
    int next = 0;
    int twin = 0;
  };

  /// `fieldOrder`: the controls in the order Enter walks them.
  PersonnelOrderDialog(platform::TWindow* parent, int resourceId, const char* caption,
                       const char* codeDirectory, std::vector<int> fieldOrder);

  /// Adds a table loaded at set-up: a code file, or a file of plain lines; the warning shown
  /// when it cannot be loaded. Its index.
  std::size_t AddTable(const char* file, const char* missing, bool plainLines = false);
  /// Makes the combo box and has it completed as it is typed (not for plain lines).
  void AddCodedBox(const CodedBox& box);
  /// Makes an edit box with the size of the caller's buffer.
  void AddEdit(int id, unsigned size);

  virtual std::int32_t RecordCount() = 0;
  virtual void ShowFields() = 0;
  virtual void StoreFields() = 0;
  /// Appends a blank record that takes the current one's fields but the name and the ID.
  [[nodiscard]] virtual bool AppendCopyOfCurrent() = 0;
  virtual void RemoveCurrent() = 0;
  /// The buttons beyond the browsing ones.
  virtual void UpdateMoreButtons() {}

  /// The box's text cut on a character boundary to `bytes`.
  std::string Text(int id, std::size_t bytes) const;
  /// The box's first two blank-delimited tokens: the code (19 bytes) and the name (cut to
  /// `nameBytes`); both empty for an empty text.
  void ReadCoded(int id, std::size_t readBytes, std::size_t nameBytes, std::string& code,
                 std::string& name) const;
  /// "code name", or nothing without a code.
  void ShowCoded(int id, const char* code, const char* name);
  const char* Caption() const { return caption.c_str(); }

  std::int32_t index = 0;

 private:
  void LoadCodeTables();
  void FillBoxes();
  void ShowRecord();
  void UpdateButtons();
  /// The name is required; the ID, upper-cased, must be a valid number, and goes back into
  /// its box upper-cased.
  bool Validate();
  /// Adds each text that no item of its box begins with to the box (and its twin) and to
  /// its table's new entries.
  void RememberNewEntries();
  void FocusNextField();
  const CodedBox* FindBox(int id) const;

  std::string caption;
  std::string codeDirectory;
  std::vector<int> fieldOrder;
  std::vector<std::unique_ptr<CodeTable>> tables;
  std::vector<CodedBox> boxes;
  bool completing = false;
};
