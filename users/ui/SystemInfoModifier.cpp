// The system information dialog and its runner.
#include "users/ui/SystemInfoModifier.h"

#include <cstring>
#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/Prompts.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "exchange/LtdIDDatabase.h"
#include "platform/SecureBuffer.h"
#include "platform/ui/TCheckBox.h"
#include "users/SignInCheck.h"
#include "users/ui/FocusTracking.h"
#include "users/ui/LoginWindows.h"

namespace {

// Edits the agency's data and default directories in a dialog, after making the user database if
// the directory has none. RunSystemInfoModifier reads the block and gives the dialog a copy;
// SetupWindow puts it into the controls, the edit notifications keep name, code and dictionary
// list in step, and CmOk takes the texts back and stores them through Write. The two flags guard_
// and filling_ keep the handlers from answering texts the dialog sets itself. The two data
// directories, encoded and XML, go to the settings instead of the database.
constexpr char kSection[] = "ZVQEL";

struct BrowseTarget {
  int id;
  const char* caption;
};

constexpr BrowseTarget kBrowseTargets[] = {
    {SystemInfoModifier::IDC_PAPER, "選擇內定公文用紙目錄"},
    {SystemInfoModifier::IDC_DICTIONARY, "選擇內定詞庫目錄"},
    {SystemInfoModifier::IDC_TYPING_ROOM, "選擇內定繕打室目錄"},
    {SystemInfoModifier::IDC_ENC_DATA, "選擇獎懲、派令詞庫目錄"},
    {SystemInfoModifier::IDC_SEND_XML, "上傳行政院XML檔目錄"},
};

std::string Setting(const char* key) {
  char value[PathSize] = {};
  static_cast<void>(GetSetting(kSection, key, value, sizeof value));
  return value;
}

/// The pending error first, then the message.
void ShowFailure(const char* message) {
  if (HasError()) static_cast<void>(ShowError());
  WarningBox(message);
}

/// Creates the database after the administrator's password was asked; false when it was
/// not made (cancelled, or refused with its messages).
bool CreateAsked(platform::TWindow* parent, const char* systemPath, const char* paperDirectory,
                 const char* dictionaryDirectory) {
  char password[kPasswordBufferSize] = {};
  if (!AskNewAdministratorPassword(MakeLoginPrompts(parent), password)) return false;
  // Drops an error left from earlier, so that ShowFailure reports what the steps below raised.
  ClearError();
  const std::string data = JoinedPath(systemPath, "data");
  // Makes the subdirectory alone: when the system directory itself is missing, nothing is made
  // here. The result is ignored because CreateUserDatabase decides about success.
  if (IsDirectory(systemPath) && !IsDirectory(data.c_str()))
    static_cast<void>(MakeDirectory(data.c_str()));
  const bool made =
      CreateUserDatabase(systemPath, paperDirectory, dictionaryDirectory, {}, password);
  // Comes before the test of the result, so the password is wiped after a failure too.
  platform::WipeBytes(password, sizeof password);
  if (!made) ShowFailure("無法建立系統資訊檔");
  return made;
}

}  // namespace

