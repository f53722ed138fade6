// The entries of one personnel code file, its loader and look-ups.
#include "users/EncIdNameList.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "base/Error.h"
#include "base/File.h"
#include "base/StringExtras.h"
#include "users/EncIdName.h"

namespace {

// A line of a code file counts up to this many bytes.
constexpr int kLineSize = 256;

/// The next blank- or tab-delimited token from `at` on; `at` moves past it. A blank or a
/// tab is never the second byte of a double-byte character, so bytes can be compared.
std::string_view NextWord(const char*& at) {
  while (IsBlank(*at)) ++at;
  const char* start = at;
  while (*at != '\0' && !IsBlank(*at)) ++at;
  return {start, static_cast<std::size_t>(at - start)};
}

/// Reads one line into `line`; true, with `ended` set, when something was read. `ended` is
/// false when the line ran into the end of the file or filled the buffer.
bool ReadPiece(File& file, char* line, bool& ended) {
  // Zeroed first, so that a line end is found even after a zero byte inside the line.
  std::memset(line, 0, kLineSize);
  if (!file.ReadLine(line, kLineSize, false)) return false;
  char* end = static_cast<char*>(std::memchr(line, '\n', kLineSize));
  ended = end != nullptr;
  if (ended) *end = '\0';
  return true;
}

/// Reads the next line (line end removed) into `line`. Of a line longer than the buffer the
/// rest is skipped. False at the end of the file.
bool ReadCodeLine(File& file, char* line) {
  bool ended = false;
  if (!ReadPiece(file, line, ended)) return false;
  char rest[kLineSize];
  while (!ended && !file.IsEof() && ReadPiece(file, rest, ended)) {
  }
  return true;
}

/// Appends an entry for the line unless its code is taken. False when memory ran out.
bool AddEntry(EncIdNameList& list, const char* line) {
  const char* at = line;
  const std::string code(NextWord(at));
  const std::string name(NextWord(at));
  std::unique_ptr<EncIdName> entry(new (std::nothrow) EncIdName(code.c_str()));
  if (entry == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (FindEncIdNameByCode(list, entry->GetCode()) != nullptr) return true;
  if (!entry->GetNames().Add(name.c_str()) || !list.Append(entry.get())) return false;
  entry.release();
  return true;
}

}  // namespace

EncIdNameList::EncIdNameList() : LinkList(true) {}

EncIdNameList::~EncIdNameList() { DeleteAll(); }

bool LoadEncIdNameList(EncIdNameList& list, const char* path) {
  list.DeleteAll();
  // A missing table is the caller's to report, so a failed open leaves no error behind.
  const bool pending = HasError();
  File file(path);
  if (!file.Open("rsn")) {
    if (!pending) ClearError();
    return false;
  }
  char line[kLineSize];
  while (ReadCodeLine(file, line)) {
    if (line[0] == '\0' || line[0] == ';') continue;
    if (!AddEntry(list, line)) {
      static_cast<void>(file.Close());
      return false;
    }
  }
  static_cast<void>(file.Close());
  return true;
}

EncIdName* FindEncIdNameByCode(EncIdNameList& list, const char* code) {
  for (const ListNode* node = list.GetHead(); node != nullptr; node = node->next) {
    auto* entry = static_cast<EncIdName*>(node->object);
    if (std::strcmp(entry->GetCode(), OrEmpty(code)) == 0) return entry;
  }
  return nullptr;
}

EncIdName* FindEncIdNameByName(EncIdNameList& list, const char* name) {
  for (const ListNode* node = list.GetHead(); node != nullptr; node = node->next) {
    auto* entry = static_cast<EncIdName*>(node->object);
    if (std::strcmp(entry->GetName(), OrEmpty(name)) == 0) return entry;
  }
  return nullptr;
}
