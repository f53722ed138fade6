// The user database: opening and creating the file, the system-information block, the
// counts and the record states.
#include "users/UserDatabase.h"

#include <algorithm>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "platform/NewFile.h"
#include "users/UserRecordLayout.h"

using namespace userdb;

namespace {

// Opened unbuffered: every workstation writes the file, so no block may be kept.
constexpr char kSharedMode[] = "rwsn";

// Writes everything before the first record front to back. The 8 taken off the first run of zeros
// stands for the magic and the format word already written. The user count falls in the last run,
// so it starts at 0 and the first append takes index 0.
bool WriteHeader(File& stream) {
  return SeekTo(stream, 0) && stream.Write(kMagic, sizeof kMagic) &&
         stream.WriteShort(kFormatWord) && WriteZeros(stream, kSystemBlockAt - 8) &&
         WriteZeros(stream, kUserCountAt - kSystemBlockAt) && WriteZeros(stream, 12 + 116);
}

UserSystemInfo NewSystemInfo(const char* systemPath, const char* paperDirectory,
                             const char* dictionaryDirectory,
                             const std::array<std::string, 5>& issuingWords) {
  // The defaults are built from the absolute path because they are stored in the shared file and
  // read later by programs started from other directories.
  char absolute[PathSize];
  AbsoluteDirectoryList(systemPath, absolute);
  UserSystemInfo info;
  // Null selects the default folder under the system directory; an empty string is taken as given.
  info.paperDirectory = paperDirectory ? paperDirectory : JoinedPath(absolute, "qrn");
  info.dictionaryDirectory =
      dictionaryDirectory ? dictionaryDirectory : JoinedPath(absolute, kBasicDictionaryFolder);
  info.dictionaryName = kBasicDictionaryName;
  info.issuingWords = issuingWords;
  return info;
}

bool FillNewDatabase(File& stream, const char* systemPath, const char* paperDirectory,
                     const char* dictionaryDirectory,
                     const std::array<std::string, 5>& issuingWords, const char* password) {
  // The order matters: AppendUserRecord reads the user count from the header and copies the
  // directories from the system block into the new record, so both must be there first. The
  // administrator becomes record 0, the one whose rights WriteUserMain fixes.
  return WriteHeader(stream) &&
         WriteSystemInfoBlock(stream, NewSystemInfo(systemPath, paperDirectory, dictionaryDirectory,
                                                    issuingWords)) &&
         AppendUserRecord(stream, "系統管理員", "SYSTEM MANAGER", "系統管理員",
                          UserRightsAdministrator, password, issuingWords, "");
}

// A flag that cannot be read counts as not set, so a false result does not prove that the record
// is readable.
bool ReadFlag(File& stream, std::int32_t index, std::int32_t field) {
  std::uint8_t flag = 0;
  return ReadByteAt(stream, RecordOffset(index, field), flag) && flag != 0;
}

bool AdjustDeletedCount(File& stream, int step) {
  return SetDeletedUserCount(stream, GetDeletedUserCount(stream) + step);
}

}  // namespace

// Keeps the absolute path under two names, one for this program version and one for the latest use
// by any version. A setting that cannot be stored is ignored; the database itself does not depend
// on it.
void RememberSystemPath(const char* systemPath) {
  char absolute[PathSize];
  AbsoluteDirectoryList(systemPath, absolute);
  const std::string versionKey = std::string("SystemPath ") + ProgramVersion;
  static_cast<void>(SetSetting("ZVQEL", versionKey.c_str(), absolute));
  static_cast<void>(SetSetting("ZVQEL", "LastSystemPath", absolute));
}

std::string UserDatabasePath(const char* systemPath) {
  return JoinedPath(JoinedPath(systemPath ? systemPath : "", "data"), "zvqel.cfg");
}

// Opens only what is at the path now, without the folder creation and the copying that
// OpenUserDatabase does first. IsUserDatabase and ReadSystemInfo use it so that a mere look
// changes nothing on disk.
bool OpenUserDatabaseOnly(const char* systemPath, File& stream) {
  stream.SetName(UserDatabasePath(systemPath).c_str());
  return stream.Open(kSharedMode);
}

bool OpenUserDatabase(const char* systemPath, File& stream) {
  const std::string data = JoinedPath(systemPath ? systemPath : "", "data");
  // The folder is made only inside an existing system directory, so a mistyped path does not bring
  // a new tree into being.
  if (IsDirectory(systemPath) && !IsDirectory(data.c_str()) && !MakeDirectory(data.c_str()))
    return false;
  const std::string path = UserDatabasePath(systemPath);
  const std::string oldPath = JoinedPath(systemPath ? systemPath : "", "zvqel.cfg");
  // A database directly in the system directory is copied into the data folder once. As soon as
  // the new file exists the old one is ignored, since copying again would undo every later change.
  // The old file stays where it is.
  if (!FileExists(path.c_str()) && FileExists(oldPath.c_str()) &&
      !CopyFileTo(oldPath.c_str(), path.c_str()))
    return false;
  return OpenUserDatabaseOnly(systemPath, stream);
}

