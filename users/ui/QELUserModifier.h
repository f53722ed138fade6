// The user's own settings (dialog 211): directories, dictionary, password and, where shown,
// telephone and issuing words, written to the user's record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/File.h"
#include "base/StringList.h"
#include "platform/ui/TDialog.h"
#include "users/UserDatabase.h"
#include "users/ui/PasswordBoxes.h"

class ComboBox;

struct PasswordChange;

class QELUserModifier : public platform::TDialog {
 public:
  enum {
    IDD_USER_MODIFIER = 211,
    IDC_NAME = 500,
    IDC_SAVE = 501,
    IDC_PASSWORD_AGAIN = 502,
    IDC_PASSWORD = 503,
    IDC_TYPING_ROOM = 504,
    IDC_DICTIONARY_BACKUP = 505,
    IDC_DICTIONARY_NAME = 506,
    IDC_DICTIONARY = 507,
    IDC_PAPER = 508,
    IDC_BACKUP = 509,
    IDC_BROWSE = 520,
    IDC_TELEPHONE_LABEL = 523,
    IDC_TELEPHONE = 524,
    IDC_WORK = 526,
  };
  /// The issuing words' edits and labels, in the order of the record.
  static constexpr std::array<int, 5> kWordEdits = {522, 530, 531, 532, 534};
  static constexpr std::array<int, 5> kWordLabels = {521, 527, 528, 529, 533};

  /// Null replacement directories keep the stored ones.
  QELUserModifier(platform::TWindow* parent, const char* systemPath, std::int32_t record,
                  const char* paperDirectory, const char* dictionaryDirectory,
                  bool showIssuingWords);
  ~QELUserModifier() override;

  /// Opens the database for the dialog's life; "無法開啟系統檔案" when it does not open.
  [[nodiscard]] bool OpenDatabase();

  void SetupWindow() override;
  /// Enter moves to the next control; only the save button saves.
  void CmOk() override;

 private:
  void TakeTexts();
  void FillDictionaryNames();
  void DictionaryEdited();
  void Browse();
  void Save();
  /// Seals the user's seal file again under the new password's secret, which becomes the
  /// signed-in one.
  void ResealForNewPassword(const PasswordChange& change);

  std::string systemPath_;
  std::int32_t record_;
  std::string paperReplacement_;
  std::string dictionaryReplacement_;
  bool hasPaperReplacement_;
  bool hasDictionaryReplacement_;
  bool showIssuingWords_;
  File stream_;
  UserDetails details_;
  std::int16_t rights_ = 0;
  int browseTarget_ = IDC_WORK;
  bool filling_ = false;
  PasswordBoxes password_;
  ComboBox* dictionaryNames_;
  /// The listed dictionaries whose file names have no Big5 form (shown with '?' for what
  /// Big5 lacks), of every folder listed while the dialog is open: refused as the dictionary
  /// name.
  StringList unconvertibleDictionaries_;
};

/// Runs the dialog for the record, then reads the record's details again into `details`
/// (20-byte texts cut to 19 characters), whether or not the user saved.
void RunQELUserModifier(platform::TWindow* parent, const char* systemPath, std::int32_t record,
                        const char* paperDirectory, const char* dictionaryDirectory,
                        bool showIssuingWords, UserDetails& details);
