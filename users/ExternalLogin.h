// Signing in the operating-system account's outside identity, taken only from the identity
// file that the machine's administrator keeps (platform/IdentityStore).
#pragma once

#include <string>

#include "users/LoginResult.h"

/// The account's unit id, unit name, user id and user name, each cut at its first blank and
/// to 2, 79, 19 and 79 bytes; true only when all four are there.
[[nodiscard]] bool ReadExternalIdentity(std::string& unitId, std::string& unitName,
                                        std::string& userId, std::string& userName);

/// Signs in the current user with the unit and name, adding one (the user id as code,
/// rights 0, the password given, the result's issuing words) when there is none. Fills the
/// result's index, rights, key and details and stores UserIndex; unit, code and name stay
/// the caller's.
[[nodiscard]] bool LoginExternalUser(const char* systemPath, const char* unitName,
                                     const char* userName, const char* userId, const char* password,
                                     LoginResult& result);
