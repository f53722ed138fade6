// The password step of an interactive sign-in, shared by the single-user start and the user
// picker: an administrator without a password sets one first; every check keeps the user's
// secret for the run.
#pragma once

#include <cstdint>
#include <string>

#include "users/LoginPrompts.h"

class File;

enum class SignInAnswer : std::uint8_t {
  Accepted,   ///< the password matched, or the user has none and is no administrator
  Refused,    ///< "密碼不正確" was shown; the caller may ask again
  Cancelled,  ///< the person cancelled a prompt
};

/// Maximum password length, its zero included.
constexpr int kPasswordBufferSize = 20;

/// The note of a password box that asks for the user of `unit` and `name`, so that the
/// person at the screen sees whose password is wanted.
std::string SignInNote(const std::string& unit, const std::string& name);

/// Asks the record's password once, naming the user, and checks it. An administrator (rights 1)
/// without a password is asked for a new one first (AskNewAdministratorPassword), which is stored.
/// On acceptance the secret of a checked password is kept for the run, and a user without a
/// password leaves none.
SignInAnswer CheckSignIn(File& stream, std::int32_t index, const LoginPrompts& prompts);

/// Asks twice for the administrator's new password ("請設定系統管理員密碼："), until both
/// are equal and not empty; false when cancelled. `password` is wiped on failure.
[[nodiscard]] bool AskNewAdministratorPassword(const LoginPrompts& prompts,
                                               char (&password)[kPasswordBufferSize]);
