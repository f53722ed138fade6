// The signed-in user's secret, known only after the user's password was checked this run:
// held in secret memory until the user changes or the program ends.
#pragma once

#include "platform/SecureBuffer.h"

/// The secret of the user who signed in with a password; empty when none did.
const platform::SecureBuffer& GetSignedInUserSecret();
/// Keeps the secret of a password just checked, dropping the one held before.
void KeepSignedInUserSecret(platform::SecureBuffer&& secret);
/// Wipes the secret (a change of user, the end of the run).
void DropSignedInUserSecret();