SystemInfoModifier::SystemInfoModifier(platform::TWindow* parent, const char* systemPath,
                                       const UserSystemInfo& info, bool created,
                                       bool showIssuingWords)
    : TDialog(parent, IDD_SYSTEM_INFO),
      systemPath_(systemPath),
      info_(info),
      created_(created),
      showIssuingWords_(showIssuingWords) {
  new EditBox(this, IDC_NAME, 81);
  new EditBox(this, IDC_CODE, 21);
  new EditBox(this, IDC_ADDRESS, 81);
  for (const BrowseTarget& target : kBrowseTargets) {
    auto* edit = new EditBox(this, target.id, 81);
    // One browse button serves all five directory edits. Clicking it takes the focus away, so the
    // edit that had it last is remembered here for Browse.
    TrackFocus(*edit, [this, id = target.id] { browseTarget_ = id; });
  }
  for (const int id : kWordEdits) new EditBox(this, id, 21);
  codeList_ = new ListBox(this, IDC_CODES);
  dictionaryNames_ = new ComboBox(this, IDC_DICTIONARY_NAME, 81);
  new platform::TCheckBox(this, IDC_LIST_ALL);
  using platform::TMessage;
  Responses.AddNotify(IDC_NAME, platform::EN_CHANGE, [this](const TMessage&) { NameEdited(); });
  Responses.AddNotify(IDC_CODE, platform::EN_CHANGE, [this](const TMessage&) { CodeEdited(); });
  Responses.AddNotify(IDC_CODES, platform::LBN_SELCHANGE,
                      [this](const TMessage&) { CodeChosen(); });
  Responses.AddNotify(IDC_DICTIONARY, platform::EN_CHANGE,
                      [this](const TMessage&) { DictionaryEdited(); });
  Responses.AddCommand(IDC_LIST_ALL, [this] { ListAllToggled(); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
}

// Defined here because the header only declares LtdIDDatabase, and the unique_ptr needs the
// complete type to delete it.
SystemInfoModifier::~SystemInfoModifier() = default;

void SystemInfoModifier::SetupWindow() {
  TDialog::SetupWindow();
  // Setting a text raises EN_CHANGE just as typing does. Without guard_ the lookups could replace
  // the stored name or code; without filling_ DictionaryEdited would take the still unfilled name
  // box into info_.dictionaryName.
  filling_ = true;
  guard_ = true;
  SetDlgItemText(IDC_ENC_DATA, Setting("EncData_Path").c_str());
  SetDlgItemText(IDC_SEND_XML, Setting("SendXMLData_Path").c_str());
  codes_ = std::make_unique<LtdIDDatabase>(systemPath_.c_str());
  codeAtSetup_ = info_.agencyCode;
  SetDlgItemText(IDC_CODE, info_.agencyCode.c_str());
  SetDlgItemText(IDC_PAPER, info_.paperDirectory.c_str());
  SetDlgItemText(IDC_NAME, info_.agencyName.c_str());
  SetDlgItemText(IDC_ADDRESS, info_.address.c_str());
  SetDlgItemText(IDC_DICTIONARY, info_.dictionaryDirectory.c_str());
  SetDlgItemText(IDC_TYPING_ROOM, info_.typingRoomDirectory.c_str());
  // Must follow the setting of the dictionary directory, which is read back from its edit.
  FillDictionaryNames();
  for (std::size_t k = 0; k < kWordEdits.size(); ++k) {
    if (showIssuingWords_) {
      SetDlgItemText(kWordEdits[k], info_.issuingWords[k].c_str());
      continue;
    }
    for (const int id : {kWordEdits[k], kWordLabels[k]}) {
      // Disabled as well as hidden, so that the keyboard does not reach them. TakeTexts then
      // leaves the stored words as they are.
      GetDlgItem(id)->Show(platform::SW_HIDE);
      GetDlgItem(id)->EnableWindow(false);
    }
  }
  guard_ = false;
  filling_ = false;
  CenterWindow(this);
}

void SystemInfoModifier::FillDictionaryNames() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitlesKeepingRefused(GetDlgItemText(IDC_DICTIONARY).c_str(), "*.dic", titles,
                                   unconvertibleDictionaries_);
  dictionaryNames_->Fill(titles, info_.dictionaryName.c_str());
  // Shows the name even if no listed title equals it, so a name from another folder stays in the
  // box.
  dictionaryNames_->SetWindowText(info_.dictionaryName.c_str());
}

void SystemInfoModifier::DictionaryEdited() {
  // Runs at every keystroke: while the typed path is not yet a directory, the old list stays.
  if (filling_ || !IsDirectory(GetDlgItemText(IDC_DICTIONARY).c_str())) return;
  // Keeps what the box shows now, since the refill writes info_.dictionaryName back into it.
  info_.dictionaryName = dictionaryNames_->GetWindowText();
  FillDictionaryNames();
}

void SystemInfoModifier::NameEdited() {
  if (guard_) return;
  char code[LtdIDDatabase::kCodeSize + 1] = {};
  if (!codes_->FindCodeByName(GetDlgItemText(IDC_NAME).c_str(), code)) return;
  // Setting the code raises EN_CHANGE for it; unguarded, CodeEdited would look the name up again
  // and could overwrite the text being typed.
  guard_ = true;
  SetDlgItemText(IDC_CODE, code);
  guard_ = false;
}

void SystemInfoModifier::CodeEdited() {
  if (guard_) return;
  const std::string code = GetDlgItemText(IDC_CODE);
  // An empty code is not searched for, so clearing the edit leaves the list's selection alone.
  // Selecting a line from code sends no LBN_SELCHANGE, so CodeChosen does not run.
  const int line = code.empty() ? -1 : codeList_->FindString(code.c_str());
  if (line >= 0) codeList_->SetSelIndex(line);
  char name[LtdIDDatabase::kNameSize + 1] = {};
  if (!codes_->FindNameByCode(code.c_str(), name)) return;
  guard_ = true;
  SetDlgItemText(IDC_NAME, name);
  guard_ = false;
}

void SystemInfoModifier::CodeChosen() {
  const int line = codeList_->GetSelIndex();
  if (line < 0) return;
  const std::string text = codeList_->GetString(line);
  // The first 17 characters are the code, blank-padded; the name follows.
  const std::string field = text.substr(0, LtdIDDatabase::kCodeSize);
  // For "A12" padded with 14 blanks, find gives 3 and "A12" remains. A code filling all 17
  // characters has no blank; find gives npos and the whole field is kept.
  const std::string code = field.substr(0, field.find(' '));
  // A line shorter than the code field has no name, and substr would throw for a start beyond its
  // end.
  const std::string name = text.size() > static_cast<std::size_t>(LtdIDDatabase::kCodeSize)
                               ? text.substr(LtdIDDatabase::kCodeSize)
                               : std::string();
  // Name and code both come from the chosen line; unguarded, setting one would look up the other.
  guard_ = true;
  SetDlgItemText(IDC_NAME, name.c_str());
  SetDlgItemText(IDC_CODE, code.c_str());
  guard_ = false;
}

void SystemInfoModifier::ListAllToggled() {
  listAll_ = !listAll_;
  CheckDlgButton(IDC_LIST_ALL, listAll_ ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // Emptied on both turns of the switch: with the listing off the list is empty, and CodeEdited
  // finds no line in it.
  codeList_->ClearList();
  if (!listAll_ || !codes_->IsValid()) return;
  char record[LtdIDDatabase::kRecordSize + 1] = {};
  const int count = codes_->GetCount();
  for (int i = 0; i < count; ++i) {
    // Records that cannot be read are skipped, so a line's index may differ from its record's; the
    // line to select is therefore searched by text.
    if (codes_->GetRecord(i, record)) codeList_->AddString(record);
  }
  const int line = codeAtSetup_.empty() ? -1 : codeList_->FindString(codeAtSetup_.c_str());
  if (line >= 0) codeList_->SetSelIndex(line);
}

void SystemInfoModifier::Browse() {
  // The paper directory is both the first entry and the initial browseTarget_, so this caption
  // fits before any edit had the focus.
  const char* caption = kBrowseTargets[0].caption;
  for (const BrowseTarget& target : kBrowseTargets) {
    if (target.id == browseTarget_) caption = target.caption;
  }
  char directory[PathSize] = {};
  AbsoluteDirectoryList(GetDlgItemText(browseTarget_).c_str(), directory);
  // For the dictionary directory this raises EN_CHANGE, and DictionaryEdited lists the new folder.
  if (SelectDirectory(this, directory, caption)) SetDlgItemText(browseTarget_, directory);
}

void SystemInfoModifier::TakeTexts() {
  info_.agencyName = GetDlgItemText(IDC_NAME);
  info_.address = GetDlgItemText(IDC_ADDRESS);
  info_.dictionaryDirectory = GetDlgItemText(IDC_DICTIONARY);
  // The answer does not matter: the typed path is stored even if the directory was not created.
  static_cast<void>(ConfirmCreateDirectory(this, info_.dictionaryDirectory.c_str()));
  info_.dictionaryName = dictionaryNames_->GetWindowText();
  info_.typingRoomDirectory = GetDlgItemText(IDC_TYPING_ROOM);
  static_cast<void>(ConfirmCreateDirectory(this, info_.typingRoomDirectory.c_str()));
  if (showIssuingWords_) {
    for (std::size_t k = 0; k < kWordEdits.size(); ++k)
      info_.issuingWords[k] = GetDlgItemText(kWordEdits[k]);
  }
  // The edit is set up with 21, more than the 17 characters of a code, so the text is cut to fit.
  info_.agencyCode = GetDlgItemText(IDC_CODE).substr(0, LtdIDDatabase::kCodeSize);
  info_.paperDirectory = GetDlgItemText(IDC_PAPER);
  static_cast<void>(ConfirmCreateDirectory(this, info_.paperDirectory.c_str()));
}

bool SystemInfoModifier::Write() {
  File stream;
  if (!OpenUserDatabase(systemPath_.c_str(), stream)) return false;
  bool written = WriteSystemInfoBlock(stream, info_);
  if (written && created_) {
    UserDetails details;
    details.paperDirectory = info_.paperDirectory;
    details.dictionaryDirectory = info_.dictionaryDirectory;
    details.dictionaryName = info_.dictionaryName;
    details.typingRoomDirectory = info_.typingRoomDirectory;
    details.issuingWords = info_.issuingWords;
    written = WriteUserDetails(stream, 0, details);
  }
  // Close stands first so that it runs even after a failed write; its own failure also counts as
  // not written.
  return stream.Close() && written;
}

void SystemInfoModifier::CmOk() {
  // Checked before anything is stored, so a refused dictionary name leaves settings and database
  // untouched.
  if (RefuseUnconvertibleBoxText(*this, unconvertibleDictionaries_, {IDC_DICTIONARY_NAME})) return;
  static_cast<void>(SetSetting(kSection, "EncData_Path", GetDlgItemText(IDC_ENC_DATA).c_str()));
  static_cast<void>(SetSetting(kSection, "SendXMLData_Path", GetDlgItemText(IDC_SEND_XML).c_str()));
  TakeTexts();
  if (!Write()) {
    WarningBox("無法寫入系統資訊");
    return;
  }
  TDialog::CmOk();
}

bool RunSystemInfoModifier(platform::TWindow* parent, const char* systemPath, bool quiet,
                           bool* created, const char* paperDirectory,
                           const char* dictionaryDirectory, bool showIssuingWords,
                           const char* defaultAgencyName) {
  // Every path returns true, cancelling and failures included; a caller learns from `created`
  // whether a database was made.
  if (created) *created = false;
  UserSystemInfo info;
  ClearError();
  const bool readable = ReadSystemInfo(systemPath, info);
  if (quiet && readable) {
    RememberSystemPath(systemPath);
    return true;
  }
  bool made = false;
  if (!readable) {
    // An existing file that does not read still holds every user: never replaced.
    if (FileExists(UserDatabasePath(systemPath).c_str())) {
      ShowFailure("無法讀取系統資訊檔");
      return true;
    }
    // The failed read of the missing file may have left an error, which is expected here and must
    // not be shown.
    ClearError();
    if (!CreateAsked(parent, systemPath, paperDirectory, dictionaryDirectory)) return true;
    made = true;
    // Set before the block is read back, so the caller hears of the new database even if that read
    // fails or the dialog is cancelled.
    if (created) *created = true;
    if (!ReadSystemInfo(systemPath, info)) {
      ShowFailure("無法讀取系統資訊檔");
      return true;
    }
    // Changes only the copy for the dialog; the name reaches the database when OK is pressed.
    if (defaultAgencyName && *defaultAgencyName) info.agencyName = defaultAgencyName;
  }
  SystemInfoModifier dialog(parent, systemPath, info, made, showIssuingWords);
  static_cast<void>(dialog.Execute());
  return true;
}
