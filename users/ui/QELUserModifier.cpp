// The user settings dialog and its runner.
#include "users/ui/QELUserModifier.h"

#include <string>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/Prompts.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "users/LoginResult.h"
#include "users/PasswordChange.h"
#include "users/SignedInSecret.h"
#include "users/UserPassword.h"
#include "users/UserSealSetup.h"
#include "users/ui/FocusTracking.h"
#include "users/ui/UserBoxes.h"

namespace {

// The buffer sizes of the record's texts, their zero included.
constexpr unsigned kLongField = 81;
// Room for 20 bytes of text and the zero. RunQELUserModifier later hands out the telephone and
// issuing words cut to 19.
constexpr unsigned kShortField = 21;

// Shares its order with the array in DirectoryField. SetupWindow, TakeTexts and Save walk both
// with k from 0 to 5, so a new directory needs an entry in each array and a higher bound in those
// three loops.
constexpr int kDirectoryEdits[] = {QELUserModifier::IDC_WORK,
                                   QELUserModifier::IDC_BACKUP,
                                   QELUserModifier::IDC_PAPER,
                                   QELUserModifier::IDC_DICTIONARY,
                                   QELUserModifier::IDC_DICTIONARY_BACKUP,
                                   QELUserModifier::IDC_TYPING_ROOM};

/// The edits that Enter steps through, in the order of the dialog.
constexpr int kEnterOrder[] = {QELUserModifier::IDC_WORK,
                               QELUserModifier::IDC_BACKUP,
                               QELUserModifier::IDC_PAPER,
                               QELUserModifier::IDC_DICTIONARY,
                               QELUserModifier::IDC_DICTIONARY_NAME,
                               QELUserModifier::IDC_DICTIONARY_BACKUP,
                               QELUserModifier::IDC_TYPING_ROOM,
                               QELUserModifier::IDC_PASSWORD,
                               QELUserModifier::IDC_PASSWORD_AGAIN,
                               QELUserModifier::IDC_TELEPHONE,
                               QELUserModifier::kWordEdits[0],
                               QELUserModifier::kWordEdits[1],
                               QELUserModifier::kWordEdits[2],
                               QELUserModifier::kWordEdits[3],
                               QELUserModifier::kWordEdits[4]};

/// The detail fields of the directory edits, in the order of kDirectoryEdits.
std::string* DirectoryField(UserDetails& details, int k) {
  // Pointers into the caller's details, so one loop can both read and assign the fields. The
  // result is valid only while `details` lives, and k must be 0 to 5.
  std::string* fields[] = {&details.workDirectory,
                           &details.backupDirectory,
                           &details.paperDirectory,
                           &details.dictionaryDirectory,
                           &details.dictionaryBackupDirectory,
                           &details.typingRoomDirectory};
  return fields[k];
}

}  // namespace

