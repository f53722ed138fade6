// The password step of the sign-in. Typed texts live in small buffers wiped after each use.
#include "users/SignInCheck.h"

#include <cstring>
#include <utility>

#include "base/Error.h"
#include "base/File.h"
#include "platform/SecureBuffer.h"
#include "users/SignedInSecret.h"
#include "users/UserDatabase.h"
#include "users/UserPassword.h"

namespace {

/// Wipes a typed text when it goes out of scope, whatever path leaves.
class TypedText {
 public:
  // The whole buffer is wiped, not just up to the zero, since a longer text may have been typed
  // into it earlier.
  ~TypedText() { platform::WipeBytes(text, sizeof text); }
  char text[kPasswordBufferSize] = {};
};

bool Ask(const LoginPrompts& prompts, const char* note, char* buffer) {
  // A missing prompt function counts as a cancelled prompt.
  return prompts.inputPassword && prompts.inputPassword(note, buffer, kPasswordBufferSize);
}

// Shared by both password paths: the check itself yields the secret, which is kept only on a
// match. After a refusal, the secret held before stays as it was.
SignInAnswer Checked(File& stream, std::int32_t index, const char* typed) {
  platform::SecureBuffer secret;
  if (CheckUserPassword(stream, index, typed, secret) != PasswordCheck::Match) {
    WarningBox("密碼不正確");
    return SignInAnswer::Refused;
  }
  KeepSignedInUserSecret(std::move(secret));
  return SignInAnswer::Accepted;
}

SignInAnswer SetAdministratorPassword(File& stream, std::int32_t index,
                                      const LoginPrompts& prompts) {
  TypedText password;
  if (!AskNewAdministratorPassword(prompts, password.text)) return SignInAnswer::Cancelled;
  if (!WriteUserPassword(stream, index, password.text)) {
    WarningBox("無法寫入使用者資料");
    return SignInAnswer::Refused;
  }
  // The password just stored is checked like a typed one, because the check is what produces the
  // secret to keep for the run.
  return Checked(stream, index, password.text);
}

}  // namespace

std::string SignInNote(const std::string& unit, const std::string& name) {
  return "使用者：" + unit + "　" + name;
}

SignInAnswer CheckSignIn(File& stream, std::int32_t index, const LoginPrompts& prompts) {
  UserMain user;
  const bool read = ReadUserMain(stream, index, user);
  if (!HasUserPassword(stream, index)) {
    if (read && user.rights == UserRightsAdministrator)
      return SetAdministratorPassword(stream, index, prompts);
    // Without a password there is no secret for this user, so one left by an earlier sign-in must
    // not stay in place.
    DropSignedInUserSecret();
    return SignInAnswer::Accepted;
  }
  TypedText typed;
  // When the record could not be read there is no name to show, and the prompt gets a null note
  // instead of an empty one.
  const std::string note = read ? SignInNote(user.unit, user.name) : std::string();
  if (!Ask(prompts, read ? note.c_str() : nullptr, typed.text)) return SignInAnswer::Cancelled;
  return Checked(stream, index, typed.text);
}

bool AskNewAdministratorPassword(const LoginPrompts& prompts,
                                 char (&password)[kPasswordBufferSize]) {
  static constexpr char kNote[] = "請設定系統管理員密碼：";
  // The second prompt says it is the check, or a clerk takes it for a refusal of the first.
  static constexpr char kAgainNote[] = "請再輸入一次系統管理員密碼，以確認：";
  // Reused on every round and wiped on every return; the caller's buffer is wiped here only on
  // cancel, since on success it carries the result.
  TypedText again;
  for (;;) {
    // Cancelling either prompt ends the whole dialogue; the second is not shown when the first was
    // cancelled.
    if (!Ask(prompts, kNote, password) || !Ask(prompts, kAgainNote, again.text)) {
      platform::WipeBytes(password, sizeof password);
      return false;
    }
    // Tested before the comparison because two empty entries are equal and would otherwise be
    // accepted.
    if (!*password) {
      WarningBox(ErrorMessage(ERR_BAD_INPUT));
    } else if (std::strcmp(password, again.text) != 0) {
      WarningBox("請將兩密碼輸入成一致，以避免密碼設定錯誤");
    } else {
      return true;
    }
  }
}
