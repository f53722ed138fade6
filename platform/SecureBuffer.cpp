// Secret memory on libsodium's guarded allocations.
#include "platform/SecureBuffer.h"

#include <sodium.h>

#include <cstring>
#include <utility>

namespace platform {

SecureBuffer::SecureBuffer(std::size_t size) {
  if (size == 0 || sodium_init() < 0) return;
  bytes_ = static_cast<unsigned char*>(sodium_malloc(size));
  if (!bytes_) return;
  std::memset(bytes_, 0, size);
  size_ = size;
}

SecureBuffer::~SecureBuffer() { Release(); }

SecureBuffer::SecureBuffer(SecureBuffer&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}

SecureBuffer& SecureBuffer::operator=(SecureBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void SecureBuffer::Release() {
  // sodium_free wipes the memory before it gives it back.
  if (bytes_) sodium_free(bytes_);
  bytes_ = nullptr;
  size_ = 0;
}

bool SecureBuffer::Assign(const void* bytes, std::size_t size) {
  SecureBuffer fresh(size);
  if (size != 0 && fresh.Empty()) return false;
  if (size != 0) std::memcpy(fresh.bytes_, bytes, size);
  *this = std::move(fresh);
  return true;
}

void WipeBytes(void* bytes, std::size_t size) {
  if (bytes && size) sodium_memzero(bytes, size);
}

}  // namespace platform
