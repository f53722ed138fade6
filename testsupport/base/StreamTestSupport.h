// Helpers of the stream and file tests: whole files through the platform (Big5 paths), byte
// patterns, a stream that hands out its bytes in odd pieces, and a short comparison of long
// byte strings.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "platform/FileIO.h"

inline bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const int handle = platform::OpenFile(path, platform::kOpenCreate);
  if (handle < 0) return false;
  const bool written =
      platform::WriteFile(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())) ==
      static_cast<std::int64_t>(bytes.size());
  return platform::CloseFile(handle) && written;
}

/// The file's bytes; "<missing>" when it cannot be opened.
inline std::string ReadWholeFile(const std::string& path) {
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) return "<missing>";
  std::string bytes(
      static_cast<std::size_t>(std::max<std::int64_t>(platform::FileLength(handle), 0)), '\0');
  EXPECT_EQ(platform::ReadFile(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())),
            static_cast<std::int64_t>(bytes.size()));
  static_cast<void>(platform::CloseFile(handle));
  return bytes;
}

/// Bytes 0..n-1 of a pattern that repeats only every 251 bytes, so shifted copies differ.
inline std::string Pattern(std::size_t n, unsigned salt = 0) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + salt) % 251);
  return bytes;
}

/// A read-only stream over fixed bytes that delivers at most 1, 2, 3, ... 5 bytes per Read
/// in turn, and can fail for good at a chosen position.
class PieceStream : public BaseFileIO {
 public:
  explicit PieceStream(std::string content, std::int32_t failAt = -1)
      : bytes(std::move(content)), failPosition(failAt) {}

  bool Open(const char*) override {
    position = 0;
    failed = false;
    return true;
  }
  bool Close() override { return !failed; }
  std::int32_t Read(void* buffer, std::int32_t n) override {
    if (failed || n <= 0) return 0;
    std::int32_t take = std::min<std::int32_t>({n, 1 + turn++ % 5, GetSize() - position});
    if (failPosition >= 0 && position + take > failPosition) {
      failed = true;
      return 0;
    }
    std::memcpy(buffer, bytes.data() + position, static_cast<std::size_t>(take));
    position += take;
    return take;
  }
  bool Write(const void*, std::int32_t) override { return false; }
  std::int32_t Tell() override { return position; }
  std::int32_t GetSize() override { return static_cast<std::int32_t>(bytes.size()); }
  std::int32_t Seek(std::int32_t offset, int origin) override {
    const std::int32_t from = origin == 1 ? position : origin == 2 ? GetSize() : 0;
    position = std::clamp(from + offset, 0, GetSize());
    return position;
  }

 private:
  std::string bytes;
  std::int32_t failPosition;
  std::int32_t position = 0;
  int turn = 0;
  bool failed = false;
};

/// Compares long byte strings without printing them whole: the sizes and the first
/// differing position.
inline ::testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return ::testing::AssertionFailure()
         << "sizes " << got.size() << " and " << want.size() << ", first difference at " << at;
}

/// The bytes as lower-case hexadecimal digits, two per byte.
inline std::string HexBytes(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}
