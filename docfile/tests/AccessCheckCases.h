// The access checks of forms and documents as tables of cases: the owner "A123" (王小明), the
// reader 李大同 and the password 秘密, checked by users who answer the prompt with a text or
// cancel it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/PasswordPrompt.h"
#include "testsupport/Big5Print.h"

struct AccessCase {
  /// The open-mode slot of a case that passes none.
  static constexpr int kNoSlot = -1;

  const char* what;
  bool isPrivate;
  bool password;
  const char* user;
  const char* name;
  /// Whether a prompt is installed (else every prompt is cancelled unseen).
  bool hook;
  /// What the prompt answers; null cancels it.
  const char* answer;
  int mode;
  bool ok;
  int modeAfter;
  bool asked;
  std::string error;
};

/// What every access check answers alike; `refused` is the message of a private file.
inline std::vector<AccessCase> CommonAccessCases(const std::string& refused) {
  const std::string wrong = "密碼不正確，不允許閱讀或編輯";
  return {
      {"not private", false, false, "Z9", "路人", true, "x", 0, true, 0, false, ""},
      {"password right", false, true, "Z9", "路人", true, "秘密", 0, true, 0, true, ""},
      {"password wrong", false, true, "Z9", "路人", true, "秘", 0, false, 0, true, wrong},
      {"prompt cancelled", false, true, "Z9", "路人", true, nullptr, 0, false, 0, true, wrong},
      {"no prompt at all", false, true, "Z9", "路人", false, nullptr, 0, false, 0, false, wrong},
      {"private, owner", true, false, "A123", "王小明", true, "x", 0, true, 0, false, ""},
      {"private, owner, password", true, true, "A123", "王小明", true, "秘密", 0, true, 0, true,
       ""},
      {"private, owner, cancelled", true, true, "A123", "王小明", true, nullptr, 0, false, 0, true,
       wrong},
      {"private, reader", true, true, "B7", "李大同", true, nullptr, 0, true, 3, false, ""},
      {"private, reader, mode kept", true, true, "B7", "李大同", true, nullptr, 2, true, 2, false,
       ""},
      {"private, other", true, false, "Z9", "路人", true, "x", 0, false, 0, false, refused},
      {"private, owner code differs in case", true, false, "a123", "路人", true, "x", 0, false, 0,
       false, refused},
  };
}

/// Owners' codes of every length the user database accepts (up to 19 bytes), each with a
/// code that differs from it within the bytes a file keeps; a private file saved by the owner
/// and read back opens for the owner and refuses the other.
struct OwnerCase {
  const char* owner;
  const char* other;
};
inline const std::vector<OwnerCase> kOwnerCases = {
    {"A123", "A124"},
    {"SYSTEM MANAGER", "SYSTEM XANAGER"},
    {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGXIJKLMNOPQRS"},
    {"人事室主任秘書甲A", "人事室副任秘書甲A"},
};

namespace access_check_cases {

inline const char* gAnswer = nullptr;
inline int gAsked = 0;
inline std::string gNote;

inline bool Answer(platform::TWindow*, char* buffer, int size, const char* note) {
  ++gAsked;
  gNote = note;
  if (gAnswer == nullptr) return false;
  std::snprintf(buffer, static_cast<std::size_t>(size), "%s", gAnswer);
  return true;
}

}  // namespace access_check_cases

/// Runs `check(openModeSlot)` with the case's prompt and compares the result, the open mode,
/// whether the prompt was shown (with `note`) and the pending error. The typed text never
/// shows in the error.
template <class Check>
void ExpectAccess(const AccessCase& c, const std::string& note, Check check) {
  namespace cases = access_check_cases;
  SetPasswordPromptHook(c.hook ? &cases::Answer : nullptr);
  cases::gAnswer = c.answer;
  cases::gAsked = 0;
  cases::gNote.clear();
  int mode = c.mode;
  ClearError();
  EXPECT_EQ(check(c.mode == AccessCase::kNoSlot ? nullptr : &mode), c.ok);
  EXPECT_EQ(mode, c.modeAfter);
  EXPECT_EQ(cases::gAsked > 0, c.asked);
  if (c.asked) {
    EXPECT_EQ(Big5(cases::gNote), Big5(note));
  }
  EXPECT_EQ(Big5(GetErrorText()), Big5(c.error));
  if (c.asked && c.answer != nullptr) {
    EXPECT_EQ(std::string(GetErrorText()).find(c.answer), std::string::npos);
  }
  SetPasswordPromptHook(nullptr);
}
