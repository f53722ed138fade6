// A dBase III table read record by record: the header's counts and lengths, then each
// record's data bytes after its deletion byte. Read only; the tables come from another
// office system.
#pragma once

#include <cstdint>
#include <string>

#include "base/File.h"

class DbaseBase {
 public:
  DbaseBase() = default;
  DbaseBase(const DbaseBase&) = delete;
  DbaseBase& operator=(const DbaseBase&) = delete;

  /// Closes, then names the table.
  void SetFileName(const char* name);
  /// Opens the table and reads its header. ERR_OPEN_FILE with the path when it does not
  /// open, ERR_BAD_FORMAT with the path when the header is not a dBase III header or its
  /// lengths do not fit the file (a record length of 0 included).
  [[nodiscard]] bool Open();
  void Close();

  std::uint8_t GetVersion() const { return version; }
  /// The records the file holds whole: the stored count, bounded by the file's size.
  std::int32_t GetRecordCount() const { return recordCount; }
  std::int32_t GetHeaderLength() const { return headerLength; }
  /// The bytes of a record with its deletion byte.
  std::int32_t GetRecordLength() const { return recordLength; }

  /// Makes record `number` (1 to the count) current; ERR_READ outside that range.
  [[nodiscard]] bool GoRecord(std::int32_t number);
  /// The current record's bytes after its deletion byte (GetRecordLength() - 1 of them);
  /// ERR_READ when no record is current or the bytes cannot be read.
  [[nodiscard]] bool ReadRecord(std::string& data);

 private:
  [[nodiscard]] bool ReadHeader();
  void Refuse(int code);

  File file;
  bool open = false;
  std::uint8_t version = 0;
  std::int32_t recordCount = 0;
  std::int32_t headerLength = 0;
  std::int32_t recordLength = 0;
  std::int32_t current = 0;  // 1-based; 0 when none
};
