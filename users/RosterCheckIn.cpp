// The roster check-in routines on DbaseBase.
#include "users/RosterCheckIn.h"

#include "base/DbaseBase.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProfileFile.h"
#include "base/StringUtil.h"
#include "platform/FileSystem.h"

namespace {

/// Bytes `from` .. `from + width - 1` of a record (fewer where it is shorter), blanks at the
/// end cut.
std::string Column(const std::string& record, std::size_t from, std::size_t width) {
  // substr throws when the start lies past the end, so a short record gives an empty text instead.
  std::string text = from < record.size() ? record.substr(from, width) : std::string();
  // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, which erases
  // everything. "AB  " gives 1 + 1 = 2 and keeps "AB".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Upper(std::string text) {
  StrUpper(text.data());
  return text;
}

bool OpenTable(DbaseBase& table, const std::string& path, const char* failure) {
  table.SetFileName(path.c_str());
  if (table.Open()) return true;
  WarningBox(failure);
  return false;
}

/// The first record whose identifier equals the typed one: 1 and up, 0 when none, -1 when a
/// record could not be read (its error shown).
std::int32_t FindIdentifier(DbaseBase& roster, const std::string& typed, std::string& record) {
  for (std::int32_t n = 1; n <= roster.GetRecordCount(); ++n) {
    if (!roster.GoRecord(n) || !roster.ReadRecord(record)) {
      static_cast<void>(ShowError());
      return -1;
    }
    // Only the roster's side is upper-cased here; the typed text must arrive upper-cased, as the
    // input functions promise, or it would not match.
    if (Upper(Column(record, 12, 10)) == typed) return n;
  }
  return 0;
}

void LookUpUnit(DbaseBase& units, CheckInResult& result) {
  std::string record;
  for (std::int32_t n = 1; n <= units.GetRecordCount(); ++n) {
    // An unreadable unit record ends the search quietly: the result keeps the roster's unit code
    // and whatever unit name it had.
    if (!units.GoRecord(n) || !units.ReadRecord(record)) return;
    if (Column(record, 0, 2) == result.unitCode) {
      result.unitName = Column(record, 2, 14);
      // The code that served as the search key is overwritten with the one from bytes 55 and 56,
      // so the loop must end here; going on would compare with the new code.
      result.unitCode = Column(record, 55, 2);
      return;
    }
  }
}

bool RosterPaths(std::string& rosterPath, std::string& unitPath) {
  const std::string ini = JoinedPath(platform::WindowsDirectory(), "zved.ini");
  if (!FileExists(ini.c_str())) {
    WarningBox("not find zved.ini");
    return false;
  }
  // The lookup takes two steps: "zved.ini" only names a second profile file, and that one holds
  // the paths of both tables.
  std::string info;
  if (!ReadCheckInSystemInfo(info)) return false;
  char value[PathSize] = {};
  if (!ReadProfileString("DBF", "UserList", "", value, PathSize, info.c_str())) {
    WarningBox("找不到單位人員資料庫資訊");
    return false;
  }
  // Copied out at once, because the next lookup reuses the buffer.
  rosterPath = value;
  if (!ReadProfileString("DBF", "Unit", "", value, PathSize, info.c_str())) {
    WarningBox("找不到單位代碼資料庫資訊");
    return false;
  }
  unitPath = value;
  return true;
}

}  // namespace

bool ReadCheckInSystemInfo(std::string& path) {
  const std::string ini = JoinedPath(platform::WindowsDirectory(), "zved.ini");
  char value[PathSize] = {};
  if (!ReadProfileString("SYSTEM", "SystemInfo", "", value, PathSize, ini.c_str())) {
    WarningBox("找不到系統登錄資訊");
    return false;
  }
  path = value;
  return true;
}

bool CheckInAgainstRosters(const CheckInAsk& ask, CheckInResult& result) {
  std::string rosterPath, unitPath;
  if (!RosterPaths(rosterPath, unitPath)) return false;
  DbaseBase roster, units;
  if (!OpenTable(roster, rosterPath, "無法開啟單位人員資料庫，\n請確認是否已經Login到網路上"))
    return false;
  if (!OpenTable(units, unitPath, "無法開啟單位代碼資料庫，\n請確認是否已經Login到網路上")) {
    roster.Close();
    return false;
  }
  std::string typed = result.identifier, second = result.secondText, record;
  // Both texts live outside the loop, so after a refusal the input function is given what was
  // typed last. Cancelling ends the loop with the result still unchanged.
  while (ask(typed, second)) {
    const std::int32_t found = FindIdentifier(roster, typed, record);
    if (found < 0) return false;
    if (found == 0) {
      WarningBox("您輸入的身份證字號尚未被允許使用本系統");
      continue;
    }
    result.unitCode = Column(record, 0, 2);
    // The identifier is taken from the record, so it has the roster's letter case and not the
    // typed one.
    result.identifier = Column(record, 12, 10);
    result.code = Column(record, 22, 8);
    result.secondText = second;
    // Needs the roster's unit code already in the result, as its search key. A unit that is not
    // found does not fail the check-in.
    LookUpUnit(units, result);
    return true;
  }
  return false;
}

bool CheckUserAgainstRoster(const char* rosterPath, const CheckUserAsk& ask,
                            std::string& identifier, std::string& dottedName) {
  DbaseBase roster;
  if (!OpenTable(roster, rosterPath ? rosterPath : "",
                 "無法開啟使用者資料庫，\n請確認是否已經Login到網路上"))
    return false;
  std::string typed = identifier, record;
  while (ask(typed)) {
    const std::int32_t found = FindIdentifier(roster, typed, record);
    if (found < 0) return false;
    if (found == 0) {
      WarningBox("不合法的使用者");
      continue;
    }
    identifier = Column(record, 12, 10);
    // Identifier "ID1", unit code "07" and "abc" in bytes 42 to 44 give ".ID1.ed07.abc.ruv".
    // Column cuts blanks at the end, so shorter values leave no gaps.
    dottedName =
        "." + identifier + ".ed" + Column(record, 0, 2) + "." + Column(record, 42, 3) + ".ruv";
    return true;
  }
  return false;
}
