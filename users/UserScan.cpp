// The lists and finds of the user database: walks over the records the file holds whole,
// up to the stored user count, comparing texts by byte equality.
#include <string>

#include "base/File.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "users/UserDatabase.h"

namespace {

/// Which of the two states a record is in for the modes; a record that cannot be read
/// belongs to none.
struct RecordState {
  bool deleted = false;
  bool purged = false;
  bool InMode(int mode) const {
    return mode == USER_CURRENT ? !deleted : mode == USER_DELETED && deleted && !purged;
  }
};

RecordState StateOf(File& stream, std::int32_t index) {
  return {IsUserDeleted(stream, index), IsUserPurged(stream, index)};
}

bool Equal(const std::string& stored, const char* text) {
  return StrCompare(stored.c_str(), text) == 0;
}

/// Calls `visit(index, user)` for each readable record of the mode until it returns true;
/// the index it stopped at, or -1. Counts the restorable records into `restorable`.
template <typename Visit>
std::int32_t Walk(File& stream, int mode, Visit visit, std::int32_t* restorable = nullptr) {
  const std::int32_t count = ScannableUserCount(stream);
  for (std::int32_t i = 0; i < count; ++i) {
    const RecordState state = StateOf(stream, i);
    if (restorable && state.deleted && !state.purged) ++*restorable;
    UserMain user;
    if (!state.InMode(mode) || !ReadUserMain(stream, i, user)) continue;
    if (visit(i, user)) return i;
  }
  return -1;
}

void AddOnce(StringList& list, const std::string& text) {
  if (list.IndexOf(text.c_str()) < 0) static_cast<void>(list.Add(text.c_str()));
}

}  // namespace

void ListUserCodes(File& stream, StringList& list, int mode) {
  list.DeleteAll();
  std::int32_t restorable = 0;
  Walk(
      stream, mode,
      [&](std::int32_t, const UserMain& user) {
        AddOnce(list, user.code);
        return false;
      },
      &restorable);
  static_cast<void>(SetDeletedUserCount(stream, restorable));
}

std::int32_t ListUserUnits(File& stream, StringList& list, int mode) {
  list.DeleteAll();
  std::int32_t restorable = 0;
  std::int32_t first = -1;
  Walk(
      stream, mode,
      [&](std::int32_t i, const UserMain& user) {
        if (first < 0) first = i;
        AddOnce(list, user.unit);
        return false;
      },
      &restorable);
  static_cast<void>(SetDeletedUserCount(stream, restorable));
  return first;
}

std::int32_t ListUserNamesInUnit(File& stream, StringList& list, const char* unit, int mode) {
  list.DeleteAll();
  std::int32_t first = -1;
  Walk(stream, mode, [&](std::int32_t i, const UserMain& user) {
    if (!Equal(user.unit, unit)) return false;
    if (first < 0) first = i;
    static_cast<void>(list.Add(user.name.c_str()));
    return false;
  });
  return first;
}

std::int32_t FindUserByCode(File& stream, const char* code, int mode) {
  return Walk(stream, mode,
              [&](std::int32_t, const UserMain& user) { return Equal(user.code, code); });
}

std::int32_t FindUserByName(File& stream, const char* name, int mode) {
  return Walk(stream, mode,
              [&](std::int32_t, const UserMain& user) { return Equal(user.name, name); });
}

std::int32_t FindUserByUnitAndName(File& stream, const char* unit, const char* name, int mode) {
  return Walk(stream, mode, [&](std::int32_t, const UserMain& user) {
    return Equal(user.unit, unit) && Equal(user.name, name);
  });
}
