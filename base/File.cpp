// The disk file stream over the platform's file handles.
#include "base/File.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string_view>

#include "base/Error.h"
#include "base/StringExtras.h"
#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::size_t kNameMax = 255;

// Deletes even a read-only file, as a failed D file must go. Best effort: the failure that
// dooms the file is reported already.
void RemoveFileForce(const std::string& path) {
  if (platform::DeleteFile(path)) return;
  static_cast<void>(platform::SetReadOnly(path, false));
  static_cast<void>(platform::DeleteFile(path));
}

struct OpenMode {
  bool create = false, write = false, read = false, shared = false, unbuffered = false,
       deleteOnFailure = false;
  bool Writes() const { return create || write; }
};

// Letters in any case and order; others are ignored.
OpenMode ParseMode(const char* mode) {
  OpenMode letters;
  for (const char* p = mode != nullptr ? mode : ""; *p != '\0'; ++p) {
    switch (LowerAscii(*p)) {
      case 'c':
        letters.create = true;
        break;
      case 'w':
        letters.write = true;
        break;
      case 'r':
        letters.read = true;
        break;
      case 's':
        letters.shared = true;
        break;
      case 'n':
        letters.unbuffered = true;
        break;
      case 'd':
        letters.deleteOnFailure = true;
        break;
      default:
        break;
    }
  }
  return letters;
}

unsigned PlatformAccess(const OpenMode& letters) {
  unsigned access = 0;
  if (letters.read || !letters.Writes()) access |= platform::kOpenRead;
  if (letters.Writes()) access |= platform::kOpenWrite;
  if (letters.create) access |= platform::kOpenCreate;
  if (letters.shared) access |= platform::kOpenShared;
  // A buffered writer reads every block it enters, so that a seek back into an earlier
  // block keeps the bytes it does not overwrite.
  if (letters.Writes() && !letters.unbuffered) access |= platform::kOpenRead;
  return access;
}

}  // namespace

// The line reader's bytes taken straight from the block, without a call per byte.
class File::BlockLineBytes : public LineBytes {
 public:
  explicit BlockLineBytes(File& f) : file(f) {}

  bool Get(unsigned char& byte) override {
    if (!file.IsUsable()) return false;
    if (file.windowAt < file.windowValid) {
      byte = file.block[file.windowAt++];
      if (file.windowAt == kBlockSize) {
        file.LoadBlock(file.blockOffset + kBlockSize);
        file.windowAt = 0;
      }
      return true;
    }
    return !file.IsEof() && file.Read(&byte, 1) == 1;
  }
  void Back() override {
    // A file that refuses the move has failed, and its next read says so.
    if (file.windowAt > 0)
      --file.windowAt;
    else
      static_cast<void>(file.Seek(-1, 1));
  }
  void ToEnd() override { static_cast<void>(file.Seek(0, 2)); }

 private:
  File& file;
};

File::File(const char* fileName) {
  window = block;
  SetName(fileName);
}

// Closing an open file here posts what fails; the owner that cares closes it itself first.
File::~File() { static_cast<void>(Close()); }

void File::SetName(const char* fileName) {
  static_cast<void>(Close());
  if (fileName == nullptr) {
    name.clear();
    return;
  }
  const std::string_view text(fileName);
  name.assign(fileName, platform::Big5CutLength(text, kNameMax));
}

