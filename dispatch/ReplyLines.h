// The lines of a reply of an outside program. Each line is read whole, however long, so a
// long value never spills into the next line; a caller cuts it to its field.
#pragma once

#include <cstdint>
#include <string>

#include "base/Memory.h"

class ReplyLines {
 public:
  /// Takes the reply's bytes from the stream's start; a zero byte ends the text.
  explicit ReplyLines(Memory& reply);
  /// The text itself.
  explicit ReplyLines(std::string text);

  /// The next line without its end (CR, LF or CR LF); false when no line is left.
  [[nodiscard]] bool Next(std::string& line);
  /// The next line cut on a character boundary to size - 1 bytes; empty when none is left.
  [[nodiscard]] bool Next(char* out, int size);
  /// The next line as a decimal number (leading blanks and a sign allowed; text that is no
  /// number gives 0); false when no line is left.
  [[nodiscard]] bool NextNumber(std::int32_t& value);

 private:
  std::string text_;
  std::size_t position_ = 0;
};
