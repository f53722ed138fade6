// What a dialog's password boxes decided: keep the stored password, remove it, or set the
// text typed (held in secret memory, zero-terminated).
#pragma once

#include <cstdint>

#include "platform/SecureBuffer.h"

class File;

enum class PasswordAction : std::uint8_t { Keep, Remove, Set };

struct PasswordChange {
  PasswordAction action = PasswordAction::Keep;
  platform::SecureBuffer text;
};

/// Writes the change into the record (nothing for Keep).
[[nodiscard]] bool ApplyPasswordChange(File& stream, std::int32_t index,
                                       const PasswordChange& change);
