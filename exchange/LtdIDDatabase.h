// The organisation-code database: agency names by code and codes by name, in the record file
// porgan.db (67-byte records: a 17-byte code, blank-padded, and a 50-byte name, zero-filled)
// and its hash index porgan.idx (name buckets and code buckets, 4N + 1030 bytes), both in
// the system directory and built from the text file porgan.doc.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/File.h"

class LtdIDDatabase {
 public:
  static constexpr int kRecordSize = 67;
  static constexpr int kCodeSize = 17;
  static constexpr int kNameSize = 50;
  static constexpr int kBuckets = 256;
  static constexpr int kMaxRecords = 32767;

  /// Shown while building, after each line and pass: a percentage (0..100).
  using Progress = std::function<void(int percent)>;

  /// Names the files in the directory (null: the current one); nothing is opened yet.
  explicit LtdIDDatabase(const char* directory = nullptr);
  ~LtdIDDatabase();
  LtdIDDatabase(const LtdIDDatabase&) = delete;
  LtdIDDatabase& operator=(const LtdIDDatabase&) = delete;

  /// Closes both files and names them anew in the directory.
  void Open(const char* directory);
  /// Closes both files; the next lookup checks them again.
  void Close();
  /// Closes and deletes both files; true when neither exists afterwards.
  [[nodiscard]] bool Delete();
  /// True when both files exist.
  bool Exists() const;
  /// Runs the consistency check (once) and tells whether the database is usable.
  bool IsValid();

  /// The code of the first agency of that exact name into `code` (at least 18 bytes): its
  /// first 17 bytes up to the first blank after the first character. Not found: false and
  /// ten blanks.
  bool FindCodeByName(const char* name, char* code);
  /// The name of the first agency whose code (blank-padded to 17) is `code`, into `name`
  /// (at least 51 bytes). Not found: false and the empty name.
  bool FindNameByCode(const char* code, char* name);
  /// The number of records (0 when the database is not usable).
  int GetCount();
  /// Record `index` into `record` (68 bytes), zero-terminated at byte 67.
  bool GetRecord(int index, char* record);

  /// Builds the database from the source text (one agency per line: 17 characters of code,
  /// then the name, cut at 50 bytes on a character boundary). Both files are written beside
  /// the old ones and replace them together only when the whole build succeeded: a failed or
  /// cancelled build (checked after every line) leaves the old database as it was. False
  /// when the source cannot be read, holds no line, or the files cannot be written.
  [[nodiscard]] bool Build(const char* sourcePath, const Progress& progress, const bool* cancel);

  static std::uint8_t NameHash(const char* name, std::size_t length);
  static std::uint8_t CodeHash(const char* code);

 private:
  bool Check();
  bool Invalidate();
  bool ReadRecord(std::int32_t number, char* record);
  bool ReadBucket(std::int32_t bucketsAt, std::uint8_t hash, std::int32_t& start,
                  std::int32_t& end);
  bool ReadEntry(std::int32_t listAt, std::int32_t entry, std::int32_t& number);

  File recordFile;
  File indexFile;
  std::int32_t count = 0;
  bool checked = false;
  bool invalid = false;
};
