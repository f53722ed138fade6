// The byte stream that every reader and writer takes: little-endian value helpers, the line
// reader, stream-to-stream copies and the scrambled mode.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/LFSR.h"
#include "base/Object.h"

class BaseFileIO : public Object, public LFSR {
 public:
  BaseFileIO() = default;
  BaseFileIO(const BaseFileIO&) = delete;
  BaseFileIO& operator=(const BaseFileIO&) = delete;
  ~BaseFileIO() override = default;

  /// One line of at most size-1 bytes: CR, LF and CR LF each end a line and are stored as one
  /// LF (removed with `strip`); Ctrl-Z moves to the end of the stream and ends the line; a
  /// longer line continues as the next one, never between the two bytes of a character.
  /// False when nothing was stored.
  [[nodiscard]] virtual bool ReadLine(char* buffer, int size, bool strip);
  [[nodiscard]] virtual bool Open(const char* mode) = 0;
  /// True when no failure occurred while open.
  [[nodiscard]] virtual bool Close() = 0;
  /// The number of bytes delivered.
  [[nodiscard]] virtual std::int32_t Read(void* buffer, std::int32_t n) = 0;
  [[nodiscard]] virtual bool Write(const void* buffer, std::int32_t n) = 0;
  virtual std::int32_t Tell() = 0;
  virtual std::int32_t GetSize() = 0;
  /// Origin 0 from the start, 1 from the current position, 2 from the end. The new
  /// position, or -1 when refused (closed, failed, or a target outside 0..2^31-1).
  [[nodiscard]] virtual std::int32_t Seek(std::int32_t offset, int origin) = 0;

  // The small records of the text words, read and written in place in the block of a stream
  // that buffers in blocks, without a call; the same bytes as through Read and Write.

  /// The next n bytes where the block holds them, the position moved past them; null (and
  /// nothing moved) where they must be read with Read.
  [[nodiscard]] const unsigned char* TakeInPlace(std::int32_t n) {
    const unsigned char* at = PeekInPlace(n);
    if (at != nullptr) windowAt += n;
    return at;
  }
  /// The next n bytes where the block holds them, the position left where it is (a reader
  /// that looks at a form byte before it knows the size of its record); null where they must
  /// be read with Read.
  [[nodiscard]] const unsigned char* PeekInPlace(std::int32_t n) const {
    if (n <= 0 || scrambled || n > windowValid - windowAt || n >= windowEnd - windowAt)
      return nullptr;
    return window + windowAt;
  }
  /// Room in the block for a record of up to `capacity` bytes at the end of the data written
  /// so far, to be filled and then kept with KeepInPlace before anything else reads or writes
  /// the stream; null where the record must be written with Write.
  [[nodiscard]] unsigned char* RoomInPlace(std::int32_t capacity) {
    return capacity > 0 && !scrambled && windowAt >= windowValid && capacity < windowEnd - windowAt
               ? window + windowAt
               : nullptr;
  }
  /// Keeps n bytes filled in the room RoomInPlace gave, as a Write of them would.
  void KeepInPlace(std::int32_t n) {
    windowAt += n;
    windowValid = std::max(windowValid, windowAt);
    windowChanged = true;
  }

  // Values are little-endian; each helper makes one Read or Write call.
  [[nodiscard]] bool WriteChar(char value);
  [[nodiscard]] bool WriteShort(std::int16_t value);
  [[nodiscard]] bool WriteUShort(std::uint16_t value);
  [[nodiscard]] bool WriteLong(std::int32_t value);
  /// 1 for true, 0 for false.
  [[nodiscard]] bool WriteBool(bool flag);
  /// The text without its terminator, then CR LF.
  [[nodiscard]] bool WriteLine(const char* text);

  // The readers start from zero: bytes not delivered read as 0.
  std::uint8_t ReadUChar();
  std::uint16_t ReadUShort();
  std::int16_t ReadShort();
  std::int32_t ReadLong();
  bool ReadBool();

  bool IsEof() { return Tell() >= GetSize(); }
  /// The bytes between the position and the end, never negative; the bound for counts read
  /// from the stream.
  std::int32_t GetRemaining();

  /// Scrambled mode on, the keystream seeded; it follows the position from here on.
  void StartScramble(std::uint32_t seed);
  void StopScramble() { scrambled = false; }
  bool IsScrambled() const { return scrambled; }

  /// Opens this stream with "r" and copies n bytes of it to `other`; with n <= 0 the whole
  /// stream, preceded by its size as int32. Returns this stream's Close (false also when
  /// this stream holds fewer than n bytes).
  [[nodiscard]] bool CopyTo(BaseFileIO& other, std::int32_t n);
  /// Opens this stream with "cd" and copies n bytes of `other` into it; with n <= 0 the
  /// count is read from `other` as int32 first. A count beyond what `other` still holds
  /// posts ERR_READ and copies nothing. Returns this stream's Close.
  [[nodiscard]] bool CopyFrom(BaseFileIO& other, std::int32_t n);

 protected:
  /// Where the line reader takes its bytes from.
  class LineBytes {
   public:
    virtual ~LineBytes() = default;
    /// The next byte; false at the end of the stream.
    [[nodiscard]] virtual bool Get(unsigned char& byte) = 0;
    /// Steps back over the byte just taken.
    virtual void Back() = 0;
    virtual void ToEnd() = 0;
  };
  [[nodiscard]] static bool ReadLineFrom(LineBytes& bytes, char* buffer, int size, bool strip);

  /// XORs one keystream step onto each byte when scrambled.
  void ScrambleBytes(unsigned char* bytes, std::int32_t n) {
    if (scrambled) ScrambleEach(bytes, n);
  }
  /// Keeps the keystream in step with a move of the position.
  void FollowPosition(std::int64_t from, std::int64_t to) {
    if (scrambled) Skip(to - from);
  }

  // The block of a stream that buffers in blocks, shared with the in-place paths: its bytes,
  // the position in it, how many of its bytes hold data, whether they changed since it was
  // loaded, and where the in-place paths must stop: 0 while they may not be used (a stream
  // without blocks, closed, failed or unbuffered). They stop short of the block's end, so
  // that the stream's own Read and Write move on to the next block.
  unsigned char* window = nullptr;
  std::int32_t windowAt = 0;
  std::int32_t windowValid = 0;
  std::int32_t windowEnd = 0;
  bool windowChanged = false;

 private:
  [[nodiscard]] static bool CopyBytes(BaseFileIO& from, BaseFileIO& to, std::int32_t n);
  void ScrambleEach(unsigned char* bytes, std::int32_t n);

  bool scrambled = false;
};
