// The send queue: a process-wide list of texts, its directory and header.
#include "exchange/SendQueue.h"

#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "platform/StateReset.h"

namespace {

// The list is flat: entry 3n is a file name without its directory, 3n+1 and 3n+2 its two texts.
// Additions must keep groups of three whole.
struct Queue {
  std::vector<std::string> texts;  // file name, text 1, text 2 per queued file
  std::string directory;
  std::string header;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// The reset puts a blank queue in place and, unlike ClearSendQueue, deletes no files.
[[maybe_unused]] const bool kSendQueueResetRegistered =
    platform::RegisterStateReset("send queue", [] { TheQueue() = Queue(); });

std::string Text(const char* text) { return text != nullptr ? text : ""; }

// An empty result means the path could not be joined; callers test for it before touching a file.
std::string InDirectory(const std::string& name) {
  char path[PathSize] = {};
  if (!JoinPath(TheQueue().directory.c_str(), name.c_str(), path)) return {};
  return path;
}

bool WriteQueueFile(File& file) {
  if (!file.WriteLine(TheQueue().header.c_str())) return false;
  for (const std::string& text : TheQueue().texts) {
    if (!file.WriteLine(text.c_str())) return false;
  }
  return true;
}

}  // namespace

bool GetSendQueueProgram(std::string& path) {
  path.clear();
  return false;
}

bool GetSendQueueDirectory(std::string& directory) {
  directory.clear();
  return false;
}

bool IsSendQueueAvailable() {
  std::string program;
  std::string directory;
  return GetSendQueueProgram(program) && FileExists(program.c_str()) &&
         GetSendQueueDirectory(directory) && !directory.empty() && IsDirectory(directory.c_str());
}

bool SetSendQueue(const char* directory, const char* header) {
  // Must run before the directory changes, because the queued names are resolved against the
  // directory still stored.
  ClearSendQueue();
  TheQueue().directory = Text(directory);
  TheQueue().header = Text(header);
  return true;
}

bool AddToSendQueue(const char* path, const char* text1, const char* text2) {
  Queue& queue = TheQueue();
  // Taken now, since ClearSendQueue empties the list before the value is used.
  const bool wasEmpty = queue.texts.empty();
  const std::string file = Text(path);
  char directory[PathSize] = {};
  char name[PathSize] = {};
  DepartPathFilename(file.c_str(), directory, name);
  bool ok = true;
  if (file.empty() || !FileExists(file.c_str())) {
    PostError(ERR_NO_ATTACHMENT, file.c_str());
    ok = false;
  } else if (!IsSameDirectory(directory, queue.directory.c_str())) {
    PostErrorText("待傳送的檔案不在傳送目錄上");
    ok = false;
  }
  if (ok) {
    // The bare name is enough: the directory was just checked to be the queue's, so InDirectory
    // can rebuild the path.
    queue.texts.push_back(name);
    queue.texts.push_back(Text(text1));
    queue.texts.push_back(Text(text2));
    return true;
  }
  ClearSendQueue();
  if (wasEmpty && !file.empty()) static_cast<void>(RemoveFile(file.c_str(), true));
  return false;
}

bool FlushSendQueue() {
  Queue& queue = TheQueue();
  if (queue.texts.empty()) return true;
  std::string target;
  // Draws names until one has no .dax file in the directory yet. Returning from inside the loop
  // leaves the queue as it was.
  do {
    char unique[UniqueNameSize] = {};
    if (!MakeUniqueName(unique)) return false;
    ReleaseUniqueName(unique);
    target = InDirectory(std::string(unique) + ".dax");
    if (target.empty()) return false;
  } while (FileExists(target.c_str()));
  File file(target.c_str());
  if (!file.Open("cd")) return false;
  const bool written = WriteQueueFile(file);
  // Close comes first in the condition so that the file is closed even after a failed write.
  if (!file.Close() || !written) {
    ClearSendQueue();
    return false;
  }
  // Empties just the list. ClearSendQueue would also delete the files that the new queue file
  // names.
  queue.texts.clear();
  // The pre-processor would be started here when none runs; no program is configured.
  return true;
}

void ClearSendQueue() {
  Queue& queue = TheQueue();
  // Steps by three to visit the file names alone: with two files queued, entries 0 and 3.
  for (std::size_t i = 0; i < queue.texts.size(); i += 3) {
    const std::string path = InDirectory(queue.texts[i]);
    if (!path.empty()) static_cast<void>(RemoveFile(path.c_str(), true));
  }
  queue.texts.clear();
}

int GetSendQueueLength() { return static_cast<int>(TheQueue().texts.size()); }
