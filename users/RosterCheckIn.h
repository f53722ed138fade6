// Identifying a person against the dBase III rosters of another office system: the
// personnel roster and the unit table named by "zved.ini". Nothing of the system calls these
// routines; the person's typing comes through the input function the caller gives (the
// input dialogs of users/ui).
#pragma once

#include <functional>
#include <string>

/// Asks for the identifier and a second text, both shown with what was typed last and
/// returned upper-cased; false when cancelled.
using CheckInAsk = std::function<bool(std::string& identifier, std::string& secondText)>;
/// Asks for the identifier alone, as CheckInAsk.
using CheckUserAsk = std::function<bool(std::string& identifier)>;

/// What a check-in found of the person.
struct CheckInResult {
  std::string unitCode;    ///< the unit table's 2-character code (the roster's until found)
  std::string unitName;    ///< 14 characters at most
  std::string identifier;  ///< 10 characters at most
  std::string code;        ///< the roster's 8-character code
  std::string secondText;  ///< as typed
};

/// The `SystemInfo` value of section [SYSTEM] of "zved.ini" in the Windows directory;
/// "找不到系統登錄資訊" when it is empty.
[[nodiscard]] bool ReadCheckInSystemInfo(std::string& path);

/// Asks until the typed identifier is on the personnel roster ("您輸入的身份證字號尚未被允許使用
/// 本系統" otherwise), then fills the result from the roster and the unit table. False when
/// cancelled, when a file or table is missing (each with its message) or a record cannot be
/// read.
[[nodiscard]] bool CheckInAgainstRosters(const CheckInAsk& ask, CheckInResult& result);

/// Asks until the typed identifier is on the roster table ("不合法的使用者" otherwise); gives
/// the identifier and the dotted name ".<identifier>.ed<unit code>.<3-character code>.ruv".
[[nodiscard]] bool CheckUserAgainstRoster(const char* rosterPath, const CheckUserAsk& ask,
                                          std::string& identifier, std::string& dottedName);
