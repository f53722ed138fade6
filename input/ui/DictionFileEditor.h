// The dictionary file editor (dialog 206): the dictionaries of one file, opened in the
// phrase editor, added, deleted, renamed, sorted; the counters reset; a text file imported,
// the file exported as text, and the office's groups imported. The file is saved once, when
// the editor closes.
#pragma once

#include <vector>

#include "input/OrgGroupList.h"
#include "platform/ui/TDialog.h"

class DictionFile;

class DictionFileEditor : public platform::TDialog {
 public:
  enum {
    IDD_DICTION_FILE_EDITOR = 206,
    IDC_SORT_BY_COUNT = 513,
    IDC_EXPORT_TEXT = 514,
    IDC_IMPORT_TEXT = 515,
    IDC_SORT_BY_TEXT = 516,
    IDC_SORT_BY_LENGTH = 517,
    IDC_RESET_COUNTERS = 518,
    IDC_FIELDS = 519,
    IDC_NAME = 520,
    IDC_TITLE = 521,
    IDC_OPEN = 522,
    IDC_UNSELECT_ALL = 523,
    IDC_SELECT_ALL = 524,
    IDC_RENAME = 525,
    IDC_DELETE = 526,
    IDC_ADD = 527,
    IDC_CLOSE = 528,
    IDC_IMPORT_GROUPS = 540,
  };

  DictionFileEditor(platform::TWindow* parent, DictionFile& file);

  void SetupWindow() override;
  /// Enter opens the dictionary named.
  void CmOk() override;

 private:
  void Refill();
  void TakeCaretLine();
  void Open();
  void Delete();
  void Rename();
  void Sort(int kind);
  void SelectAll(bool select);
  void ImportText();
  void ExportText();
  void ImportGroups();
  /// The names of the selected lines, in list order; a warning and none when nothing is
  /// selected.
  std::vector<std::string> SelectedOrWarn();

  DictionFile& file;
  OrgGroupList groups;
  OrgGroupList members;
};

/// Makes sure a file with the title exists in the ';'-separated directories (an empty one
/// under a generated name in the first), runs the editor on it and saves it at the end. A
/// file that cannot be opened leaves its error pending and shows no editor.
void RunDictionFileEditor(platform::TWindow* parent, const char* directories, const char* title);