bool File::Open(const char* mode) {
  static_cast<void>(Close());
  const OpenMode letters = ParseMode(mode);
  fullPath = platform::AbsolutePath(name);
  handle = platform::OpenFile(name, PlatformAccess(letters));
  // A file just opened stands at its start: the first read needs no seek.
  handlePosition = handle >= 0 ? 0 : -1;
  behindSize = 0;
  if (handle < 0) {
    // The full path: a relative name says nothing of where it was looked for.
    PostError(letters.create ? ERR_CREATE_FILE : ERR_OPEN_FILE, fullPath.c_str());
    return false;
  }
  flags = 0;
  if (letters.read) flags |= kRead;
  if (letters.Writes()) flags |= kWrite;
  if (letters.deleteOnFailure) flags |= kDeleteOnFailure;
  if (letters.unbuffered) flags |= kUnbuffered;
  blockOffset = 0;
  windowAt = 0;
  windowValid = 0;
  // Others may change a shared file's length meanwhile; an unbuffered one asks the file.
  length = Buffered() && !letters.shared ? platform::FileLength(handle) : -1;
  aheadFilled = false;
  if (Buffered() && !letters.shared && !letters.Writes())
    ahead.reset(new (std::nothrow) unsigned char[kAheadSize]);  // none: block by block
  UpdateWindow();
  if (Buffered()) LoadBlock(0);
  return true;
}

bool File::Attach(int platformHandle, const char* fileName) {
  SetName(fileName);
  if (platformHandle < 0) return false;
  fullPath = platform::AbsolutePath(name);
  handle = platformHandle;
  handlePosition = -1;
  behindSize = 0;
  attached = true;
  flags = kRead | kWrite;
  blockOffset = 0;
  windowAt = 0;
  windowValid = 0;
  length = platform::FileLength(handle);  // the owner does not write while it is attached
  UpdateWindow();
  LoadBlock(0);
  return IsUsable();
}

bool File::Close() {
  StopScramble();
  if (handle < 0) return false;
  if (Buffered()) Flush();
  FlushBehind();
  // The last write may fail only at the close (a full or network file system): a file that
  // was written has failed then, as after a failed write.
  if (!attached && !platform::CloseFile(handle) && (flags & kWrite)) FailWrite();
  attached = false;
  handle = -1;
  const bool sound = !(flags & kFailed);
  if (!sound && (flags & kDeleteOnFailure)) RemoveFileForce(name);
  flags = 0;
  UpdateWindow();
  windowValid = 0;
  windowAt = 0;
  blockOffset = 0;
  length = -1;
  ahead.reset();
  return sound;
}

void File::Report(int code) {
  if (!attached) PostError(code, code == ERR_DISK_FULL ? nullptr : name.c_str());
}

void File::Fail(int code) {
  flags |= kFailed;
  UpdateWindow();
  Report(code);
}

void File::FailWrite() {
  flags |= kFailed;
  UpdateWindow();
  Report(platform::FreeSpace(fullPath) == 0 ? ERR_DISK_FULL : ERR_WRITE);
}

void File::LoadBlock(std::int32_t offset) {
  Flush();
  blockOffset = offset;
  windowValid = 0;
  // Only what the read leaves unfilled is cleared: most blocks are read whole.
  std::int32_t filled = 0;
  // Nothing to read at or after the end of a file whose length only our writes move (a
  // file being written block by block).
  if (!(flags & kFailed) && !(length >= 0 && offset >= length)) {
    const std::int64_t got = ReadAt(offset, block, kBlockSize);
    if (got < 0) {
      Fail(ERR_READ);
    } else {
      filled = windowValid = static_cast<std::int32_t>(got);
      if (got < kBlockSize && StoredLength() > offset + got) Fail(ERR_READ);
    }
  }
  std::memset(block + filled, 0, static_cast<std::size_t>(kBlockSize - filled));
}

bool File::SeekHandle(std::int32_t offset) {
  if (handlePosition == offset) return true;
  handlePosition = platform::SeekFile(handle, offset, 0);
  return handlePosition >= 0;
}

