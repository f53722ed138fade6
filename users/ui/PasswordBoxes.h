// The password edits of the user dialogs. A stored password is never read back: while one
// is set the edits show a fixed mask, and what the person does with them decides: untouched
// keeps the password, all emptied removes it, equal new texts set it.
#pragma once

#include <vector>

#include "users/PasswordChange.h"

class EditBox;
namespace platform {
class TDialog;
}

class PasswordBoxes {
 public:
  /// Makes the edits (19 characters each) of the dialog and follows their changes.
  PasswordBoxes(platform::TDialog* dialog, std::vector<int> ids);

  /// Shows the mask in every edit when a password is set, nothing otherwise; untouched.
  void Fill(bool hasPassword);

  enum class Reading : std::uint8_t { Accepted, Differ, Refused };
  /// What the edits say. Differ when touched edits hold different texts; Refused (error 10
  /// shown) when the user would be left without a password although `needsPassword`.
  Reading Read(bool needsPassword, PasswordChange& change) const;

  /// The mask shown for a set password.
  static constexpr char kMask[] = "******";

 private:
  platform::TDialog* dialog_;
  std::vector<int> ids_;
  bool hasPassword_ = false;
  bool touched_ = false;
  bool filling_ = false;
};
