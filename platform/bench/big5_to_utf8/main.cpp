// big5_to_utf8: the whole-process side of the Big5 conversion benchmark, converting a file
// as a stream converter does: read in blocks, each converted into one reused buffer and
// written out as soon as it is done, so that memory stays the same however long the file.
//
//   big5_to_utf8 FILE                   FILE's text in UTF-8 on standard output
//   big5_to_utf8 --make-text BYTES FILE  writes the benchmark's Big5 text (fixed seed)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Big5.h"
#include "platform/bench/Big5BenchText.h"

namespace {

constexpr std::size_t kBlock = 1024 * 1024;

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// Reads until the buffer is full or the file ends; the bytes read, or -1.
ssize_t ReadFull(int fd, char* data, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t read = ::read(fd, data + got, size - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return -1;
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  return static_cast<ssize_t>(got);
}

// A lead byte left over from one block goes in front of the next.
bool Convert(int in, int out) {
  const std::unique_ptr<char[]> big5(new char[kBlock + 1]);
  const std::unique_ptr<char[]> utf8(new char[(kBlock + 1) * platform::kMaxUtf8PerBig5Byte]);
  std::size_t carried = 0;
  for (;;) {
    const ssize_t got = ReadFull(in, big5.get() + carried, kBlock);
    if (got < 0) return false;
    const std::size_t size = carried + static_cast<std::size_t>(got);
    const bool last = static_cast<std::size_t>(got) < kBlock;
    const platform::Big5PieceConverted done =
        platform::Big5ToUtf8Piece(std::string_view(big5.get(), size), last, utf8.get());
    if (!WriteAll(out, utf8.get(), done.written)) return false;
    if (last) return true;
    carried = size - done.read;
    std::memmove(big5.get(), big5.get() + done.read, carried);
  }
}

bool MakeText(const char* bytes, const char* path) {
  char* end = nullptr;
  const unsigned long long size = std::strtoull(bytes, &end, 10);
  if (end == bytes || *end != '\0') return false;
  const std::string text = platform::bench::MakeBig5Text(static_cast<std::size_t>(size));
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text.data(), text.size());
  return ::close(fd) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--make-text") == 0) {
    if (MakeText(argv[2], argv[3])) return 0;
    std::perror(argv[3]);
    return 1;
  }
  if (argc != 2) {
    std::fputs("usage: big5_to_utf8 FILE | big5_to_utf8 --make-text BYTES FILE\n", stderr);
    return 2;
  }
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (in < 0 || !Convert(in, STDOUT_FILENO)) {
    std::perror(argv[1]);
    return 1;
  }
  ::close(in);
  return 0;
}
