// Profile files: reading one value, and setting keys by rewriting the file beside itself.
#include "base/ProfileFile.h"

#include <cstddef>
#include <cstring>
#include <string_view>

#include "base/Error.h"
#include "base/File.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"

namespace {

constexpr std::size_t kPathMax = 255;  // File keeps no longer names
constexpr char kCtrlZ = 0x1A;          // the line reader stops here, so the parser does too
constexpr const char* kLineEnd = "\r\n";

struct Line {
  std::string text;
  std::string end;  // "\r\n", "\n", "\r", or empty on a last line without one
};

// A file split into lines, and whatever follows a Ctrl-Z, kept as it is.
struct ProfileText {
  std::vector<Line> lines;
  std::string tail;
};

bool IsLead(char byte) { return platform::IsLeadByte(static_cast<unsigned char>(byte)); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Neither blank is ever the second byte of a character, so the end can be trimmed bytewise.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Case-blind for ASCII only: the second byte of a character may look like a letter.
bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (IsLead(a[i]) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (LowerAscii(a[i]) != LowerAscii(b[i])) {
      return false;
    }
  }
  return true;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// The name inside "[...]" up to the last ']' of the line. False for any other line.
bool SectionName(std::string_view text, std::string_view& name) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  if (start == text.size() || text[start] != '[') return false;
  std::size_t close = std::string_view::npos;
  for (std::size_t i = start + 1; i < text.size(); ++i) {
    if (text[i] == ']') close = i;
    if (IsLead(text[i])) ++i;
  }
  if (close == std::string_view::npos) return false;
  name = text.substr(start + 1, close - start - 1);
  return true;
}

bool LooksLikeSection(std::string_view text) { return Trim(text).starts_with('['); }

// The position of the '=' of a key line ('=' is never the second byte of a character).
bool KeyEquals(std::string_view text, std::size_t& equals) {
  if (LooksLikeSection(text)) return false;
  equals = text.find('=');
  return equals != std::string_view::npos;
}

ProfileText SplitLines(std::string_view bytes) {
  ProfileText result;
  const std::size_t stop = bytes.find(kCtrlZ);
  if (stop != std::string_view::npos) {
    result.tail = bytes.substr(stop);
    bytes = bytes.substr(0, stop);
  }
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t brk = bytes.find_first_of("\r\n", start);
    if (brk == std::string_view::npos) {
      result.lines.push_back({std::string(bytes.substr(start)), ""});
      break;
    }
    const std::size_t endLength = bytes.compare(brk, 2, kLineEnd) == 0 ? 2 : 1;
    result.lines.push_back(
        {std::string(bytes.substr(start, brk - start)), std::string(bytes.substr(brk, endLength))});
    start = brk + endLength;
  }
  return result;
}

std::string JoinLines(const ProfileText& text) {
  std::string bytes;
  for (const Line& line : text.lines) bytes += line.text + line.end;
  return bytes + text.tail;
}

// The header line of the first section of that name; lines.size() when there is none.
std::size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view name;
    if (SectionName(lines[i].text, name) && SameName(name, section)) return i;
  }
  return lines.size();
}

// The line after the section that starts at `header`.
std::size_t SectionEnd(const std::vector<Line>& lines, std::size_t header) {
  std::string_view name;
  std::size_t i = header + 1;
  while (i < lines.size() && !SectionName(lines[i].text, name)) ++i;
  return i;
}

// The first line of the section holding the key, or `end`.
std::size_t FindKey(const std::vector<Line>& lines, std::size_t header, std::size_t end,
                    std::string_view key, std::size_t& equals) {
  for (std::size_t i = header + 1; i < end; ++i) {
    if (KeyEquals(lines[i].text, equals) &&
        SameName(std::string_view(lines[i].text).substr(0, equals), key)) {
      return i;
    }
  }
  return end;
}

bool IsBlankLine(const Line& line) { return Trim(line.text).empty(); }

// Inserts a CR LF line at `at`, giving the line before it an end when it has none.
void InsertLine(std::vector<Line>& lines, std::size_t at, std::string text) {
  if (at > 0 && lines[at - 1].end.empty()) lines[at - 1].end = kLineEnd;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), kLineEnd});
}

