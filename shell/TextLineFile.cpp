// Reading request files line by line.
#include "shell/TextLineFile.h"

#include <algorithm>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PasswordDigest.h"
#include "platform/FileStamp.h"

namespace {

// Reads the next piece of a line into the zeroed buffer; `ended` tells whether the piece
// ends its line. The end is the last byte that is not zero, so a zero byte inside the line
// (which ends its text) does not hide where the line ends.
bool ReadPiece(File& file, std::vector<char>& buffer, bool& ended) {
  std::fill(buffer.begin(), buffer.end(), '\0');
  if (!file.ReadLine(buffer.data(), static_cast<int>(buffer.size()), false)) return false;
  const auto last = std::find_if(buffer.rbegin(), buffer.rend(), [](char c) { return c != '\0'; });
  ended = last != buffer.rend() && *last == '\n';
  return true;
}

}  // namespace

bool TextLineFile::Open(const char* path) {
  // Only a regular file: a device or a pipe named in a request could block the run forever.
  platform::FileStamp stamp;
  if (path == nullptr || *path == '\0' || !platform::GetFileStamp(path, stamp)) return false;
  const bool errorBefore = HasError();
  file.SetName(path);
  if (file.Open("R")) return true;
  if (!errorBefore) ClearError();
  return false;
}

bool TextLineFile::NextLine(int maxBytes, std::string& line) {
  const std::size_t limit = maxBytes > 0 ? static_cast<std::size_t>(maxBytes) : 0;
  // Room for the line, its end and the terminator.
  std::vector<char> buffer(limit + 2);
  bool ended = false;
  if (!ReadPiece(file, buffer, ended)) return false;
  line.assign(buffer.data());
  if (!line.empty() && line.back() == '\n') line.pop_back();
  // More of the line after the first piece, or a piece longer than the limit: it is cut.
  lastCut = line.size() > limit;
  while (!ended && ReadPiece(file, buffer, ended)) lastCut = true;
  line.resize(Big5View(line).CutLength(limit));
  WipeSecret(buffer.data(), buffer.size());  // the line may hold a password
  return true;
}

void TextLineFile::Close() { static_cast<void>(file.Close()); }
