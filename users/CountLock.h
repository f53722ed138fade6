// A count field of the user database held against other workstations while it is read,
// changed and written back.
#pragma once

#include <cstdint>

class File;

namespace userdb {

/// Holds the stream's range lock on the count field `offset` while it lives, taking it with
/// a bounded wait while another workstation holds it.
class CountLock {
 public:
  CountLock(File& stream, std::int32_t offset);
  ~CountLock();
  CountLock(const CountLock&) = delete;
  CountLock& operator=(const CountLock&) = delete;
  bool Held() const { return held; }

 private:
  File& stream;
  std::int32_t offset;
  bool held = false;
};

}  // namespace userdb