bool IsUserDatabase(const char* systemPath) {
  File stream;
  if (!OpenUserDatabaseOnly(systemPath, stream)) return false;
  char magic[sizeof kMagic] = {};
  // A file shorter than the magic fails on the read length before any bytes are compared.
  const bool same = stream.Read(magic, sizeof magic) == sizeof magic &&
                    std::equal(magic, magic + sizeof magic, kMagic);
  static_cast<void>(stream.Close());
  return same;
}

bool CreateUserDatabase(const char* systemPath, const char* paperDirectory,
                        const char* dictionaryDirectory,
                        const std::array<std::string, 5>& issuingWords,
                        const char* administratorPassword) {
  // Checked before anything touches the disk, so a missing password leaves no file behind.
  if (!administratorPassword || !*administratorPassword) {
    PostError(ERR_BAD_INPUT);
    return false;
  }
  // Never over an existing file: one that could not be read just now still holds every user.
  const std::string path = UserDatabasePath(systemPath);
  if (platform::CreateNewFile(path) != 1) {
    PostError(ERR_CREATE_FILE, path.c_str());
    return false;
  }
  File stream(path.c_str());
  const bool filled = stream.Open(kSharedMode) &&
                      FillNewDatabase(stream, systemPath, paperDirectory, dictionaryDirectory,
                                      issuingWords, administratorPassword);
  // Close comes first in the condition so that it runs even when filling failed: the file is then
  // closed before it is removed, and a failure reported at closing also counts. Removing the
  // half-made file matters because a later attempt refuses to create over an existing one.
  if (!stream.Close() || !filled) {
    static_cast<void>(RemoveFile(path.c_str(), true));
    return false;
  }
  // Reached only with a complete database, so the settings do not point to a failed creation.
  RememberSystemPath(systemPath);
  return true;
}

bool ReadSystemInfo(const char* systemPath, UserSystemInfo& info) {
  File stream;
  if (!OpenUserDatabaseOnly(systemPath, stream)) return false;
  const bool read = ReadSystemInfoBlock(stream, info);
  static_cast<void>(stream.Close());
  return read;
}

// Seeks once and then reads the fields one after another, so their order and sizes must match
// WriteSystemInfoBlock exactly; one field added on one side only would shift all that follow. On
// failure, info may be partly filled.
bool ReadSystemInfoBlock(File& stream, UserSystemInfo& info) {
  bool whole = SeekTo(stream, kSystemBlockAt) && ReadText(stream, kLongText, info.agencyName) &&
               ReadText(stream, kShortText, info.agencyCode) &&
               ReadText(stream, kLongText, info.paperDirectory) &&
               ReadText(stream, kLongText, info.dictionaryDirectory) &&
               ReadText(stream, kLongText, info.dictionaryName) &&
               ReadText(stream, kLongText, info.typingRoomDirectory);
  // After the first failed read, whole stays false and the remaining fields are not read.
  for (std::string& word : info.issuingWords) whole = whole && ReadText(stream, kShortText, word);
  whole = whole && ReadText(stream, kLongText, info.address);
  // Drops trailing spaces: "ABC  " has its last other character at 2, so erasing starts at 3. For
  // a name of spaces only, the search returns npos, and npos + 1 wraps to 0, which empties the
  // name.
  info.agencyName.erase(info.agencyName.find_last_not_of(' ') + 1);
  return whole;
}

bool WriteSystemInfoBlock(File& stream, const UserSystemInfo& info) {
  bool whole = SeekTo(stream, kSystemBlockAt) &&
               WriteText(stream, info.agencyName.c_str(), kLongText) &&
               WriteText(stream, info.agencyCode.c_str(), kShortText) &&
               WriteText(stream, info.paperDirectory.c_str(), kLongText) &&
               WriteText(stream, info.dictionaryDirectory.c_str(), kLongText) &&
               WriteText(stream, info.dictionaryName.c_str(), kLongText) &&
               WriteText(stream, info.typingRoomDirectory.c_str(), kLongText);
  for (const std::string& word : info.issuingWords)
    whole = whole && WriteText(stream, word.c_str(), kShortText);
  return whole && WriteText(stream, info.address.c_str(), kLongText);
}

// Gives 0 when the count cannot be read, which looks the same as an empty database.
// AppendUserRecord reads the count itself for that reason: taking a failure for 0 would overwrite
// record 0.
std::int32_t GetUserCount(File& stream) {
  std::int32_t count = 0;
  return ReadLongAt(stream, kUserCountAt, count) ? count : 0;
}

bool SetUserCount(File& stream, std::int32_t count) {
  return WriteLongAt(stream, kUserCountAt, count);
}

std::int32_t GetDeletedUserCount(File& stream) {
  std::int32_t count = 0;
  return ReadLongAt(stream, kDeletedCountAt, count) ? count : 0;
}

bool SetDeletedUserCount(File& stream, std::int32_t count) {
  return WriteLongAt(stream, kDeletedCountAt, count);
}

