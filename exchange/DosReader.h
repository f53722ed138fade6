// Checked reads of a DOS-version document: every read either delivers all its bytes or
// fails without reading, so that a short file is refused, never taken for a complete one.
#pragma once

#include <cstdint>

class BaseFileIO;

class DosReader {
 public:
  /// The stream is open for reading; it must outlive the reader.
  explicit DosReader(BaseFileIO& stream) : in(stream) {}

  bool AtEnd();
  [[nodiscard]] bool Read(void* out, std::int32_t n);
  [[nodiscard]] bool Skip(std::int32_t n);
  /// Little-endian integers.
  [[nodiscard]] bool Word(std::uint16_t& value);
  [[nodiscard]] bool Short(std::int16_t& value);
  [[nodiscard]] bool Long(std::int32_t& value);

 private:
  BaseFileIO& in;
};
