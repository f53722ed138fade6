// The shared user database "zvqel.cfg": the agency's system-information block and one
// fixed-size record per user, read and written field by field at fixed offsets on an open
// stream. Nothing is cached between calls: other workstations change the file meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class File;
class StringList;

/// The system-information block (file offsets 128-727).
struct UserSystemInfo {
  std::string agencyName;
  std::string agencyCode;
  std::string paperDirectory;
  std::string dictionaryDirectory;
  std::string dictionaryName;
  std::string typingRoomDirectory;
  std::array<std::string, 5> issuingWords;
  std::string address;
};

/// A record's unit, code, name, rights and user key (record offsets 80-271).
struct UserMain {
  std::string unit;
  std::string code;
  std::string name;
  std::int16_t rights = 0;
  std::string userKey;
};

/// A record's directories and texts (record offsets 296-975).
struct UserDetails {
  std::string workDirectory;
  std::string backupDirectory;
  std::string paperDirectory;
  std::string dictionaryDirectory;
  std::string dictionaryName;
  std::string dictionaryBackupDirectory;
  std::string typingRoomDirectory;
  std::array<std::string, 5> issuingWords;
  std::string telephone;
};

/// Which records an operation addresses.
enum UserMode : int {
  USER_CURRENT = 0,  ///< deleted flag clear
  USER_DELETED = 1,  ///< deleted and not purged (restorable)
};

/// The phrase dictionary a new database names: the basic dictionary the programs ship, in the
/// folder "dic" of the system directory unless the installation names another.
inline constexpr char kBasicDictionaryName[] = "公文基本詞庫";
inline constexpr char kBasicDictionaryFolder[] = "dic";

/// Rights of the administrator, record 0.
constexpr std::int16_t UserRightsAdministrator = 1;
/// The least rights: query only.
constexpr std::int16_t UserRightsQueryOnly = 2;

/// Records the directory, made absolute, as this version's and as the last system directory
/// in the settings.
void RememberSystemPath(const char* systemPath);

/// The database's path under the system directory: <system>\data\zvqel.cfg.
std::string UserDatabasePath(const char* systemPath);

/// Names the stream after the database and opens it shared for reading and writing,
/// unbuffered (others write it meanwhile). First creates the data folder when the system
/// directory has none, and copies an old <system>\zvqel.cfg there when the data folder holds
/// no database; false when either step fails or the file does not open.
[[nodiscard]] bool OpenUserDatabase(const char* systemPath, File& stream);

/// Opens the database without preparing anything, as the presence routines do.
[[nodiscard]] bool OpenUserDatabaseOnly(const char* systemPath, File& stream);

/// True when the database opens and begins with the magic.
bool IsUserDatabase(const char* systemPath);

/// Creates a new database holding only the administrator, whose password is given and may
/// not be empty (ERR_BAD_INPUT). Never replaces a file: an existing one gives ERR_CREATE_FILE
/// with its path. Null directories give <system>\qrn and <system>\dic. A failed creation
/// leaves no file; success records the system directory in the settings.
[[nodiscard]] bool CreateUserDatabase(const char* systemPath, const char* paperDirectory,
                                      const char* dictionaryDirectory,
                                      const std::array<std::string, 5>& issuingWords,
                                      const char* administratorPassword);

/// Opens the database and reads its system-information block.
[[nodiscard]] bool ReadSystemInfo(const char* systemPath, UserSystemInfo& info);
/// The block at 128; the agency name's trailing blanks are dropped. True when the last field
/// was read whole.
[[nodiscard]] bool ReadSystemInfoBlock(File& stream, UserSystemInfo& info);
[[nodiscard]] bool WriteSystemInfoBlock(File& stream, const UserSystemInfo& info);

/// The stored counts (0 when they cannot be read).
std::int32_t GetUserCount(File& stream);
[[nodiscard]] bool SetUserCount(File& stream, std::int32_t count);
std::int32_t GetDeletedUserCount(File& stream);
[[nodiscard]] bool SetDeletedUserCount(File& stream, std::int32_t count);

/// The number of whole records the file holds, at most the stored user count and never
/// negative: what scans walk.
std::int32_t ScannableUserCount(File& stream);

/// Appends a current record under the count field's lock (a bounded wait for another
/// workstation's append), with a fresh user key that no record holds, the system block's
/// directories and the time of now. A negative user count posts "資料庫記錄的人數不對".
/// A password that is empty or null stores none.
[[nodiscard]] bool AppendUserRecord(File& stream, const char* unit, const char* code,
                                    const char* name, std::int16_t rights, const char* password,
                                    const std::array<std::string, 5>& issuingWords,
                                    const char* telephone);

bool IsUserDeleted(File& stream, std::int32_t index);
bool IsUserPurged(File& stream, std::int32_t index);
/// Marks a current record deleted and counts it restorable.
[[nodiscard]] bool DeleteUserRecord(File& stream, std::int32_t index);
/// Deletes, then marks the record purged for good.
[[nodiscard]] bool PurgeUserRecord(File& stream, std::int32_t index);
/// Makes a deleted, unpurged record current again.
[[nodiscard]] bool RestoreUserRecord(File& stream, std::int32_t index);

/// True when the user key's 10 bytes were read.
[[nodiscard]] bool ReadUserMain(File& stream, std::int32_t index, UserMain& user);
/// Writes unit, code, name and rights; record 0 always gets the administrator's rights.
[[nodiscard]] bool WriteUserMain(File& stream, std::int32_t index, const char* unit,
                                 const char* code, const char* name, std::int16_t rights);

[[nodiscard]] bool ReadUserDetails(File& stream, std::int32_t index, UserDetails& details);
[[nodiscard]] bool WriteUserDetails(File& stream, std::int32_t index, const UserDetails& details);

/// Empties the list and adds the distinct codes of the mode's records, in record order;
/// rewrites the deleted count with the restorable records seen.
void ListUserCodes(File& stream, StringList& list, int mode);
/// The distinct units of the mode, as ListUserCodes; the first record of the mode or -1.
std::int32_t ListUserUnits(File& stream, StringList& list, int mode);
/// Every name of the mode's records in the unit; the first such record or -1.
std::int32_t ListUserNamesInUnit(File& stream, StringList& list, const char* unit, int mode);

/// The first record of the mode whose fields equal the texts; -1 when none.
std::int32_t FindUserByCode(File& stream, const char* code, int mode);
std::int32_t FindUserByName(File& stream, const char* name, int mode);
std::int32_t FindUserByUnitAndName(File& stream, const char* unit, const char* name, int mode);
