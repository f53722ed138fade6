// Shared memory between our programs and their peers: the stand-in for the named file
// mappings that a program and its outside helpers share.
//
// A section is an anonymous memory file (memfd) with no name anyone could take first or
// open: a peer gets it only as the descriptor that comes with a message on the program
// channel (ProgramChannel::Post), whose sender the channel checks. It lives while a process
// holds it, so nothing of it stays once both sides are gone. Its size is the file's own: a
// reader never takes a size from anyone but the section.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class SharedSection {
 public:
  SharedSection() = default;
  ~SharedSection();
  SharedSection(const SharedSection&) = delete;
  SharedSection& operator=(const SharedSection&) = delete;

  /// Makes a new section of `size` bytes (zero-filled), mapped for reading and writing; its
  /// size is sealed, so that no holder can cut it under this mapping. `label` names it in
  /// the system's listings of open files only. False when it cannot be made.
  [[nodiscard]] bool Create(const std::string& label, std::size_t size);

  /// Maps, for reading only, the section whose descriptor came with a message; the
  /// descriptor is taken over (closed on failure too). False when it is no section of this
  /// user (not a memory or regular file, another user's) or is empty.
  [[nodiscard]] bool Adopt(int descriptor);

  /// Unmaps and lets the descriptor go; the section goes once no process holds it.
  void Close();

  bool IsOpen() const { return data != nullptr; }
  /// Writable only in a section this side made.
  unsigned char* Data() const { return data; }
  std::size_t Size() const { return size; }
  /// For handing the section to a peer; -1 while closed.
  int Descriptor() const { return fd; }

 private:
  bool Map(int descriptor, std::size_t bytes, bool writable);

  unsigned char* data = nullptr;
  std::size_t size = 0;
  int fd = -1;
};

}  // namespace platform
