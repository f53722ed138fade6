/*
 * Reads the hand-over file into recipient entries, finds an entry by name and words its mail text.
 * Two separate helpers empty and remove a folder, and find the send program's window, starting the
 * program when no window is there.
 */
#include "dispatch/HandOver.h"

#include <cstdlib>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/ProgramChannel.h"
#include "shell/TextLineFile.h"

namespace {

constexpr int kHandOverLineBytes = 256;
constexpr int kUnusedLines = 9;
constexpr int kLinesPerRecipient = 4;
constexpr std::uint32_t kSendProgramWait = 5010;
constexpr std::uint32_t kSendProgramLookInterval = 100;

}  // namespace

bool ReadHandOverInput(const char* path, std::vector<HandOverEntry>& entries, long& count) {
  entries.clear();
  count = 0;
  TextLineFile file;
  if (!file.Open(path)) return false;
  std::vector<std::string> lines;
  std::string line;
  while (file.NextLine(kHandOverLineBytes, line)) lines.push_back(line);
  file.Close();
  // Nine lines are skipped and the tenth holds the count, so fewer than ten lines cannot be read.
  if (lines.size() <= kUnusedLines) return false;
  count = std::strtol(lines[kUnusedLines].c_str(), nullptr, 10);
  // The count is only an upper limit, and an incomplete last group is dropped. With a count of 3
  // and 19 lines, groups start at 10 and 14 but not at 18, so two entries result while count stays
  // 3.
  for (std::size_t at = kUnusedLines + 1;
       static_cast<long>(entries.size()) < count && at + kLinesPerRecipient <= lines.size();
       at += kLinesPerRecipient) {
    entries.push_back(
        {lines[at], lines[at + 1].rfind("正本", 0) == 0, lines[at + 2], lines[at + 3]});
  }
  return true;
}

// The first entry of that name wins. The pointer leads into the vector and is valid only until the
// vector changes.
const HandOverEntry* FindHandOverEntry(const std::vector<HandOverEntry>& entries,
                                       const std::string& name) {
  for (const HandOverEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

std::string HandOverMailText(const HandOverEntry& entry) {
  return entry.third + "\r\n" + entry.fourth + "\r\n" + entry.name + "\r\n" +
         (entry.principal ? "正本" : "副本") + "\r\n";
}

// Subfolders are left alone. True means the folder could be listed, not that every file or the
// folder itself is gone.
bool DeleteFolderFiles(const char* folder) {
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(folder, "*", entries)) return false;
  for (const platform::FileInfo& entry : entries) {
    if (entry.directory) continue;
    static_cast<void>(RemoveFile(JoinedPath(folder, entry.name).c_str(), true));
  }
  static_cast<void>(platform::RemoveDirectory(folder));
  return true;
}

std::uint32_t FindSendProgramWindow() {
  std::uint32_t window = platform::ProgramChannel::FindWindow("ZVQELSEND");
  if (window != 0) return window;
  // The start result is ignored because the window's appearance decides.
  static_cast<void>(StartSendProgram());
  const std::uint32_t started = platform::TickCount();
  // With a look every 100 and a limit of 5010, there are about 51 looks at most before the error
  // is posted and 0 returned.
  while (window == 0 && platform::TickCount() - started <= kSendProgramWait) {
    platform::Sleep(kSendProgramLookInterval);
    window = platform::ProgramChannel::FindWindow("ZVQELSEND");
  }
  if (window == 0) PostErrorText("找不到傳遞交換程式");
  return window;
}
