// The sign-in of batch requests: by code, unit and name with the password, without asking.
#pragma once

#include "users/LoginResult.h"

/// Finds the first current record with the unit, code and name and checks the password;
/// an administrator without a password is refused. Each failure shows its message
/// ("無法開啟系統資訊檔", "無法讀取系統資訊檔", "找不到指定的使用者", "使用者密碼錯誤",
/// "密碼不正確" when the password cannot be checked, "無法載入使用者資訊") and gives false.
/// Writes neither the cache nor UserIndex.
[[nodiscard]] bool LoginByName(const char* systemPath, const char* code, const char* unit,
                               const char* name, const char* password, LoginResult& result);
