// Applying a password change to a record.
#include "users/PasswordChange.h"

#include "users/UserPassword.h"

bool ApplyPasswordChange(File& stream, std::int32_t index, const PasswordChange& change) {
  switch (change.action) {
    case PasswordAction::Keep:
      return true;
    case PasswordAction::Remove:
      return WriteUserPassword(stream, index, "");
    case PasswordAction::Set:
      // A Set with an empty buffer fails and writes nothing; only Remove may store the empty
      // password.
      return !change.text.Empty() &&
             WriteUserPassword(stream, index, reinterpret_cast<const char*>(change.text.Data()));
  }
  // Reached only by a value outside the enumeration.
  return false;
}
