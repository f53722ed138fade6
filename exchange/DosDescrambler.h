// The unscrambling of keyed DOS-version documents. Their header checks and the scrambling of
// their character codes follow the old program's own rule, which this system does not know:
// a keyed document converts only when an implementation of this interface is given, and is
// refused with a message otherwise.
#pragma once

#include <cstdint>

class DosDescrambler {
 public:
  virtual ~DosDescrambler() = default;

  /// Whether the two header words agree with their check word under the file's key.
  virtual bool CheckHeader(std::uint16_t key, std::uint16_t first, std::uint16_t second,
                           std::uint16_t check) const = 0;
  /// Whether a 20-byte identification text agrees with its check word.
  virtual bool CheckIdentification(std::uint16_t key, const std::uint8_t* text,
                                   std::uint16_t check) const = 0;
  /// A stored character code (or size word) in the clear.
  virtual std::uint16_t Unscramble(std::uint16_t key, std::uint16_t stored) const = 0;
};
