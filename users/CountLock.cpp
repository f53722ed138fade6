// The count lock: the stream's byte-range lock, retried for a bounded time.
#include "users/CountLock.h"

#include "base/File.h"
#include "platform/Clock.h"

namespace userdb {
namespace {

// Another workstation holds the lock only for one append or one step of the online count.
constexpr int kAttempts = 200;
constexpr std::uint32_t kPauseMilliseconds = 10;

}  // namespace

CountLock::CountLock(File& stream, std::int32_t offset) : stream(stream), offset(offset) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (stream.LockRegion(offset, 4)) {
      held = true;
      return;
    }
    // A stream that has failed refuses the lock for good: no one else holds it.
    if (stream.Seek(offset, 0) != offset) return;
    platform::Sleep(kPauseMilliseconds);
  }
}

CountLock::~CountLock() {
  if (held) static_cast<void>(stream.UnlockRegion(offset, 4));
}

}  // namespace userdb
