// Where the fields of the user database lie, and the fixed-width text fields they hold.
#pragma once

#include <cstdint>
#include <string>

class File;

namespace userdb {

constexpr char kMagic[6] = {'Z', 'V', 'C', 'F', 'G', 0};
constexpr std::int16_t kFormatWord = 272;
constexpr std::int32_t kSystemBlockAt = 128;
constexpr std::int32_t kUserCountAt = 896;
constexpr std::int32_t kDeletedCountAt = 900;
constexpr std::int32_t kOnlineCountAt = 904;
constexpr std::int32_t kRecordSize = 1024;
constexpr std::int32_t kFirstRecordAt = 1024;

// Offsets inside a record.
constexpr std::int32_t kDeletedFlag = 0;
constexpr std::int32_t kOnlineFlag = 2;
constexpr std::int32_t kStamp = 4;
constexpr std::int32_t kPurgedFlag = 16;
constexpr std::int32_t kPasswordHash = 17;  // reserved bytes 17-79 hold the password hash
constexpr std::int32_t kUnit = 80;
constexpr std::int32_t kUserKey = 262;
constexpr std::int32_t kPasswordSeed = 272;
constexpr std::int32_t kOldPassword = 276;
constexpr std::int32_t kDetails = 296;

constexpr int kLongText = 80;
constexpr int kShortText = 20;
constexpr int kUserKeySize = 10;

/// The file offset of a record's field; -1 for a negative or too large index.
std::int32_t RecordOffset(std::int32_t index, std::int32_t field);

/// Reads a text field of `width` bytes at the stream's position: the bytes up to the first
/// zero (a full field has none). False when fewer bytes were delivered.
[[nodiscard]] bool ReadText(File& stream, int width, std::string& text);
/// Writes the text cut to `width` bytes on a character boundary, zero-padded.
[[nodiscard]] bool WriteText(File& stream, const char* text, int width);
[[nodiscard]] bool WriteZeros(File& stream, int count);

/// Seeks to `offset`; false when it cannot.
[[nodiscard]] bool SeekTo(File& stream, std::int32_t offset);
/// The int32 at `offset`; false when it cannot be read whole.
[[nodiscard]] bool ReadLongAt(File& stream, std::int32_t offset, std::int32_t& value);
[[nodiscard]] bool WriteLongAt(File& stream, std::int32_t offset, std::int32_t value);
/// One flag byte of a record.
[[nodiscard]] bool ReadByteAt(File& stream, std::int32_t offset, std::uint8_t& value);
[[nodiscard]] bool WriteByteAt(File& stream, std::int32_t offset, std::uint8_t value);

}  // namespace userdb
