// Profile files: reading one value, and setting keys by replacing the file with its new text.
#include "base/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/ProfileLine.h"
#include "base/ProfileLineReader.h"
#include "base/ReplaceFileContents.h"
#include "base/StringExtras.h"
#include "platform/FileLock.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
// How long a writer waits for another program's write of the same file; a write takes
// milliseconds, so running out means the other program is stuck.
constexpr std::uint32_t kLockWait = 5000;

struct Line {
  std::string text;
  std::string end;  // "\r\n", "\n", "\r", or empty on a last line without one
};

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
  const Big5View view(a);
  for (const Big5Char c : view) {
    if (c.IsDoubleByte()) {
      if (a.compare(c.offset, 2, b, c.offset, 2) != 0) return false;
    } else if (LowerAscii(a[c.offset]) != LowerAscii(b[c.offset])) {
      return false;
    }
  }
  return true;
}

bool IsSectionNamed(const Line& line, std::string_view section) {
  const ProfileLine parsed = ProfileLine::Parse(line.text);
  return parsed.kind == ProfileLine::Kind::kSection && SameName(parsed.name, section);
}

bool IsSection(const Line& line) {
  return ProfileLine::Parse(line.text).kind == ProfileLine::Kind::kSection;
}

std::vector<Line> SplitLines(ProfileLineReader& reader) {
  std::vector<Line> lines;
  std::string_view text, end;
  while (reader.Next(text, end)) lines.push_back({std::string(text), std::string(end)});
  return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
  std::string bytes;
  for (const Line& line : lines) bytes += line.text + line.end;
  return bytes;
}

// The header line of the first section of that name; lines.size() when there is none.
std::size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsSectionNamed(lines[i], section)) return i;
  }
  return lines.size();
}

// The line after the section that starts at `header`.
std::size_t SectionEnd(const std::vector<Line>& lines, std::size_t header) {
  std::size_t i = header + 1;
  while (i < lines.size() && !IsSection(lines[i])) ++i;
  return i;
}

// The first line of the section holding the key, or `end`; `found` is that line split.
std::size_t FindKey(const std::vector<Line>& lines, std::size_t header, std::size_t end,
                    std::string_view key, ProfileLine& found) {
  for (std::size_t i = header + 1; i < end; ++i) {
    found = ProfileLine::Parse(lines[i].text);
    if (found.kind == ProfileLine::Kind::kKey && SameName(found.name, key)) return i;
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
    InsertLine(lines, lines.size(), ProfileLine::SectionText(entry.section));
    InsertLine(lines, lines.size(), ProfileLine::KeyText(entry.key, entry.value));
    return;
  }
  const std::size_t end = SectionEnd(lines, header);
  ProfileLine parsed;
  const std::size_t found = FindKey(lines, header, end, entry.key, parsed);
  if (found < end) {
    lines[found].text.replace(parsed.valueStart, std::string::npos, entry.value);
    return;
  }
  std::size_t after = end;
  while (after > header + 1 && IsBlankLine(lines[after - 1])) --after;
  InsertLine(lines, after, ProfileLine::KeyText(entry.key, entry.value));
}

bool IsWritable(const ProfileEntry& entry) {
  return ProfileLine::IsWritable(entry.section, entry.key, entry.value);
}

}  // namespace

int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      int size, const char* path) {
  if (out == nullptr || size < 1) return 0;
  std::string_view value = OrEmpty(defaultValue);
  ProfileLineReader reader;
  std::vector<Line> lines;
  if (section != nullptr && key != nullptr && reader.ReadFile(path)) {
    lines = SplitLines(reader);
    const std::size_t header = FindSection(lines, section);
    if (header < lines.size()) {
      const std::size_t end = SectionEnd(lines, header);
      ProfileLine parsed;
      if (FindKey(lines, header, end, key, parsed) < end) value = Trim(parsed.value);
    }
  }
  const std::size_t length = Big5View(value).CutLength(static_cast<std::size_t>(size - 1));
  std::memcpy(out, value.data(), length);
  out[length] = '\0';
  return static_cast<int>(length);
}

bool WriteProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (section == nullptr || key == nullptr) return false;
  return WriteProfileStrings({{section, key, OrEmpty(value)}}, path);
}

bool WriteProfileStrings(const std::vector<ProfileEntry>& entries, const char* path) {
  if (path == nullptr) return false;
  for (const ProfileEntry& entry : entries) {
    if (!IsWritable(entry)) return false;
  }
  // Held from the read to the rename: two programs writing at once would each write back
  // the file as it was before the other's change.
  platform::FileLock lock;
  if (!lock.Lock(path, kLockWait)) {
    PostError(ERR_WRITE, path);
    return false;
  }
  ProfileLineReader reader;
  if (!reader.ReadFile(path)) return false;
  std::vector<Line> lines = SplitLines(reader);
  for (const ProfileEntry& entry : entries) SetValue(lines, entry);
  const std::string after = JoinLines(lines);
  return after == reader.Bytes() || ReplaceFileContents(path, after);
}
