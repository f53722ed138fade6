// The user part of a sign-in, read from the record.
#include "users/LoginResult.h"

// Reads both parts before touching the result, so a failed read leaves it unchanged. With Keep,
// the caller's unit, code and name stay as they were.
bool ReadLoginRecord(File& stream, std::int32_t index, RecordNames names, LoginResult& result) {
  UserMain user;
  UserDetails details;
  if (!ReadUserMain(stream, index, user) || !ReadUserDetails(stream, index, details)) return false;
  result.userIndex = index;
  if (names == RecordNames::Read) {
    result.unit = user.unit;
    result.code = user.code;
    result.name = user.name;
  }
  result.SetStoredRights(user.rights);
  result.userKey = user.userKey;
  result.details = details;
  return true;
}
