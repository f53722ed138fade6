// Reading a profile file whole and handing out its lines.
#include "base/ProfileLineReader.h"

#include <cstdint>
#include <cstring>

#include "base/File.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::size_t kPathMax = 255;  // File keeps no longer names

}  // namespace

bool ProfileLineReader::ReadFile(const char* path) {
  bytes_.clear();
  position_ = 0;
  if (path == nullptr) return false;
  if (!platform::PathExists(path)) return true;
  if (std::strlen(path) > kPathMax) return false;
  File file(path);
  // Unbuffered: the whole file in one read rather than block by block.
  if (!file.Open("rn")) return false;
  const std::int32_t size = file.GetSize();
  bool ok = size >= 0;
  if (ok && size > 0) {
    bytes_.resize(static_cast<std::size_t>(size));
    ok = file.Read(bytes_.data(), size) == size;
  }
  ok = file.Close() && ok;
  if (!ok) bytes_.clear();
  return ok;
}

bool ProfileLineReader::Next(std::string_view& text, std::string_view& end) {
  const std::string_view bytes(bytes_);
  if (position_ >= bytes.size()) return false;
  // Neither CR nor LF is ever the second byte of a character.
  const std::size_t brk = bytes.find_first_of("\r\n", position_);
  if (brk == std::string_view::npos) {
    text = bytes.substr(position_);
    end = {};
    position_ = bytes.size();
    return true;
  }
  const std::size_t endLength = bytes.compare(brk, 2, "\r\n") == 0 ? 2 : 1;
  text = bytes.substr(position_, brk - position_);
  end = bytes.substr(brk, endLength);
  position_ = brk + endLength;
  return true;
}