// Up to n bytes of the file at offset; -1 when the file refuses the position. With a
// read-ahead window, a short read comes from the window, filled anew at offset when it does
// not hold them.
std::int64_t File::ReadAt(std::int32_t offset, unsigned char* out, std::int32_t n) {
  FlushBehind();
  // A read as long as the window goes straight into the caller's buffer: through the window
  // every byte would be copied twice, a window at a time. The window keeps what it holds.
  if (!ahead || n >= kAheadSize) {
    if (!SeekHandle(offset)) return -1;
    const std::int64_t got = platform::ReadFile(handle, out, n);
    handlePosition = got >= 0 ? offset + got : -1;
    return std::max<std::int64_t>(got, 0);
  }
  const bool toEnd = aheadValid < kAheadSize;  // nothing lies beyond the window
  if (!aheadFilled || offset < aheadOffset ||
      (std::int64_t{offset} + n > std::int64_t{aheadOffset} + aheadValid && !toEnd)) {
    aheadFilled = false;
    if (!SeekHandle(offset)) return -1;
    // The window stops at the known end: a read asked for more meets the end a second time.
    const std::int64_t want =
        length >= 0 ? std::clamp<std::int64_t>(length - offset, 0, kAheadSize) : kAheadSize;
    const std::int64_t got = platform::ReadFile(handle, ahead.get(), want);
    handlePosition = got >= 0 ? offset + got : -1;
    aheadValid = static_cast<std::int32_t>(std::max<std::int64_t>(got, 0));
    aheadOffset = offset;
    aheadFilled = true;
  }
  const std::int64_t held =
      std::clamp<std::int64_t>(std::int64_t{aheadOffset} + aheadValid - offset, 0, n);
  std::memcpy(out, ahead.get() + (offset - aheadOffset), static_cast<std::size_t>(held));
  return held;
}

std::int64_t File::StoredLength() const {
  return length >= 0 ? length : platform::FileLength(handle);
}

void File::Flush() {
  if (!windowChanged) return;
  windowChanged = false;
  if ((flags & kFailed) || HoldBehind()) return;
  FlushBehind();
  // WriteAt marks the file failed and posts the error itself.
  static_cast<void>(WriteAt(blockOffset, block, windowValid));
}

// A file only we change, written block after full block, sends them out together: they wait
// in the window until it is full or something else is to be read or written.
bool File::HoldBehind() {
  if (length < 0 || windowValid != kBlockSize) return false;
  if (behindSize > 0 && blockOffset != behindOffset + behindSize) return false;
  if (!behind) {
    behind.reset(new (std::nothrow) unsigned char[kAheadSize]);
    if (!behind) return false;
  }
  if (behindSize == 0) behindOffset = blockOffset;
  std::memcpy(behind.get() + behindSize, block, kBlockSize);
  behindSize += kBlockSize;
  length = std::max<std::int64_t>(length, std::int64_t{blockOffset} + kBlockSize);
  if (behindSize == kAheadSize) FlushBehind();
  return true;
}

void File::FlushBehind() {
  if (behindSize == 0) return;
  const std::int32_t size = behindSize;
  behindSize = 0;
  if (!(flags & kFailed)) static_cast<void>(WriteAt(behindOffset, behind.get(), size));
}

bool File::WriteAt(std::int32_t offset, const unsigned char* bytes, std::int32_t n) {
  if (!SeekHandle(offset) || platform::WriteFile(handle, bytes, n) != n) {
    handlePosition = -1;
    FailWrite();
    return false;
  }
  handlePosition = std::int64_t{offset} + n;
  if (length >= 0) length = std::max<std::int64_t>(length, std::int64_t{offset} + n);
  return true;
}

bool File::WriteWholeBlocks(std::int32_t offset, const unsigned char* bytes, std::int32_t n) {
  FlushBehind();
  if (!IsScrambled()) return WriteAt(offset, bytes, n);
  // Scrambled through a copy, so that the caller's bytes stay as they are.
  unsigned char piece[kBlockSize];
  for (std::int32_t done = 0; done < n; done += kBlockSize) {
    std::memcpy(piece, bytes + done, kBlockSize);
    ScrambleBytes(piece, kBlockSize);
    if (!WriteAt(offset + done, piece, kBlockSize)) return false;
  }
  return true;
}

