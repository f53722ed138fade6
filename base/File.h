// The disk file stream: one 512-byte block buffer (or straight to the file with mode N),
// the scrambled mode on buffered files, byte-range locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/BaseFileIO.h"

class File : public BaseFileIO {
 public:
  /// Closed, no flags; a null name is the empty name.
  explicit File(const char* name = nullptr);
  ~File() override;

  [[nodiscard]] bool ReadLine(char* buffer, int size, bool strip) override;
  /// Mode letters, any case and order: C create or cut and write, W write an existing file,
  /// R read, S shared, N unbuffered, D delete the file when it is closed after a failure.
  /// Posts ERR_CREATE_FILE (mode with C) or ERR_OPEN_FILE with the name on failure.
  [[nodiscard]] bool Open(const char* mode) override;
  /// Flushes and closes; false when not open or after a failure (and then deletes a D file).
  /// An attached handle is flushed and let go, not closed.
  [[nodiscard]] bool Close() override;
  [[nodiscard]] std::int32_t Read(void* buffer, std::int32_t n) override;
  [[nodiscard]] bool Write(const void* buffer, std::int32_t n) override;
  std::int32_t Tell() override;
  std::int32_t GetSize() override;
  [[nodiscard]] std::int32_t Seek(std::int32_t offset, int origin) override;

  /// False when the file is closed or failed or the length is not positive.
  [[nodiscard]] virtual bool LockRegion(std::int32_t offset, std::int32_t length);
  [[nodiscard]] virtual bool UnlockRegion(std::int32_t offset, std::int32_t length);

  /// Works on a platform handle that is already open for reading and writing, as a buffered
  /// file at its start named `name`, instead of opening a file by name. The handle stays its
  /// owner's: Close flushes and lets it go. Failures are not posted (the owner reports them
  /// once, for its whole task); they show in the results and in Close. False when the handle
  /// cannot be read at its start.
  [[nodiscard]] bool Attach(int platformHandle, const char* name);

  /// Closes, then takes the name (at most 255 bytes, cut on a character boundary).
  void SetName(const char* name);
  const char* GetName() const { return name.c_str(); }
  /// The last-write date and time of the open file: date year << 16 | month << 8 | day,
  /// time hour << 24 | minute << 16 | second << 8, seconds in steps of two.
  [[nodiscard]] bool GetDateTime(std::int32_t& date, std::int32_t& time);
  /// Cuts the file at the current position.
  [[nodiscard]] bool Truncate();

 private:
  enum Flag : std::uint8_t {
    kRead = 0x01,
    kWrite = 0x02,
    kDeleteOnFailure = 0x04,
    kFailed = 0x10,
    kUnbuffered = 0x20,
  };
  static constexpr std::int32_t kBlockSize = 512;
  static constexpr std::int32_t kAheadSize = 64 * 1024;
  class BlockLineBytes;

  bool IsUsable() const { return handle >= 0 && !(flags & kFailed); }
  bool Buffered() const { return !(flags & kUnbuffered); }
  /// Opens the in-place paths on the block while the file is buffered and sound, closes them
  /// otherwise; called wherever the handle or the flags change.
  void UpdateWindow() { windowEnd = IsUsable() && Buffered() ? kBlockSize : 0; }
  void Report(int code);
  void Fail(int code);
  void FailWrite();
  void LoadBlock(std::int32_t offset);
  void Flush();
  /// Keeps the full block in the write-behind window; false when it is to be written now.
  bool HoldBehind();
  /// Writes the blocks waiting in the window.
  void FlushBehind();
  /// Puts the handle's position at the offset, unless it is known to be there already.
  [[nodiscard]] bool SeekHandle(std::int32_t offset);
  [[nodiscard]] bool WriteAt(std::int32_t offset, const unsigned char* bytes, std::int32_t n);
  [[nodiscard]] bool WriteWholeBlocks(std::int32_t offset, const unsigned char* bytes,
                                      std::int32_t n);
  void CopyIntoBlock(const unsigned char* bytes, std::int32_t n);
  std::int32_t ReadDirect(void* buffer, std::int32_t n);
  std::int32_t ReadWholeBlocks(unsigned char* out, std::int32_t n);
  std::int64_t ReadAt(std::int32_t offset, unsigned char* out, std::int32_t n);
  std::int64_t StoredLength() const;
  [[nodiscard]] bool WriteDirect(const void* buffer, std::int32_t n);

  std::string name;
  int handle = -1;
  // Where the handle's own position stands after our last read or write through it, so that
  // blocks read or written in a row need no seek; -1 when unknown.
  std::int64_t handlePosition = -1;
  std::string fullPath;  // taken at open; its file system is asked when a write falls short
  std::uint8_t flags = 0;
  bool attached = false;  // the handle is its owner's: not closed, failures not posted
  // The block is the window of the in-place paths: its position, its bytes that hold data
  // and whether it changed since it was loaded are the window's.
  unsigned char block[kBlockSize] = {};
  std::int32_t blockOffset = 0;  // a multiple of 512
  // The file's length, kept while no other opener may change it (a buffered, unshared
  // open): only our own writes and truncations move it. -1 asks the file each time.
  std::int64_t length = -1;
  // A read-only unshared open reads ahead, since the file cannot change under it: the
  // bytes from aheadOffset, aheadValid of them (fewer than kAheadSize at the file's end).
  std::unique_ptr<unsigned char[]> ahead;
  bool aheadFilled = false;
  std::int32_t aheadOffset = 0;
  std::int32_t aheadValid = 0;
  // A writer whose file no one else changes keeps full blocks written in a row here, from
  // behindOffset, and writes them with one call (at most kAheadSize bytes).
  std::unique_ptr<unsigned char[]> behind;
  std::int32_t behindOffset = 0;
  std::int32_t behindSize = 0;
};
