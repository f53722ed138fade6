// Named shared memory on shm_open and mmap.
#include "platform/SharedSection.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// A name is one component: no '/', no zero byte, not empty.
bool IsValidName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// Ours and closed to others: a section another user planted under our name, or one whose
// mode lets others in, is not trusted with a request or a reply.
bool IsPrivateObject(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

SharedSection::~SharedSection() { Close(); }

std::string SharedSection::SystemName(std::string_view name) {
  return "/zavon-" + std::to_string(::geteuid()) + "-" + std::string(name);
}

bool SharedSection::Map(int fd, std::size_t bytes) {
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) return false;
  data = static_cast<unsigned char*>(mapped);
  size = bytes;
  return true;
}

bool SharedSection::Create(std::string_view name, std::size_t bytes) {
  Close();
  if (!IsValidName(name) || bytes == 0) return false;
  const std::string system = SystemName(name);
  // A fresh object every time: the peer that opens the name afterwards finds this one, with
  // this size. Another user's object under the name cannot be unlinked and stops the create.
  ::shm_unlink(system.c_str());
  const int fd = ::shm_open(system.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    ::close(fd);
    ::shm_unlink(system.c_str());
    return false;
  }
  return Map(fd, bytes);
}

bool SharedSection::Open(std::string_view name) {
  Close();
  if (!IsValidName(name)) return false;
  const int fd = ::shm_open(SystemName(name).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0);
  if (fd < 0) return false;
  struct stat st;
  if (!IsPrivateObject(fd) || ::fstat(fd, &st) != 0 || st.st_size <= 0) {
    ::close(fd);
    return false;
  }
  return Map(fd, static_cast<std::size_t>(st.st_size));
}

void SharedSection::Close() {
  if (data != nullptr) ::munmap(data, size);
  data = nullptr;
  size = 0;
}

void SharedSection::Remove(std::string_view name) {
  if (IsValidName(name)) ::shm_unlink(SystemName(name).c_str());
}

}  // namespace platform