// The replacement texts have separate flags because an empty string is a valid replacement, while
// null means the stored directory stays. The database is not open yet: OpenDatabase must succeed
// before the dialog is executed, since SetupWindow reads the record.
QELUserModifier::QELUserModifier(platform::TWindow* parent, const char* systemPath,
                                 std::int32_t record, const char* paperDirectory,
                                 const char* dictionaryDirectory, bool showIssuingWords)
    : TDialog(parent, IDD_USER_MODIFIER),
      systemPath_(systemPath),
      record_(record),
      paperReplacement_(paperDirectory ? paperDirectory : ""),
      dictionaryReplacement_(dictionaryDirectory ? dictionaryDirectory : ""),
      hasPaperReplacement_(paperDirectory != nullptr),
      hasDictionaryReplacement_(dictionaryDirectory != nullptr),
      showIssuingWords_(showIssuingWords),
      password_(this, {IDC_PASSWORD, IDC_PASSWORD_AGAIN}) {
  for (const int id : kDirectoryEdits) {
    auto* edit = new EditBox(this, id, kLongField);
    // Clicking the browse button moves the focus away from the edit, so the last directory edit
    // that had it is remembered here. The id is captured by value because the loop variable is
    // gone when the handler runs.
    TrackFocus(*edit, [this, id] { browseTarget_ = id; });
  }
  dictionaryNames_ = new ComboBox(this, IDC_DICTIONARY_NAME, kLongField);
  new EditBox(this, IDC_TELEPHONE, kShortField);
  for (const int id : kWordEdits) new EditBox(this, id, kShortField);
  using platform::TMessage;
  // This fires for typing and also when Browse sets the text, so a directory picked there
  // refreshes the dictionary list too.
  Responses.AddNotify(IDC_DICTIONARY, platform::EN_CHANGE,
                      [this](const TMessage&) { DictionaryEdited(); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  // Enter only steps to the next box; the save button takes the texts, as OK does elsewhere.
  Responses.AddCommand(platform::IDOK, [this] { CmOk(); });
  AddOkCommand(IDC_SAVE, [this] { Save(); });
}

QELUserModifier::~QELUserModifier() { static_cast<void>(stream_.Close()); }

bool QELUserModifier::OpenDatabase() { return OpenDatabaseForDialog(systemPath_, stream_); }

void QELUserModifier::SetupWindow() {
  TDialog::SetupWindow();
  UserMain user;
  // When the record cannot be read, rights_ stays 0 and the name box is left blank.
  if (ReadUserMain(stream_, record_, user)) rights_ = user.rights;
  SetDlgItemText(IDC_NAME, user.name.c_str());
  static_cast<void>(ReadUserDetails(stream_, record_, details_));
  // The replacements only change the working details; they reach the record when the user saves,
  // and a cancelled dialog leaves the stored directories as they were.
  if (hasPaperReplacement_) details_.paperDirectory = paperReplacement_;
  if (hasDictionaryReplacement_) details_.dictionaryDirectory = dictionaryReplacement_;
  // Setting the dictionary edit raises its change notice. Without this flag DictionaryEdited would
  // call TakeTexts in the middle of the loop and overwrite details not yet shown, such as the
  // typing room directory, with the text of boxes that are still empty.
  filling_ = true;
  for (int k = 0; k < 6; ++k)
    SetDlgItemText(kDirectoryEdits[k], DirectoryField(details_, k)->c_str());
  filling_ = false;
  // The boxes learn only whether a password exists, not what it is.
  password_.Fill(HasUserPassword(stream_, record_));
  if (showIssuingWords_) {
    for (std::size_t k = 0; k < kWordEdits.size(); ++k)
      SetDlgItemText(kWordEdits[k], details_.issuingWords[k].c_str());
    SetDlgItemText(IDC_TELEPHONE, details_.telephone.c_str());
  } else {
    for (const int id : {kWordEdits[0], kWordEdits[1], kWordEdits[2], kWordEdits[3], kWordEdits[4],
                         kWordLabels[0], kWordLabels[1], kWordLabels[2], kWordLabels[3],
                         kWordLabels[4], int{IDC_TELEPHONE}, int{IDC_TELEPHONE_LABEL}}) {
      // Hiding alone is not enough: CmOk steps to the next enabled edit, so the hidden ones are
      // disabled as well to keep Enter from landing on them.
      GetDlgItem(id)->Show(platform::SW_HIDE);
      GetDlgItem(id)->EnableWindow(false);
    }
  }
  FillDictionaryNames();
  CenterWindow(this);
}

// Copies the boxes into details_, which is what Save writes. With the issuing words hidden, their
// fields and the telephone keep the values read from the record, so saving does not blank them.
void QELUserModifier::TakeTexts() {
  for (int k = 0; k < 6; ++k) *DirectoryField(details_, k) = GetDlgItemText(kDirectoryEdits[k]);
  details_.dictionaryName = dictionaryNames_->GetWindowText();
  if (!showIssuingWords_) return;
  for (std::size_t k = 0; k < kWordEdits.size(); ++k)
    details_.issuingWords[k] = GetDlgItemText(kWordEdits[k]);
  details_.telephone = GetDlgItemText(IDC_TELEPHONE);
}

// Lists the dictionaries of the working directory in details_, not of the edit, so callers must
// bring details_ up to date first.
void QELUserModifier::FillDictionaryNames() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitlesKeepingRefused(details_.dictionaryDirectory.c_str(), "*.dic", titles,
                                   unconvertibleDictionaries_);
  dictionaryNames_->Fill(titles, details_.dictionaryName.c_str());
  // Puts the name back as the box text even when no listed title matches it, so a name from
  // another folder is not lost.
  dictionaryNames_->SetWindowText(details_.dictionaryName.c_str());
}

// Runs on each change of the dictionary directory. TakeTexts comes first because
// FillDictionaryNames reads the directory from details_ and writes the name back from there;
// otherwise a name just typed would be replaced by the older one. While the path is half typed and
// names no directory, the list stays as it is.
void QELUserModifier::DictionaryEdited() {
  if (filling_) return;
  TakeTexts();
  if (IsDirectory(details_.dictionaryDirectory.c_str())) FillDictionaryNames();
}

void QELUserModifier::Browse() {
  char directory[PathSize] = {};
  // The buffer is longer than the text read into it: the edit gives at most 80 bytes and the zero,
  // and the selector may put a longer path in its place.
  static_cast<void>(GetDlgItemText(browseTarget_, directory, kLongField));
  if (SelectDirectory(this, directory, nullptr)) SetDlgItemText(browseTarget_, directory);
}

void QELUserModifier::CmOk() {
  // Enter steps to the next control; saving is the save button's alone.
  platform::TWindow* focus = platform::TWindow::GetFocus();
  if (focus == nullptr) return;
  const int count = static_cast<int>(std::size(kEnterOrder));
  for (int k = 0; k < count; ++k) {
    if (kEnterOrder[k] != focus->GetId()) continue;
    // Tries the other edits in order, wrapping round, and skips missing or disabled ones. With the
    // issuing words hidden, Enter in the second password box (k = 8) passes 9 to 14, all disabled,
    // and at step 7 reaches (8 + 7) % 15 = 0, the work directory.
    for (int step = 1; step < count; ++step) {
      platform::TWindow* next = GetDlgItem(kEnterOrder[(k + step) % count]);
      if (next && next->IsWindowEnabled()) {
        next->SetFocus();
        return;
      }
    }
  }
}

// Checks everything that can be refused before the first write; each early return leaves the
// dialog open with its texts, so the user can correct them and save again.
void QELUserModifier::Save() {
  if (RefuseUnconvertibleBoxText(*this, unconvertibleDictionaries_, {IDC_DICTIONARY_NAME})) return;
  TakeTexts();
  PasswordChange change;
  const PasswordBoxes::Reading reading = password_.Read(rights_ == UserRightsAdministrator, change);
  if (reading == PasswordBoxes::Reading::Differ) {
    WarningBox("請將兩密碼輸入成一致，以避免密碼設定錯誤");
    return;
  }
  if (reading == PasswordBoxes::Reading::Refused) return;
  // The details are written only once the password change has gone through; a failure of either
  // keeps the dialog open.
  if (!ApplyPasswordChange(stream_, record_, change) ||
      !WriteUserDetails(stream_, record_, details_)) {
    WarningBox("無法寫入使用者資料");
    return;
  }
  // Must follow ApplyPasswordChange: the new password is checked against the stored record to
  // obtain its secret.
  if (change.action == PasswordAction::Set) ResealForNewPassword(change);
  for (int k = 0; k < 6; ++k) {
    const std::string& directory = *DirectoryField(details_, k);
    // The record is already saved here, so a directory that is not created does not stop the
    // dialog from closing. Empty directories are skipped.
    if (!directory.empty()) static_cast<void>(ConfirmCreateDirectory(this, directory.c_str()));
  }
  // The base class is named on purpose: this class's own CmOk only moves the focus.
  TDialog::CmOk();
}

void QELUserModifier::ResealForNewPassword(const PasswordChange& change) {
  // The seal file opens only under the secret of the password it was sealed with; the new
  // password's secret becomes the signed-in one.
  LoginResult user;
  platform::SecureBuffer secret;
  // Checking the new text against the record just written yields its secret. If the record cannot
  // be read or the check does not match, neither the seal file nor the signed-in secret is
  // touched.
  if (!ReadLoginRecord(stream_, record_, RecordNames::Read, user) ||
      CheckUserPassword(stream_, record_, reinterpret_cast<const char*>(change.text.Data()),
                        secret) != PasswordCheck::Match)
    return;
  user.systemPath = systemPath_;
  if (!ResealUserSealSetup(user, GetSignedInUserSecret(), secret))
    WarningBox("無法寫入電子簽章資訊");
  // Comes last, because the resealing above still needs the old signed-in secret to open the file.
  KeepSignedInUserSecret(std::move(secret));
}

void RunQELUserModifier(platform::TWindow* parent, const char* systemPath, std::int32_t record,
                        const char* paperDirectory, const char* dictionaryDirectory,
                        bool showIssuingWords, UserDetails& details) {
  {
    // The inner block ends the dialog's life, and with it closes its database, before the file is
    // opened again below.
    QELUserModifier dialog(parent, systemPath, record, paperDirectory, dictionaryDirectory,
                           showIssuingWords);
    if (dialog.OpenDatabase()) static_cast<void>(dialog.Execute());
  }
  File stream;
  // Read into a local first, so the caller's `details` stay unchanged when the database or the
  // record cannot be read. Reading from the file, not from the dialog, leaves out edits that were
  // cancelled.
  UserDetails read;
  if (OpenUserDatabase(systemPath, stream) && ReadUserDetails(stream, record, read)) {
    for (std::string& word : read.issuingWords) word = Big5Cut(word.c_str(), 19);
    read.telephone = Big5Cut(read.telephone.c_str(), 19);
    details = read;
  }
  static_cast<void>(stream.Close());
}