// Gives a count that loops can trust to stay inside the file: a stored 12 with only 10 whole
// records gives 10, and a negative count gives 0. The stored count still decides when the file is
// longer, as after an append that wrote its record but not the new count.
std::int32_t ScannableUserCount(File& stream) {
  const std::int32_t stored = GetUserCount(stream);
  const std::int32_t size = stream.GetSize();
  const std::int32_t whole = size > kFirstRecordAt ? (size - kFirstRecordAt) / kRecordSize : 0;
  return std::max(0, std::min(stored, whole));
}

bool IsUserDeleted(File& stream, std::int32_t index) {
  return ReadFlag(stream, index, kDeletedFlag);
}

bool IsUserPurged(File& stream, std::int32_t index) { return ReadFlag(stream, index, kPurgedFlag); }

// An already deleted record returns early, or the deleted count would go up twice for one user.
// The flag is written before the count, so a failed flag write leaves the count alone.
bool DeleteUserRecord(File& stream, std::int32_t index) {
  if (IsUserDeleted(stream, index)) return true;
  return WriteByteAt(stream, RecordOffset(index, kDeletedFlag), 1) && AdjustDeletedCount(stream, 1);
}

bool PurgeUserRecord(File& stream, std::int32_t index) {
  if (IsUserPurged(stream, index)) return true;
  // The deleted count covers records that are deleted but not purged. Purging a live user adds 1
  // through DeleteUserRecord and takes 1 off again, a net 0; for a user already deleted, only the
  // 1 is taken off. The deleted flag stays set beside the purged one.
  return DeleteUserRecord(stream, index) &&
         WriteByteAt(stream, RecordOffset(index, kPurgedFlag), 1) && AdjustDeletedCount(stream, -1);
}

bool RestoreUserRecord(File& stream, std::int32_t index) {
  // Purging is final: a purged record is left as it is, yet the result is true, as for a record
  // that was not deleted. True therefore does not prove that the user is active again.
  if (!IsUserDeleted(stream, index) || IsUserPurged(stream, index)) return true;
  return WriteByteAt(stream, RecordOffset(index, kDeletedFlag), 0) &&
         AdjustDeletedCount(stream, -1);
}

bool ReadUserMain(File& stream, std::int32_t index, UserMain& user) {
  unsigned char rights[2] = {};
  // One byte more than the stored key, which has no zero of its own when it fills the field.
  char key[kUserKeySize + 1] = {};
  const bool whole =
      SeekTo(stream, RecordOffset(index, kUnit)) && ReadText(stream, kLongText, user.unit) &&
      ReadText(stream, kShortText, user.code) && ReadText(stream, kLongText, user.name) &&
      stream.Read(rights, 2) == 2 && stream.Read(key, kUserKeySize) == kUserKeySize;
  // Assembled low byte first, so the bytes 01 00 give 1. Rights and key are assigned even after a
  // failed read, so the caller must test the result before using them.
  user.rights = static_cast<std::int16_t>(rights[0] | rights[1] << 8);
  user.userKey = key;
  return whole;
}

bool WriteUserMain(File& stream, std::int32_t index, const char* unit, const char* code,
                   const char* name, std::int16_t rights) {
  return SeekTo(stream, RecordOffset(index, kUnit)) && WriteText(stream, unit, kLongText) &&
         WriteText(stream, code, kShortText) && WriteText(stream, name, kLongText) &&
         stream.WriteShort(index == 0 ? UserRightsAdministrator : rights);
}

bool ReadUserDetails(File& stream, std::int32_t index, UserDetails& details) {
  // Seven long texts, five short issuing words and the telephone lie back to back from here.
  // WriteUserDetails lists them in the same order, and the two must be changed together.
  bool whole = SeekTo(stream, RecordOffset(index, kDetails));
  for (std::string* text :
       {&details.workDirectory, &details.backupDirectory, &details.paperDirectory,
        &details.dictionaryDirectory, &details.dictionaryName, &details.dictionaryBackupDirectory,
        &details.typingRoomDirectory})
    whole = whole && ReadText(stream, kLongText, *text);
  for (std::string& word : details.issuingWords)
    whole = whole && ReadText(stream, kShortText, word);
  return whole && ReadText(stream, kShortText, details.telephone);
}

bool WriteUserDetails(File& stream, std::int32_t index, const UserDetails& details) {
  // Rewrites the whole block, so a caller changing one field must fill in the others first, or
  // empty texts replace them.
  bool whole = SeekTo(stream, RecordOffset(index, kDetails));
  for (const std::string* text :
       {&details.workDirectory, &details.backupDirectory, &details.paperDirectory,
        &details.dictionaryDirectory, &details.dictionaryName, &details.dictionaryBackupDirectory,
        &details.typingRoomDirectory})
    whole = whole && WriteText(stream, text->c_str(), kLongText);
  for (const std::string& word : details.issuingWords)
    whole = whole && WriteText(stream, word.c_str(), kShortText);
  return whole && WriteText(stream, details.telephone.c_str(), kShortText);
}
