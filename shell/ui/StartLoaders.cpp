/*
 * Keeps the signed-in user's state for the run in two places: the run context, which takes the
 * names, rights and directories, and one static record here, which holds the sign-in result, the
 * signature and the open dictionary. StoreSignIn fills both and must come before
 * LoadSignatureSettings, which reads the signature only for a stored sign-in and then reloads the
 * dictionaries. Errors from loading are cleared and shown as warnings, so a failed load does not
 * stop the start. ResetSignIn empties the static record but leaves the run context alone.
 */
#include "shell/ui/StartLoaders.h"

#include <algorithm>
#include <memory>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "input/OpenDictionFileList.h"
#include "platform/FileSystem.h"
#include "shell/RunContext.h"
#include "users/LoginResult.h"
#include "users/SignatureSettings.h"
#include "users/UserSealSetup.h"
#include "users/ui/LoginWindows.h"
#include "users/ui/SetupElectName.h"

namespace {

// The signature member may hold prefilled or default settings, so it counts as in use only while
// signatureLoaded is true.
struct SignIn {
  LoginResult user;
  bool signedIn = false;
  SignatureSettings signature;
  bool signatureLoaded = false;
  DictionFile* dictionary = nullptr;
};

SignIn& State() {
  static SignIn state;
  return state;
}

// A comparable stamp of a file's time; false when it has none.
bool FileStamp(const char* path, long long& stamp) {
  platform::FileInfo info;
  if (!platform::GetFileInfo(path, info)) return false;
  const platform::DateTime& t = info.modified;
  // Each factor exceeds the largest value of the field it makes room for, so later times give
  // larger stamps. December 2023 gives 2023 * 13 + 12 = 26311 and January 2024 gives 2024 * 13 + 1
  // = 26313. The result serves for comparison only and is not a count of seconds.
  stamp =
      ((((t.year * 13LL + t.month) * 32 + t.day) * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
  return true;
}

/// The settings the setup dialog starts from when no sealed ones loaded: those of a file of
/// the older, unsealed formats, else the defaults. They are not the settings in use until
/// the user stores the setup again.
void PrefillFromOlderFile(SignIn& state) {
  ClearError();
  if (!ReadUnsealedSealSetup(state.user, state.signature)) state.signature.Reset();
  ClearError();
}

}  // namespace

void StoreSignIn(const LoginResult& result) {
  RunContext& run = CurrentRun();
  StaticInfo& info = run.info;
  // A sign-in without a system path leaves the run's present one. This precedes StoreUserDetails,
  // which falls back on that path for the table directory.
  if (!result.systemPath.empty()) info.SystemPath = result.systemPath;
  info.LtdName = result.agencyName;
  info.LtdId = result.agencyCode;
  info.LtdAddress = result.agencyAddress;
  info.UserIndex = result.userIndex;
  info.OutsideUnitId = result.unitId.substr(0, 2);
  info.UserUnit = result.unit;
  info.UserId = result.code;
  info.UserName = result.name;
  info.UserDate = result.userKey;
  run.UserRights = result.rights;
  run.DispatchAllowed = result.dispatch;
  StoreUserDetails(result.details);
  State().user = result;
  State().signedIn = true;
}

void StoreUserDetails(const UserDetails& d) {
  RunContext& run = CurrentRun();
  StaticInfo& info = run.info;
  info.BackupDirectory = d.backupDirectory;
  info.DictionaryDirectory = d.dictionaryDirectory;
  info.DictionaryName = d.dictionaryName;
  info.DictionaryBackupDirectory = d.dictionaryBackupDirectory;
  info.TypingRoomDirectory = d.typingRoomDirectory;
  for (std::size_t i = 0; i < d.issuingWords.size(); ++i) info.IssueWords[i] = d.issuingWords[i];
  // Slot 5 carries the telephone; the issuing words fill the slots from 0.
  info.IssueWords[5] = d.telephone;
  run.UserDocumentDirectory = d.workDirectory;
  run.UserTableDirectory = d.paperDirectory.empty() ? info.SystemPath : d.paperDirectory;
}

void LoadDefaultDictionary() {
  const StaticInfo& info = CurrentRun().info;
  // Without a name the return comes before the release, so a dictionary already open stays open.
  if (info.DictionaryName.empty()) return;
  ReleaseDefaultDictionary();
  State().dictionary =
      OpenDictionFile(info.DictionaryDirectory.c_str(), info.DictionaryName.c_str());
  if (State().dictionary == nullptr) {
    ClearError();
    WarningBox("無法載入內定詞庫檔");
  }
}

void ReleaseDefaultDictionary() {
  if (State().dictionary != nullptr) {
    (void)ReleaseDictionFile(State().dictionary, false);
    // Nulling the pointer makes a second release do nothing and lets DefaultDictionary report that
    // none is open.
    State().dictionary = nullptr;
    ClearError();
  }
}

DictionFile* DefaultDictionary() { return State().dictionary; }

bool IsFileNewer(const char* source, const char* target) {
  long long from = 0;
  long long to = 0;
  // The target is tested first, so a target without a stamp gives true even when the source has
  // none either. Equal stamps give false, so an unchanged file is not copied again.
  if (!FileStamp(target, to)) return true;
  return FileStamp(source, from) && to < from;
}

void LoadServerDictionaries(const char* dictionaryDirectory) {
  std::int16_t automatic = 0;
  if (!GetSettingInt("ZVQEL", "AutoDicTrans", automatic)) automatic = 0;
  char path[256] = {};
  (void)GetSetting("ZVQEL", "AutoDicTrans_Path", path, sizeof path);
  // Both settings are needed: a zero switch or an empty path ends the method without a message.
  if (automatic == 0 || path[0] == '\0') return;
  if (!DirectoriesExist(path)) {
    std::string text = "找不到伺服器上指定詞庫目錄\n[";
    text += path;
    text += "]";
    WarningBox(text.c_str());
    return;
  }
  StringList names;
  ListFiles(path, "*.dic", names);
  bool copied = false;
  for (std::int32_t i = 0; i < names.GetCount(); ++i) {
    const std::string name = PathFileName(names.GetAt(i));
    const std::string source = JoinedPath(path, name);
    const std::string target =
        JoinedPath(dictionaryDirectory != nullptr ? dictionaryDirectory : "", name);
    if (IsFileNewer(source.c_str(), target.c_str()) && CopyFileTo(source.c_str(), target.c_str())) {
      copied = true;
    }
  }
  ClearError();
  // The default dictionary was opened before the copying, so it is opened again to pick up a file
  // that was replaced.
  if (copied) LoadDefaultDictionary();
}

void ReloadDictionaries() {
  // The user's own dictionary opens first, so it is there even when the server offers nothing; a
  // copied file makes it open a second time.
  LoadDefaultDictionary();
  LoadServerDictionaries(CurrentRun().info.DictionaryDirectory.c_str());
}

void LoadSignatureSettings() {
  const RunContext& run = CurrentRun();
  if (!run.OutsideCaller && !run.info.SystemPath.empty() && State().signedIn) {
    // Old errors are cleared first because HasError is part of the test after the read.
    ClearError();
    SignIn& state = State();
    state.signatureLoaded = ReadUserSealSetup(state.user, nullptr, state.signature);
    if (!state.signatureLoaded || HasError()) {
      ClearError();
      WarningBox("無法載入電子簽章資訊，電子簽章功能將無法作用");
      // The read can return true and still leave an error, so the flag is lowered here. The
      // prefill that follows does not raise it, and SignedInSignature goes on returning null.
      state.signatureLoaded = false;
      PrefillFromOlderFile(state);
    }
  }
  ReloadDictionaries();
}

// The pointer leads into the static record, so its contents change in place with a later load,
// setup or reset.
const SignatureSettings* SignedInSignature() {
  return State().signatureLoaded ? &State().signature : nullptr;
}

void RunSignatureSetup(platform::TWindow* parent) {
  SignIn& state = State();
  if (!state.signatureLoaded) PrefillFromOlderFile(state);
  if (!RunSetupElectName(parent, state.signature)) return;
  // Raised before the write, so the accepted settings serve for this run even when storing them
  // fails.
  state.signatureLoaded = true;
  ClearError();
  const LoginPrompts prompts = MakeLoginPrompts(parent);
  if (!WriteUserSealSetup(state.user, &prompts, state.signature) || HasError()) {
    ClearError();
    WarningBox("無法寫入電子簽章資訊");
  }
}

void ResetSignIn() {
  ReleaseDefaultDictionary();
  SignIn& state = State();
  state.user = LoginResult();
  state.signedIn = false;
  state.signature.Reset();
  state.signatureLoaded = false;
}
