// The password prompt of the access checks of forms and documents. The window layer plugs in
// the dialog; until then (and in programs without windows) every prompt is cancelled, so a
// protected file is refused, never waited on.
#pragma once

namespace platform {
class TWindow;
}

/// The routine that asks: fills `buffer` (emptied first) with at most bufferSize - 1 bytes,
/// `note` shown above the entry; true when the user confirmed.
using PasswordPromptHook = bool (*)(platform::TWindow* parent, char* buffer, int bufferSize,
                                    const char* note);

/// Installs the routine (null: every prompt is cancelled); returns the previous one.
PasswordPromptHook SetPasswordPromptHook(PasswordPromptHook hook);

/// Asks through the installed routine; the buffer is emptied first. False when cancelled,
/// and always without a routine.
[[nodiscard]] bool PromptPassword(platform::TWindow* parent, char* buffer, int bufferSize,
                                  const char* note);

/// Asks for the password whose stored form (base/PasswordDigest.h) `field` holds, at most
/// `maxLength` bytes typed (1 to 255); true only when the prompt was confirmed with that
/// password. The typed text is wiped before the answer is given.
[[nodiscard]] bool AskPassword(platform::TWindow* parent, const unsigned char* field, int maxLength,
                               const char* note);
