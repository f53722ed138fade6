// The batch sign-in in two halves: the user's record is read at once and the password's slow
// hash is made on a thread of its own, so that the caller prepares its windows meanwhile; the
// outcome, with its message, comes on the caller's thread when it asks.
#pragma once

#include <cstdint>
#include <memory>

#include "base/File.h"
#include "platform/BackgroundWork.h"
#include "platform/SecureBuffer.h"
#include "users/LoginResult.h"
#include "users/UserPassword.h"

class PendingLoginByName {
 public:
  /// Finds the first current record with the unit, code and name and starts checking the
  /// password (copied: the caller may wipe its own at once). Shows nothing.
  PendingLoginByName(const char* systemPath, const char* code, const char* unit, const char* name,
                     const char* password);
  /// Waits for a check still running.
  ~PendingLoginByName() = default;
  PendingLoginByName(const PendingLoginByName&) = delete;
  PendingLoginByName& operator=(const PendingLoginByName&) = delete;

  /// Waits for the check, then gives what LoginByName gives, with its message on a failure.
  /// Once only.
  [[nodiscard]] bool Finish(LoginResult& result);

 private:
  bool Fail(const char* message);

  File stream_;
  std::int32_t index_ = -1;
  const char* failure_ = nullptr;  ///< found while reading the record: the message to show
  /// The check's outcome: the record's alone, or the hash's once `check_` is done.
  PasswordCheck outcome_ = PasswordCheck::Unverifiable;
  platform::SecureBuffer typed_;
  platform::SecureBuffer secret_;
  std::unique_ptr<platform::BackgroundWork> check_;  ///< the hash's check, when one runs
};
