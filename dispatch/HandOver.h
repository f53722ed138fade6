// The hand-over of an outside caller's document for transmission: the caller's input beside
// its request file (one group of lines per recipient), the mail file each recipient's folder
// gets, the folder removed again when the hand-over cannot finish it, and the transmission
// program's window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HandOverEntry {
  std::string name;
  bool principal = false;  ///< its second line begins with "正本"
  std::string third;       ///< two lines passed on unchanged
  std::string fourth;
};

/// Reads the input: lines 1-9 unused, line 10 the number of recipients, then four lines per
/// recipient; a count beyond the lines there are stops at the last whole group. False when
/// the file cannot be read or holds no count line.
[[nodiscard]] bool ReadHandOverInput(const char* path, std::vector<HandOverEntry>& entries,
                                     long& count);

/// The entry whose name is exactly `name`; null when none.
const HandOverEntry* FindHandOverEntry(const std::vector<HandOverEntry>& entries,
                                       const std::string& name);

/// The four lines of the mail file "zvodmail.~~~": the entry's third and fourth lines, its
/// name and "正本" or "副本"; CR LF line ends.
std::string HandOverMailText(const HandOverEntry& entry);

/// Deletes every file of the folder (not its subfolders), then the folder; false when the
/// folder cannot be listed.
bool DeleteFolderFiles(const char* folder);

/// The transmission program's window ("ZVQELSEND"), starting the program when it is not
/// there and looking again for about five seconds on the platform clock; 0, with
/// "找不到傳遞交換程式" pending, when it never came.
std::uint32_t FindSendProgramWindow();
