// The batch sign-in.
#include "users/LoginByName.h"

#include "users/PendingLoginByName.h"

// Hands the five texts to a PendingLoginByName that lives for this call and returns what Finish
// reports.
bool LoginByName(const char* systemPath, const char* code, const char* unit, const char* name,
                 const char* password, LoginResult& result) {
  PendingLoginByName pending(systemPath, code, unit, name, password);
  return pending.Finish(result);
}
