// Named shared memory between our programs and their peers, for one user only: the stand-in
// for the named file mappings that a program and its outside helpers share.
//
// A section named N is the POSIX shared-memory object "/zavon-<uid>-N" (mode 0600, the user
// id being the effective one). Its size is the object's own: a reader never takes a size from
// anyone but the object. A section that another user made under our name is never used.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class SharedSection {
 public:
  SharedSection() = default;
  ~SharedSection();
  SharedSection(const SharedSection&) = delete;
  SharedSection& operator=(const SharedSection&) = delete;

  /// Makes a new section of `size` bytes (zero-filled), mapped for reading and writing; one of
  /// that name made before by this user is replaced (an open mapping of it stays valid for its
  /// holder). False when it cannot be made, or when the name is held by another user.
  [[nodiscard]] bool Create(std::string_view name, std::size_t size);

  /// Maps an existing section of this user for reading and writing; its size is the
  /// object's. False when there is none, when it is another user's or open to others, or
  /// when it is empty.
  [[nodiscard]] bool Open(std::string_view name);

  /// Unmaps; the section itself stays until Remove.
  void Close();

  /// Removes the name (mappings stay valid for their holders).
  static void Remove(std::string_view name);

  /// The object's name as the system sees it ("/zavon-<uid>-N"), for peers.
  static std::string SystemName(std::string_view name);

  bool IsOpen() const { return data != nullptr; }
  unsigned char* Data() const { return data; }
  std::size_t Size() const { return size; }

 private:
  bool Map(int fd, std::size_t bytes);

  unsigned char* data = nullptr;
  std::size_t size = 0;
};

}  // namespace platform