void File::CopyIntoBlock(const unsigned char* bytes, std::int32_t n) {
  if (n <= 0) return;
  std::memcpy(block + windowAt, bytes, n);
  ScrambleBytes(block + windowAt, n);
  windowChanged = true;
  windowAt += n;
  windowValid = std::max(windowValid, windowAt);
}

std::int32_t File::ReadDirect(void* buffer, std::int32_t n) {
  handlePosition = -1;
  const std::int64_t got = platform::ReadFile(handle, buffer, n);
  if (got != n) {
    Fail(ERR_READ);
    return got > 0 ? static_cast<std::int32_t>(got) : 0;
  }
  return n;
}

bool File::WriteDirect(const void* buffer, std::int32_t n) {
  handlePosition = -1;
  if (platform::WriteFile(handle, buffer, n) != n) {
    FailWrite();
    return false;
  }
  return true;
}

std::int32_t File::Read(void* buffer, std::int32_t n) {
  if (n <= 0 || !IsUsable()) return 0;
  if (!Buffered()) return ReadDirect(buffer, n);
  auto* out = static_cast<unsigned char*>(buffer);
  if (n <= windowValid - windowAt && n < kBlockSize - windowAt) {
    // Within the block, its end not reached: the common small read of a record's field.
    std::memcpy(out, block + windowAt, n);
    ScrambleBytes(out, n);
    windowAt += n;
    return n;
  }
  std::int32_t delivered = 0;
  while (delivered < n) {
    if (windowAt == kBlockSize) {
      // The block is used up and whole blocks are still wanted.
      delivered += ReadWholeBlocks(out + delivered, n - delivered);
      if (flags & kFailed) break;
      continue;
    }
    if (windowAt >= windowValid) {
      // The end of the data: the position stays there and the stream stays sound.
      Report(ERR_READ);
      break;
    }
    const std::int32_t take = std::min(n - delivered, windowValid - windowAt);
    std::memcpy(out + delivered, block + windowAt, take);
    ScrambleBytes(out + delivered, take);
    windowAt += take;
    delivered += take;
    if (windowAt == kBlockSize && n - delivered < kBlockSize) {
      LoadBlock(blockOffset + kBlockSize);
      windowAt = 0;
      if (flags & kFailed) break;
    }
  }
  return delivered;
}

// The whole blocks after the current one straight into the caller's buffer with one read
// (or one copy from the read-ahead window); the block after them is loaded as usual. A short read
// counts only its whole blocks: the rest is taken again through the block, which tells the end of
// the data as before.
std::int32_t File::ReadWholeBlocks(unsigned char* out, std::int32_t n) {
  const std::int32_t next = blockOffset + kBlockSize;
  const std::int32_t whole = n / kBlockSize * kBlockSize;
  Flush();
  const std::int64_t got = IsUsable() ? std::max<std::int64_t>(ReadAt(next, out, whole), 0) : 0;
  const auto taken = static_cast<std::int32_t>(got / kBlockSize * kBlockSize);
  ScrambleBytes(out, taken);
  LoadBlock(next + taken);
  windowAt = 0;
  return taken;
}

