// Reads a value from an arbitrary profile file, then sets it and reads it back. The input is
// the size of the reader's buffer (one byte), the section and the key (each ended by a zero
// byte), then the file. A value that the writer accepts must read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/ProfileFile.h"
#include "base/ProfileLine.h"
#include "fuzz/FuzzScratch.h"

namespace {

constexpr const char* kValue = "value";

// The zero-ended text at `at`, or false when no zero byte ends it.
bool TakeText(const std::uint8_t* data, std::size_t size, std::size_t& at, std::string& out) {
  const void* zero = std::memchr(data + at, 0, size - at);
  if (zero == nullptr) return false;
  const std::size_t length = static_cast<const std::uint8_t*>(zero) - (data + at);
  out.assign(reinterpret_cast<const char*>(data + at), length);
  at += length + 1;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("profile", ".ini");
  std::size_t at = 1;
  std::string section, key;
  if (size < 1 || !TakeText(data, size, at, section) || !TakeText(data, size, at, key)) return 0;
  if (!scratch.Fill(data + at, size - at)) return 0;
  const char* path = scratch.path.c_str();
  char out[256];
  const int outSize = 1 + data[0];
  const int length = ReadProfileString(section.c_str(), key.c_str(), "", out, outSize, path);
  // A value may hold zero bytes: they are copied like any other.
  if (length < 0 || length >= outSize || out[length] != '\0') {
    std::fprintf(stderr, "the value read is %d bytes for a buffer of %d\n", length, outSize);
    std::abort();
  }
  if (!ProfileLine::IsWritable(section, key, kValue)) return 0;
  if (!WriteProfileString(section.c_str(), key.c_str(), kValue, path)) {
    std::fprintf(stderr, "a writable value was not written\n");
    std::abort();
  }
  ReadProfileString(section.c_str(), key.c_str(), "", out, sizeof out, path);
  if (std::strcmp(out, kValue) != 0) {
    std::fprintf(stderr, "the value written reads back as \"%s\"\n", out);
    std::abort();
  }
  return 0;
}
