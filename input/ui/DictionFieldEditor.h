// The phrase editor (dialog 207): the phrases of one dictionary, added at the top, deleted,
// edited, their usage counters reset and the dictionary sorted. It changes the dictionary in
// memory only; the caller saves the file.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

class DictionField;
class DictionFile;

class DictionFieldEditor : public platform::TDialog {
 public:
  enum {
    IDD_DICTION_FIELD_EDITOR = 207,
    IDC_PHRASE = 510,
    IDC_PHRASES = 511,
    IDC_NAME = 512,
    IDC_SORT_BY_COUNT = 513,
    IDC_SORT_BY_TEXT = 516,
    IDC_SORT_BY_LENGTH = 517,
    IDC_RESET_COUNTERS = 518,
    IDC_EDIT = 522,
    IDC_DELETE = 526,
    IDC_ADD = 527,
    IDC_CLOSE = 528,
    IDC_CUSTOM_SORT = 529,
  };
  /// The longest phrase typed, in bytes.
  static constexpr int kMaxPhrase = 255;

  DictionFieldEditor(platform::TWindow* parent, DictionField& field);

  void SetupWindow() override;
  /// Enter adds the phrase typed.
  void CmOk() override;

 private:
  void Refill();
  void Add();
  void Delete();
  void Edit();
  void Sort(int kind);
  void CustomSort();
  void TakeCaretLine();
  /// The selected lines, in list order; a warning and none when nothing is selected.
  std::vector<int> SelectedOrWarn();

  DictionField& field;
};

/// Runs the phrase editor on the dictionary.
void RunDictionFieldEditor(platform::TWindow* parent, DictionField& field);

/// Offers the file's dictionaries by name in order (caption "選擇詞庫"), the one named `name`
/// preselected; true with the chosen name in `name`.
[[nodiscard]] bool SelectDictionField(platform::TWindow* parent, DictionFile& file,
                                      std::string& name);
