// Memory for secrets: kept out of swap where the system allows, guarded, and wiped when it
// is given back, so that a key or a typed password does not linger in freed memory.
#pragma once

#include <cstddef>

namespace platform {

class SecureBuffer {
 public:
  SecureBuffer() = default;
  /// `size` zero bytes; empty (Size() 0) when the memory cannot be had.
  explicit SecureBuffer(std::size_t size);
  ~SecureBuffer();
  SecureBuffer(SecureBuffer&& other) noexcept;
  SecureBuffer& operator=(SecureBuffer&& other) noexcept;
  SecureBuffer(const SecureBuffer&) = delete;
  SecureBuffer& operator=(const SecureBuffer&) = delete;

  /// Wipes and gives the memory back; the buffer is empty afterwards.
  void Release();
  /// Copies `size` bytes into new memory, wiping what was held.
  [[nodiscard]] bool Assign(const void* bytes, std::size_t size);

  unsigned char* Data() { return bytes_; }
  const unsigned char* Data() const { return bytes_; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

 private:
  unsigned char* bytes_ = nullptr;
  std::size_t size_ = 0;
};

/// Overwrites `size` bytes at `bytes` with zeros in a way the compiler keeps.
void WipeBytes(void* bytes, std::size_t size);

}  // namespace platform
