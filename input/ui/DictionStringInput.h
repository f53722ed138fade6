// The dictionary entry chooser (dialog 278): phrases collected from any dictionary of any
// dictionary file of a directory into a list of chosen entries. It holds at most one file.
#pragma once

#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"

class DictionField;
class DictionFile;

class DictionStringInput : public platform::TDialog {
 public:
  enum {
    IDD_DICTION_STRING_INPUT = 278,
    IDC_ADD = 527,
    IDC_DIRECTORY = 530,
    IDC_TITLES = 531,
    IDC_BROWSE = 532,
    IDC_FIELDS = 533,
    IDC_SEARCH = 534,
    IDC_PHRASES = 535,
    IDC_ADD_ALL = 536,
    IDC_REMOVE = 537,
    IDC_CLEAR = 538,
    IDC_CHOSEN = 539,
  };
  /// The longest search text, in bytes.
  static constexpr int kMaxSearch = 20;

  /// The caller's file title and dictionary are shown first when they exist.
  DictionStringInput(platform::TWindow* parent, const char* directory, const char* title,
                     const char* fieldName, StringList& result);
  /// Releases the open file.
  ~DictionStringInput() override;

  void SetupWindow() override;
  /// Appends the chosen entries to the caller's list.
  void CmOk() override;

 private:
  void FillTitles();
  void FillFields(const char* preferred);
  void FillPhrases();
  /// Opens the title; `keepOnFailure` keeps the previous file (and says why) when it cannot.
  void OpenTitle(const std::string& title, bool keepOnFailure);
  void TitleChosen();
  void TitleTyped();
  void FieldChanged(const std::string& name);
  void Browse();
  void Search();
  void Add();
  void AddAll();
  void Remove();
  void Clear();
  /// Adds the text to the chosen entries in sorted place unless a chosen entry begins with
  /// it (and, when `sameLength`, is as long).
  void Choose(const std::string& text, bool sameLength);

  std::string directory;
  std::string callerTitle;
  std::string callerField;
  StringList& result;
  DictionFile* file = nullptr;
  DictionField* field = nullptr;
  /// The listed titles that stand for files whose names have no Big5 form: the file name
  /// with '?' for what Big5 lacks, refused when chosen and passed over when a title is
  /// opened first.
  StringList unconvertible;
  /// Changing a combo box's text from a handler raises further notifications.
  bool busy = false;
};

/// True on OK, with the chosen entries appended to the list in their order.
[[nodiscard]] bool RunDictionStringInput(platform::TWindow* parent, const char* directory,
                                         const char* title, const char* fieldName,
                                         StringList& result);