void SetValue(std::vector<Line>& lines, const ProfileEntry& entry) {
  const std::size_t header = FindSection(lines, entry.section);
  if (header == lines.size()) {
    InsertLine(lines, lines.size(), "[" + entry.section + "]");
    InsertLine(lines, lines.size(), entry.key + "=" + entry.value);
    return;
  }
  const std::size_t end = SectionEnd(lines, header);
  std::size_t equals = 0;
  const std::size_t found = FindKey(lines, header, end, entry.key, equals);
  if (found < end) {
    lines[found].text.replace(equals + 1, std::string::npos, entry.value);
    return;
  }
  std::size_t after = end;
  while (after > header + 1 && IsBlankLine(lines[after - 1])) --after;
  InsertLine(lines, after, entry.key + "=" + entry.value);
}

// The whole file; a missing file is empty. False when it exists but cannot be read.
bool ReadWholeFile(const char* path, std::string& bytes) {
  bytes.clear();
  if (!platform::PathExists(path)) return true;
  if (std::strlen(path) > kPathMax) return false;
  File file(path);
  if (!file.Open("r")) return false;
  const std::int32_t size = file.GetSize();
  bool ok = size >= 0;
  if (ok && size > 0) {
    bytes.resize(static_cast<std::size_t>(size));
    ok = file.Read(bytes.data(), size) == size;
  }
  return file.Close() && ok;
}

// The length of the directory part of the path, its final separator excluded; npos when
// the path has none.
std::size_t DirectoryLength(std::string_view path) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/' || path[i] == '\\') last = i;
    if (IsLead(path[i])) ++i;
  }
  return last;
}

bool WriteNewFile(const std::string& path, const std::string& bytes) {
  if (path.size() > kPathMax) return false;
  File file(path.c_str());
  if (!file.Open("w")) return false;
  const bool written =
      bytes.empty() || file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  return file.Close() && written;
}

// Writes the bytes to a new file beside the target and renames it over the target.
bool ReplaceFile(const char* path, const std::string& bytes) {
  const std::string_view target(path);
  const std::size_t dirLength = DirectoryLength(target);
  std::string dir = ".";
  if (dirLength != std::string_view::npos) {
    dir = dirLength == 0 ? "/" : std::string(target.substr(0, dirLength));
  }
  std::string temp;
  if (!platform::CreateUniqueFile(dir, "ini", ".tmp", temp)) {
    PostError(ERR_CREATE_FILE, path);
    return false;
  }
  if (!WriteNewFile(temp, bytes)) {
    platform::DeleteFile(temp);
    return false;
  }
  if (!platform::RenameReplace(temp, target)) {
    platform::DeleteFile(temp);
    PostError(ERR_WRITE, path);
    return false;
  }
  return true;
}

bool IsWritable(const ProfileEntry& entry) {
  return !HasLineBreak(entry.section) && !HasLineBreak(entry.key) && !HasLineBreak(entry.value);
}

}  // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int size, const char* path) {
  if (out == nullptr || size < 1) return 0;
  std::string_view value = defaultValue != nullptr ? defaultValue : "";
  std::string bytes;
  ProfileText text;
  if (section != nullptr && key != nullptr && path != nullptr && ReadWholeFile(path, bytes)) {
    text = SplitLines(bytes);
    const std::size_t header = FindSection(text.lines, section);
    if (header < text.lines.size()) {
      const std::size_t end = SectionEnd(text.lines, header);
      std::size_t equals = 0;
      const std::size_t found = FindKey(text.lines, header, end, key, equals);
      if (found < end) value = Trim(std::string_view(text.lines[found].text).substr(equals + 1));
    }
  }
  const std::size_t length = platform::Big5CutLength(value, static_cast<std::size_t>(size - 1));
  std::memcpy(out, value.data(), length);
  out[length] = '\0';
  return static_cast<int>(length);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (section == nullptr || key == nullptr) return false;
  return WriteProfileStrings({{section, key, value != nullptr ? value : ""}}, path);
}

bool WriteProfileStrings(const std::vector<ProfileEntry>& entries, const char* path) {
  if (path == nullptr) return false;
  for (const ProfileEntry& entry : entries) {
    if (!IsWritable(entry)) return false;
  }
  std::string before;
  if (!ReadWholeFile(path, before)) return false;
  ProfileText text = SplitLines(before);
  for (const ProfileEntry& entry : entries) SetValue(text.lines, entry);
  const std::string after = JoinLines(text);
  return after == before || ReplaceFile(path, after);
}
