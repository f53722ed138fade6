// A little-endian record assembled in memory and written with one call, or read with one call
// and taken apart in order: the word and frame records go through the stream as whole
// records, not field by field. Where the stream's block holds the record, it is taken apart
// or assembled right there, without a copy: a document's words are read and written this way
// by the hundred thousand.
#pragma once

#include <cstdint>

#include "base/BaseFileIO.h"

class RecordBytes {
 public:
  /// The largest record: a frame word's own fields and the long form of its base record
  /// (written as one), larger than a word's long form of the oldest version.
  static constexpr int kCapacity = 40;

  /// A record assembled in its own bytes.
  RecordBytes() = default;
  /// A record to be written to `stream`: assembled in place in the stream's block where it
  /// has room, else in its own bytes. Nothing else may go to the stream before WriteTo.
  explicit RecordBytes(BaseFileIO& stream) : out(stream.RoomInPlace(kCapacity)) {
    if (out == nullptr) out = own;
  }
  RecordBytes(const RecordBytes&) = delete;
  RecordBytes& operator=(const RecordBytes&) = delete;

  void PutByte(std::uint32_t value) { out[n++] = static_cast<unsigned char>(value); }
  void PutShort(std::uint32_t value) {
    PutByte(value);
    PutByte(value >> 8);
  }
  void PutLong(std::uint32_t value) {
    PutShort(value);
    PutShort(value >> 16);
  }
  /// Room for count more bytes (at most kCapacity in all), to be filled at fixed offsets.
  unsigned char* Extend(int count) {
    unsigned char* room = out + n;
    n += count;
    return room;
  }
  /// A little-endian 16-bit value at p, in room that Extend gave.
  static void PutShortAt(unsigned char* p, std::uint32_t value) {
    p[0] = static_cast<unsigned char>(value);
    p[1] = static_cast<unsigned char>(value >> 8);
  }
  /// Writes the record: to the stream it was made for, when it was assembled in place.
  [[nodiscard]] bool WriteTo(BaseFileIO& stream) const {
    if (out != own) {
      stream.KeepInPlace(n);
      return true;
    }
    return stream.Write(own, n);
  }

  /// Reads size bytes (at most kCapacity), to be taken apart with TakeApart.
  [[nodiscard]] bool ReadFrom(BaseFileIO& stream, int size) {
    if (size < 0 || size > kCapacity) return false;
    in = stream.TakeInPlace(size);
    if (in != nullptr) return true;
    in = own;
    return stream.Read(own, size) == size;
  }
  /// The fields of the record read, taken apart in order by a cursor of their own, which
  /// stays in a register (no call sees it) while the caller fills its object.
  class Fields {
   public:
    explicit Fields(const unsigned char* at) : p(at) {}
    std::uint8_t Byte() { return *p++; }
    std::uint16_t UShort() {
      const auto value = static_cast<std::uint16_t>(p[0] | p[1] << 8);
      p += 2;
      return value;
    }
    std::int16_t Short() { return static_cast<std::int16_t>(UShort()); }
    std::uint32_t Long() {
      const std::uint32_t low = UShort();
      return low | static_cast<std::uint32_t>(UShort()) << 16;
    }
    void Skip(int count) { p += count; }

   private:
    const unsigned char* p;
  };
  Fields TakeApart() const { return Fields(in); }

 private:
  // Only what was put or read is used: a record is filled before it is taken apart.
  unsigned char own[kCapacity];
  unsigned char* out = own;       // where the record is assembled
  const unsigned char* in = own;  // where a record read is taken apart
  int n = 0;                      // bytes assembled
};
