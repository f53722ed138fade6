// One recorded change of a field's text: which character was added, deleted or modified, and
// where.
#pragma once

#include <cstdint>

#include "base/Object.h"

class BaseFileIO;

class BakWord : public Object {
 public:
  /// The kinds of change.
  enum : std::int16_t { kAdded = 0, kDeleted = 1, kModified = 2 };
  /// Bytes of a record in the stream: position, code, kind.
  static constexpr std::int32_t kRecordSize = 8;

  BakWord(std::int32_t position, std::uint16_t code, std::int16_t kind)
      : position(position), code(code), kind(kind) {}

  /// The character's index in the field's text.
  std::int32_t GetPosition() const { return position; }
  /// A byte, or a Big5 character (lead byte << 8 | trail byte) when above 128.
  std::uint16_t GetCode() const { return code; }
  std::int16_t GetKind() const { return kind; }

  [[nodiscard]] bool Write(BaseFileIO& stream) const;

 private:
  std::int32_t position;
  std::uint16_t code;
  std::int16_t kind;
};
