// A user's seal setup file, <system>/data/<user index>/qelspc.cfg: the signature settings,
// sealed under a key that only the user's password gives, bound to the user's record.
#pragma once

#include "platform/SecureBuffer.h"

struct LoginPrompts;
struct LoginResult;
struct SignatureSettings;

/// Loads the signed-in user's settings (reset first, so a user without a file gets the
/// defaults and true). Only a sealed file is taken: without the signed-in secret the
/// password is asked once through `prompts` (none: nothing is asked). Error 11 for a wrong
/// magic; error 18 for a file of another format, one that does not open under the user's
/// key (a changed byte, another user's file, another password) or a wrong end mark;
/// "不合法的使用者" for another user code; error 1 for a bad image.
[[nodiscard]] bool ReadUserSealSetup(const LoginResult& user, const LoginPrompts* prompts,
                                     SignatureSettings& settings);

/// Stores the settings sealed, replacing the file only when the new one is complete; a file
/// of the older formats it replaces is kept beside it as qelspc.bak. A user without a
/// password cannot: "請先設定使用者密碼".
[[nodiscard]] bool WriteUserSealSetup(const LoginResult& user, const LoginPrompts* prompts,
                                      const SignatureSettings& settings);

/// Reads a file of the older, unsealed formats (to offer its settings again in the setup
/// dialog, never to use them as they stand). False when there is no such file or it does
/// not read.
[[nodiscard]] bool ReadUnsealedSealSetup(const LoginResult& user, SignatureSettings& settings);

/// After the user changed the password: seals the file again under the new secret. True
/// when there is no file; false when it does not open under the old secret or the new
/// secret is empty (the file then stays as it was).
[[nodiscard]] bool ResealUserSealSetup(const LoginResult& user,
                                       const platform::SecureBuffer& oldSecret,
                                       const platform::SecureBuffer& newSecret);
