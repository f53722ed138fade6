// The recent-file list.
#include "shell/RecentFileList.h"

#include <algorithm>
#include <cstring>

#include "base/Big5View.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "shell/CaptionText.h"
#include "shell/RunContext.h"

namespace {

std::string KeyOf(int i) { return "KeepFile" + std::to_string(i); }
std::string TypeKeyOf(int i) { return "KeepType" + std::to_string(i); }

// A stored type is digits alone; anything else (nothing stored) is unknown.
int ParseType(const char* text) {
  // At most three digits are accepted, so the value stays within 999 and cannot overflow.
  if (text[0] == '\0' || std::strlen(text) > 3) return RecentFileList::kUnknownType;
  int type = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return RecentFileList::kUnknownType;
    // "101" builds up as 1, 10, 101.
    type = type * 10 + (*c - '0');
  }
  return type;
}

// A window that was never saved carries one of these names after its tag.
bool IsUnsavedName(std::string_view name) {
  return name.starts_with("新文卷:") || name.starts_with("新表格:");
}

// Entry() returns a reference, so an index out of range needs an empty string that outlives the
// call.
const std::string kNoEntry;

}  // namespace

void RecentFileList::Load() {
  for (int i = 0; i < kEntries; ++i) {
    char value[PathSize];
    static_cast<void>(GetSetting("ZVQEL", KeyOf(i).c_str(), value, PathSize));
    entries[static_cast<std::size_t>(i)] = value;
    char type[16];
    static_cast<void>(GetSetting("ZVQEL", TypeKeyOf(i).c_str(), type, sizeof type));
    // A type left behind without its entry is dropped.
    types[static_cast<std::size_t>(i)] = value[0] != '\0' ? ParseType(type) : kUnknownType;
  }
}

bool RecentFileList::Save() const {
  bool saved = true;
  for (int i = 0; i < kEntries; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // An unknown type is stored as empty text, which ParseType reads back as unknown.
    const std::string type = types[at] >= 0 ? std::to_string(types[at]) : std::string();
    // The setting is written before the earlier result is consulted, so one failure does not keep
    // the others from being stored.
    saved = SetSetting("ZVQEL", KeyOf(i).c_str(), entries[at].c_str()) && saved;
    saved = SetSetting("ZVQEL", TypeKeyOf(i).c_str(), type.c_str()) && saved;
  }
  return saved;
}

bool RecentFileList::Remember(std::string_view caption, int type) {
  if (CurrentRun().OutsideCaller) return false;
  const std::string_view kept =
      caption.starts_with(kFormTag) ? caption : WithoutAttachmentEnding(caption);
  // The length is tested before the tag is cut off, because substr throws when its start lies past
  // the end.
  if (!kept.starts_with('[') || kept.size() < kCaptionTagBytes ||
      IsUnsavedName(kept.substr(kCaptionTagBytes)))
    return false;
  // The cut comes before the comparison, so an overlong caption can still equal the entry stored
  // from it earlier.
  const std::string entry(kept.substr(0, Big5View(kept).CutLength(kEntryBytes)));
  const auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::string& old) { return IsSameCaption(old, entry); });
  // The entries above the one that goes (the same caption, else the oldest) move down.
  const auto last = same != entries.end() ? same : entries.end() - 1;
  // The same place in the types, so that each type keeps to its entry.
  const auto lastType = types.begin() + (last - entries.begin());
  // The ranges overlap, so the move has to run from the back. When the match is already at the top
  // nothing moves, and only its spelling and type are renewed.
  std::move_backward(entries.begin(), last, last + 1);
  std::move_backward(types.begin(), lastType, lastType + 1);
  entries.front() = entry;
  types.front() = type >= 0 ? type : kUnknownType;
  return true;
}

const std::string& RecentFileList::Entry(int i) const {
  return i >= 0 && i < kEntries ? entries[static_cast<std::size_t>(i)] : kNoEntry;
}

int RecentFileList::Type(int i) const {
  return i >= 0 && i < kEntries ? types[static_cast<std::size_t>(i)] : kUnknownType;
}

int RecentFileList::Count() const {
  const auto empty = std::find_if(entries.begin(), entries.end(),
                                  [](const std::string& entry) { return entry.empty(); });
  // With no empty entry the search ends at the end of the array, which gives kEntries.
  return static_cast<int>(empty - entries.begin());
}

std::string RecentFileList::MenuText(int i) const {
  const std::string& entry = Entry(i);
  return entry.substr(0, Big5View(entry).CutLength(kMenuTextBytes));
}
