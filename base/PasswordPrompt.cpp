// The password prompt: a settable routine, cancelled until the window layer installs one.
#include "base/PasswordPrompt.h"

#include <algorithm>

#include "base/PasswordDigest.h"
#include "platform/StateReset.h"

namespace {

// While this is null, PromptPassword answers false without asking, and AskPassword reports no
// match.
PasswordPromptHook gPasswordPromptHook = nullptr;

[[maybe_unused]] const bool kPasswordPromptResetRegistered =
    platform::RegisterStateReset("password prompt hook", [] { gPasswordPromptHook = nullptr; });

constexpr int kLongestTyped = 255;

}  // namespace

PasswordPromptHook SetPasswordPromptHook(PasswordPromptHook hook) {
  const PasswordPromptHook previous = gPasswordPromptHook;
  gPasswordPromptHook = hook;
  return previous;
}

bool PromptPassword(platform::TWindow* parent, char* buffer, int bufferSize, const char* note) {
  if (buffer == nullptr || bufferSize < 1) return false;
  // Emptied before the routine is looked up, so a caller finds empty text even when none is
  // installed.
  std::fill_n(buffer, bufferSize, '\0');
  if (gPasswordPromptHook == nullptr) return false;
  return gPasswordPromptHook(parent, buffer, bufferSize, note);
}

bool AskPassword(platform::TWindow* parent, const unsigned char* field, int maxLength,
                 const char* note) {
  char typed[kLongestTyped + 1];
  // One byte more for the terminator: maxLength 20 gives 21, 0 gives 2, and 1000 gives 256, all of
  // typed.
  const int size = std::clamp(maxLength, 1, kLongestTyped) + 1;
  // Stays false on cancel, even for a field without a password, which a confirmed empty entry
  // would match.
  bool matches = false;
  if (PromptPassword(parent, typed, size, note)) {
    typed[size - 1] = '\0';  // a routine that overran its bound is not read beyond it
    matches = PasswordMatches(field, typed);
  }
  // Also reached after a cancel, when the routine may already have stored part of an entry.
  WipeSecret(typed, sizeof typed);
  return matches;
}
