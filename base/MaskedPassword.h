// What a password dialog asks of a stored password that is never shown: its boxes start with
// a fixed mask while one is set, and the two texts typed decide whether it is kept, removed or
// replaced.
#pragma once

#include <cstring>

enum class MaskedPasswordChange { Keep, Remove, Set };

/// What the boxes show while a password is set and untouched.
inline constexpr char kPasswordMask[] = "********";

/// The change two equal typed texts ask for: the untouched mask keeps a stored password, an
/// empty text removes it (and keeps the lack of one), any other text is set.
inline MaskedPasswordChange DecideMaskedPasswordChange(bool hasPassword, const char* typed) {
  if (hasPassword && std::strcmp(typed, kPasswordMask) == 0) return MaskedPasswordChange::Keep;
  if (typed[0] == '\0')
    return hasPassword ? MaskedPasswordChange::Remove : MaskedPasswordChange::Keep;
  return MaskedPasswordChange::Set;
}
