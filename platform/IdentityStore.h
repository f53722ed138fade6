// The outside identity of an operating-system account: the unit and the user that the
// machine's administrator assigns to the account, in a file that only root may change.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The values of one account's section, Big5; empty when absent.
struct OutsideIdentity {
  std::string unitId;
  std::string unitName;
  std::string userId;
  std::string userName;
  bool hasUnitId = false;
  bool hasUnitName = false;
  bool hasUserId = false;
  bool hasUserName = false;
};

/// Reads the section named after the account running the program from the identity file
/// ("/etc/zavon/identity": lines "[account]" and "key=value", keys "qelunitid",
/// "qelunitname", "qeluserid", "qelusername", UTF-8 values). Trusted only when the file is
/// a regular file and it and its directory belong to root (or the trusted owner) and nobody
/// else may write either; false otherwise, when the section is missing or a value is not
/// text. Links are not followed.
[[nodiscard]] bool ReadOutsideIdentity(OutsideIdentity& out);

/// The name of the account running the program; empty when it has none.
std::string AccountName();

/// For tests: another identity file and another trusted owner in place of root (an empty
/// path restores the system's). Reset with the program state.
void SetOutsideIdentityStore(std::string_view nativePath, unsigned trustedOwner);

}  // namespace platform