bool File::Write(const void* buffer, std::int32_t n) {
  if (!IsUsable() || n < 0) return false;
  if (n == 0) return true;
  if (Buffered() && n < kBlockSize - windowAt) {
    // Within the block, its end not reached: the common small write of a record's field.
    // A block ends at INT32_MAX + 1 at most, so the position stays an int32.
    CopyIntoBlock(static_cast<const unsigned char*>(buffer), n);
    return true;
  }
  if (static_cast<std::int64_t>(Tell()) + n > INT32_MAX) {
    // Positions are int32: a write beyond them cannot be read back.
    Fail(ERR_WRITE);
    return false;
  }
  if (!Buffered()) return WriteDirect(buffer, n);
  const auto* in = static_cast<const unsigned char*>(buffer);
  const std::int32_t fit = std::min(n, kBlockSize - windowAt);
  CopyIntoBlock(in, fit);
  if (n > fit) {
    const std::int32_t next = blockOffset + kBlockSize;
    const std::int32_t whole = (n - fit) / kBlockSize * kBlockSize;
    Flush();
    if (!IsUsable()) return false;
    if (whole > 0 && !WriteWholeBlocks(next, in + fit, whole)) return false;
    LoadBlock(next + whole);
    windowAt = 0;
    if (!IsUsable()) return false;
    CopyIntoBlock(in + fit + whole, n - fit - whole);
  }
  if (windowAt == kBlockSize) {
    LoadBlock(blockOffset + kBlockSize);
    windowAt = 0;
  }
  return IsUsable();
}

std::int32_t File::Tell() {
  if (!IsUsable()) return 0;
  if (Buffered()) return blockOffset + windowAt;
  const std::int64_t at = platform::SeekFile(handle, 0, 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(at, 0, INT32_MAX));
}

std::int32_t File::GetSize() {
  if (!IsUsable()) return 0;
  std::int64_t size = StoredLength();
  if (Buffered()) size = std::max<std::int64_t>(size, blockOffset + windowValid);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(size, 0, INT32_MAX));
}

std::int32_t File::Seek(std::int32_t offset, int origin) {
  if (!IsUsable()) return -1;
  std::int64_t from = 0;
  if (origin == 1)
    from = Tell();
  else if (origin == 2)
    from = GetSize();
  else if (origin != 0)
    return -1;
  const std::int64_t target = from + offset;
  if (target < 0 || target > INT32_MAX) return -1;
  if (!Buffered()) {
    handlePosition = -1;
    return platform::SeekFile(handle, target, 0) < 0 ? -1 : static_cast<std::int32_t>(target);
  }
  FollowPosition(Tell(), target);
  const auto newOffset = static_cast<std::int32_t>(target - target % kBlockSize);
  if (newOffset != blockOffset) LoadBlock(newOffset);
  windowAt = static_cast<std::int32_t>(target % kBlockSize);
  return IsUsable() ? static_cast<std::int32_t>(target) : -1;
}

bool File::ReadLine(char* buffer, int size, bool strip) {
  if (!IsUsable() || !Buffered() || IsScrambled()) return BaseFileIO::ReadLine(buffer, size, strip);
  BlockLineBytes bytes(*this);
  return ReadLineFrom(bytes, buffer, size, strip);
}

bool File::LockRegion(std::int32_t offset, std::int32_t length) {
  if (!IsUsable() || length <= 0) return false;
  return platform::LockFileRange(handle, offset, length);
}

bool File::UnlockRegion(std::int32_t offset, std::int32_t length) {
  if (!IsUsable() || length <= 0) return false;
  return platform::UnlockFileRange(handle, offset, length);
}

bool File::GetDateTime(std::int32_t& date, std::int32_t& time) {
  platform::DateTime when;
  FlushBehind();
  if (!IsUsable() || !platform::FileModifiedTime(handle, when)) return false;
  date = when.year << 16 | when.month << 8 | when.day;
  time = when.hour << 24 | when.minute << 16 | (when.second & ~1) << 8;
  return true;
}

bool File::Truncate() {
  if (!IsUsable()) return false;
  if (!Buffered()) {
    const std::int64_t at = platform::SeekFile(handle, 0, 1);
    return at >= 0 && platform::TruncateFile(handle, at);
  }
  Flush();
  FlushBehind();
  if (!IsUsable() || !platform::TruncateFile(handle, Tell())) return false;
  if (length >= 0) length = Tell();
  if (windowValid > windowAt) {
    std::memset(block + windowAt, 0, windowValid - windowAt);
    windowValid = windowAt;
  }
  return true;
}
