// One entry of the seal usage log: who placed a signature or a seal on which document, and
// when. 200 bytes in the log, entry n at 101 + 200 n.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class BaseFileIO;

struct SealUsageRecord {
  static constexpr std::int32_t kSize = 200;
  static constexpr std::int32_t kNameSize = 80;
  static constexpr std::int16_t kSignature = 0;  ///< 電子簽名; every other kind is a seal

  bool deleted = false;
  std::int16_t kind = kSignature;
  std::string document;  ///< at most 80 bytes, stored without a zero when it fills the field
  std::string user;
  /// Year, month, day, hour, minute, second.
  std::array<std::int16_t, 6> stamp{};

  [[nodiscard]] bool Write(BaseFileIO& stream) const;
  /// Reads the 200 bytes at the stream's position; false when fewer are there.
  [[nodiscard]] bool Read(BaseFileIO& stream);
  /// The viewer's line: the number, the kind's words, the names cut to 20 and 10 bytes on
  /// character boundaries, the date and the time.
  std::string Line(std::int32_t number) const;
};
