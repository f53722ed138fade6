// The installation's agency data and default directories (dialog 239), with the agency's
// name and code looked up in the organisation-code database. The runner creates the user
// database first when the system directory has none.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"
#include "users/UserDatabase.h"

class ComboBox;
class ListBox;
class LtdIDDatabase;

class SystemInfoModifier : public platform::TDialog {
 public:
  enum {
    IDD_SYSTEM_INFO = 239,
    IDC_BROWSE = 501,
    IDC_NAME = 502,
    IDC_DICTIONARY = 503,
    IDC_DICTIONARY_NAME = 504,
    IDC_TYPING_ROOM = 505,
    IDC_CODE = 506,
    IDC_CODES = 507,
    IDC_PAPER = 508,
    IDC_LIST_ALL = 509,
    IDC_ENC_DATA = 510,
    IDC_SEND_XML = 511,
    IDC_ADDRESS = 522,
  };
  static constexpr std::array<int, 5> kWordEdits = {516, 517, 518, 519, 521};
  static constexpr std::array<int, 5> kWordLabels = {512, 513, 514, 515, 520};

  /// `info`: the block read from the database; `created`: the database was made just now,
  /// so record 0's details are written with the block.
  SystemInfoModifier(platform::TWindow* parent, const char* systemPath, const UserSystemInfo& info,
                     bool created, bool showIssuingWords);
  ~SystemInfoModifier() override;

  void SetupWindow() override;
  /// Saves; "無法寫入系統資訊" keeps the dialog open.
  void CmOk() override;

 private:
  void FillDictionaryNames();
  void DictionaryEdited();
  void NameEdited();
  void CodeEdited();
  void CodeChosen();
  void ListAllToggled();
  void Browse();
  void TakeTexts();
  [[nodiscard]] bool Write();

  std::string systemPath_;
  UserSystemInfo info_;
  std::string codeAtSetup_;
  bool created_;
  bool showIssuingWords_;
  bool listAll_ = false;
  bool guard_ = false;
  bool filling_ = false;
  int browseTarget_ = IDC_PAPER;
  std::unique_ptr<LtdIDDatabase> codes_;
  ListBox* codeList_;
  ComboBox* dictionaryNames_;
  /// The listed dictionaries whose file names have no Big5 form (shown with '?' for what
  /// Big5 lacks), of every folder listed while the dialog is open: refused as the dictionary
  /// name.
  StringList unconvertibleDictionaries_;
};

/// With `quiet` and a readable database only records the directory in the settings. Else
/// runs the dialog, first creating the database when the directory holds none (the
/// administrator's password asked twice; nothing is made when cancelled) with the directories
/// given; a database that exists but does not read is never replaced ("無法讀取系統資訊檔").
/// `created` (may be null) tells whether a database was made. A non-empty default agency
/// name names the agency of a new database.
bool RunSystemInfoModifier(platform::TWindow* parent, const char* systemPath, bool quiet,
                           bool* created, const char* paperDirectory,
                           const char* dictionaryDirectory, bool showIssuingWords,
                           const char* defaultAgencyName);
