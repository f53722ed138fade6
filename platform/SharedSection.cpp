// Shared memory on memfd_create and mmap.
#include "platform/SharedSection.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SharedSection::~SharedSection() { Close(); }

bool SharedSection::Map(int descriptor, std::size_t bytes, bool writable) {
  const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
  void* mapped = ::mmap(nullptr, bytes, protection, MAP_SHARED, descriptor, 0);
  if (mapped == MAP_FAILED) {
    ::close(descriptor);
    return false;
  }
  data = static_cast<unsigned char*>(mapped);
  size = bytes;
  fd = descriptor;
  return true;
}

bool SharedSection::Create(const std::string& label, std::size_t bytes) {
  Close();
  if (bytes == 0) return false;
  const int made = ::memfd_create(label.c_str(), MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (made < 0) return false;
  // A peer that shrank the section would make our own writes to it fault.
  if (::fchmod(made, 0600) != 0 || ::ftruncate(made, static_cast<off_t>(bytes)) != 0 ||
      ::fcntl(made, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
    ::close(made);
    return false;
  }
  return Map(made, bytes, true);
}

bool SharedSection::Adopt(int descriptor) {
  Close();
  if (descriptor < 0) return false;
  struct stat st;
  if (::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
      st.st_size <= 0) {
    ::close(descriptor);
    return false;
  }
  return Map(descriptor, static_cast<std::size_t>(st.st_size), false);
}

void SharedSection::Close() {
  if (data != nullptr) ::munmap(data, size);
  if (fd >= 0) ::close(fd);
  data = nullptr;
  size = 0;
  fd = -1;
}

}  // namespace platform
