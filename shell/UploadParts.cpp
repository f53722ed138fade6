// The part files and list file of an upload.
#include "shell/UploadParts.h"

#include <string_view>
#include <utility>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"

namespace {

/// The whole file into `out`; false with the error pending.
bool ReadWhole(const std::string& path, std::string& out) {
  File file(path.c_str());
  if (!file.Open("R")) return false;
  const std::int32_t size = file.GetSize();
  out.assign(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  // An empty file counts as read, with no call to Read.
  const bool read = size <= 0 || file.Read(out.data(), size) == size;
  // Close comes first in the condition, so the file is closed even when the read failed.
  if (!file.Close() || !read) {
    // An error already pending is kept; ERR_READ only fills the gap, so that false comes with an
    // error.
    if (!HasError()) PostError(ERR_READ, path.c_str());
    return false;
  }
  return true;
}

}  // namespace

UploadParts::UploadParts(std::string directory) : directory(std::move(directory)) {}

std::string UploadParts::NextPartPath() {
  // The number is used up whether or not the file gets written, so no name is given out twice by
  // one object.
  return JoinedPath(directory, std::to_string(next++) + ".cis");
}

bool UploadParts::AddSplit(const std::string& path, const std::string& label) {
  std::string bytes;
  if (!ReadWhole(path, bytes)) return false;
  // A file of exactly 8192 bytes stays whole.
  if (bytes.size() <= kPieceSize) {
    Add(path, label);
    return true;
  }
  // "<n>.cis" gives the stem of its pieces "<n>-<i>.cis".
  const std::string stem = path.substr(0, path.size() - 4);
  // Rounds up: 8193 bytes give 16384 / 8192 = 2 pieces, the second holding one byte.
  const std::size_t count = (bytes.size() + kPieceSize - 1) / kPieceSize;
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string piece = stem + "-" + std::to_string(i + 1) + ".cis";
    const std::string_view content = std::string_view(bytes).substr(i * kPieceSize, kPieceSize);
    if (!ReplaceFileContents(piece.c_str(), content)) {
      for (const std::string& made : pieces) static_cast<void>(RemoveFile(made.c_str(), true));
      return false;
    }
    pieces.push_back(piece);
  }
  // Pieces are listed only once all of them are on disk, so a failed split adds nothing to the
  // list.
  for (std::size_t i = 0; i < count; ++i)
    Add(pieces[i], label + " " + std::to_string(i + 1) + "/" + std::to_string(count));
  static_cast<void>(RemoveFile(path.c_str(), true));
  return true;
}

void UploadParts::Add(const std::string& path, const std::string& label) {
  files.emplace_back(path, label);
}

std::vector<std::string> UploadParts::ListLines() const {
  // The count leaves itself out: two files give "4", then path, label, path, label.
  std::vector<std::string> lines{std::to_string(files.size() * 2)};
  for (const auto& [path, label] : files) {
    lines.push_back(path);
    lines.push_back(label);
  }
  return lines;
}

bool UploadParts::WriteList(const char* name, std::string& listPath) const {
  std::string text;
  for (const std::string& line : ListLines()) text += line + "\r\n";
  // The path is set before the write, so the caller can remove the list file even when this fails.
  listPath = JoinedPath(directory, name);
  return ReplaceFileContents(listPath.c_str(), text);
}

void UploadParts::DeleteFiles() {
  // The list file is not among these entries; whoever wrote it removes it.
  for (const auto& entry : files) static_cast<void>(RemoveFile(entry.first.c_str(), true));
  files.clear();
}
