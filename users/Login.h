// Finding the system directory and signing a user in before the main window opens: by the
// login cache when the server cannot be reached, by the account's trusted outside identity,
// or by the user picker and the password.
#pragma once

#include <cstdint>
#include <string>

#include "users/LoginPrompts.h"
#include "users/LoginResult.h"
#include "users/UserDatabase.h"

/// The system directory: the settings keys "SystemPath <version>", LastSystemPath and the
/// old SystemPath (copied into the first two), else the old "qeluser.cfg"; made absolute.
/// True with the agency's texts when its database reads; else true with `usedCache` when
/// the login cache is current; else asks "請輸入系統目錄：" (false when cancelled,
/// "無法讀取系統資訊" and false when the entered directory does not read) and records it.
[[nodiscard]] bool FindSystemPath(const LoginPrompts& prompts, LoginResult& result,
                                  bool& usedCache);

/// The start-up sign-in: the cache when the directory was not reachable, the outside
/// identity when the account has one, the picker otherwise. A successful sign-in of a user
/// with a password rewrites the cache.
[[nodiscard]] bool LoginUser(const LoginPrompts& prompts, LoginResult& result);

/// The sign-in without the outside identity: the cache or the picker.
[[nodiscard]] bool LoginInteractive(const LoginPrompts& prompts, LoginResult& result);

/// Signs a user of the directory's database in: the only user with its password, or one of
/// several through the picker. Drops the secret of the user signed in before. Stores the
/// record number as UserIndex. Fills the user part of the result.
[[nodiscard]] bool LoginSelectUser(const LoginPrompts& prompts, const char* systemPath,
                                   LoginResult& result);

/// The system information without a user: from the database, or from the login cache (the
/// cached user's password asked) when the server cannot be reached. Never writes the cache.
[[nodiscard]] bool LoadSystemInfo(const LoginPrompts& prompts, std::string& systemPath,
                                  UserSystemInfo& info);
