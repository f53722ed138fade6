// The lines of a profile ("ini") file: the one way the settings cache and the profile-file
// routines split such a file, so that both see the same lines.
//
// A line ends at CR LF, at LF or at a CR alone; the last line may have no end. A line is as
// long as it is: nothing splits it. Every other byte, Ctrl-Z and zero included, belongs to
// its line, so no byte hides the lines after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

class ProfileLineReader {
 public:
  ProfileLineReader() = default;
  explicit ProfileLineReader(std::string bytes) : bytes_(std::move(bytes)) {}

  /// Takes the whole file and starts at its first line. A file that does not exist reads as
  /// empty and posts no error; one that exists but cannot be read gives false (the failed
  /// open posts its error) and leaves the reader empty.
  [[nodiscard]] bool ReadFile(const char* path);

  /// The next line without its end, and its end ("\r\n", "\n", "\r", or empty for a last line
  /// without one); both point into Bytes(). False after the last line.
  [[nodiscard]] bool Next(std::string_view& text, std::string_view& end);

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};
