// Comparing files rather than path texts.
#include "shell/IsSameFile.h"

#include "base/PathName.h"
#include "base/StringExtras.h"
#include "platform/FileStamp.h"

// Compares device and inode when both files can be stamped; otherwise, as for a file not yet made,
// the paths decide.
bool IsSameFile(const char* a, const char* b) {
  platform::FileStamp first, second;
  if (platform::GetFileStamp(OrEmpty(a), first) && platform::GetFileStamp(OrEmpty(b), second))
    return first.device == second.device && first.inode == second.inode;
  return IsSamePath(a, b);
}
