// What a sign-in gives the run: the system directory and agency, the user's record and the
// user's own directories and texts.
#pragma once

#include <cstdint>
#include <string>

#include "users/UserDatabase.h"

class File;

struct LoginResult {
  std::string systemPath;  ///< empty after a sign-in from the login cache (offline)
  std::string agencyName;
  std::string agencyCode;
  std::string agencyAddress;
  std::int32_t userIndex = 0;
  std::string unitId;  ///< only from an outside identity; 2 characters at most
  std::string unit;
  std::string code;
  std::string name;
  std::int32_t rights = 0;
  bool dispatch = false;
  std::string userKey;
  UserDetails details;

  /// Takes stored rights: the dispatch staff's 7 become 0 with the dispatch flag; any other
  /// value clears the flag.
  void SetStoredRights(std::int32_t stored) {
    dispatch = stored == kDispatchRights;
    rights = dispatch ? 0 : stored;
  }
  /// The rights as stored: 7 for rights 0 with the dispatch flag.
  std::int32_t StoredRights() const { return dispatch && rights == 0 ? kDispatchRights : rights; }

  static constexpr std::int32_t kDispatchRights = 7;
};

/// Reads a record's rights (the dispatch rule), user key and details into the result, and
/// with `names` its unit, code and name; the index is set. False when a read fails.
enum class RecordNames : bool { Keep, Read };
[[nodiscard]] bool ReadLoginRecord(File& stream, std::int32_t index, RecordNames names,
                                   LoginResult& result);
