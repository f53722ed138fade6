#include "batchconv/UploadDocumentInParts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

constexpr std::int32_t kPartSize = 8192;
// A file up to this size goes as it is.
constexpr std::int32_t kLargestWhole = 16383;
constexpr int kMakeDirectoryAttempts = 100;

std::string Setting(const char* key) {
  char value[PathSize] = {};
  GetSetting("ZVQEL", key, value, sizeof value);
  return value;
}

// The message replaces the pending reason, which follows it.
void Report(const char* message, const char* argument) {
  std::string text = std::string(message) + argument;
  if (HasError()) text += std::string("\n") + GetErrorText();
  SetErrorText(text.c_str());
}

// The upload program, only from the program directory the settings name.
bool FindUploadProgram(std::string& program, std::string& data) {
  const std::string local = Setting("LOCAL_PATH");
  program = local.empty() ? std::string() : JoinedPath(local, "olsend.exe");
  if (program.empty() || !FileExists(program.c_str())) {
    PostError(ERR_FILE_NOT_FOUND, program.empty() ? "olsend.exe" : program.c_str());
    return false;
  }
  data = JoinedPath(local, "gdsend.dat");
  return true;
}

// A new directory of this run in the temporary directory, which is the user's own.
bool MakeRunDirectory(std::string& directory) {
  for (int attempt = 0; attempt < kMakeDirectoryAttempts; ++attempt) {
    char name[UniqueNameSize];
    if (!MakeUniqueName(name)) break;
    directory = JoinedPath(TempDirectoryInUse(), name);
    const bool made = !directory.empty() && platform::MakeDirectory(directory);
    ReleaseUniqueName(name);
    if (made) return true;
  }
  PostError(ERR_MAKE_DIR, TempDirectoryInUse().c_str());
  return false;
}

void RemoveRunDirectory(const std::string& directory) {
  std::vector<platform::FileInfo> entries;
  if (platform::ListDirectory(directory, "*", entries)) {
    for (const platform::FileInfo& entry : entries) {
      static_cast<void>(platform::DeleteFile(directory + "/" + entry.name));
    }
  }
  static_cast<void>(platform::RemoveDirectory(directory));
}

// Cuts the file into "0-1.cis", "0-2.cis" ... beside it, each written whole, and deletes it.
bool SplitIntoParts(const std::string& directory, const std::string& whole,
                    std::vector<std::string>& parts) {
  File file(whole.c_str());
  if (!file.Open("r")) return false;
  const std::int32_t size = file.GetSize();
  std::string bytes(kPartSize, '\0');
  bool written = true;
  for (std::int32_t at = 0, part = 1; written && at < size; at += kPartSize, ++part) {
    const std::int32_t length = std::min(kPartSize, size - at);
    const std::string path = JoinedPath(directory, "0-" + std::to_string(part) + ".cis");
    written = file.Read(bytes.data(), length) == length &&
              ReplaceFileContents(path.c_str(), std::string_view(bytes.data(), length));
    parts.push_back(path);
  }
  written = file.Close() && written;
  return written && RemoveFile(whole.c_str(), false);
}

// The list: the number of lines that follow, then each part's path and its label line.
std::string ListText(const std::vector<std::string>& parts, const std::string& title) {
  std::string text = std::to_string(parts.size() * 2) + "\r\n";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    text += parts[i] + "\r\n1" + title;
    if (parts.size() > 1) {
      char count[32];
      std::snprintf(count, sizeof count, " %zu/%zu", i + 1, parts.size());
      text += count;
    }
    text += "\r\n";
  }
  return text;
}

// Everything but starting the program, inside the run's directory.
bool WriteUploadFiles(const char* documentPath, const std::string& directory,
                      std::string& listPath) {
  QELFileData document;
  document.SetSystemPath(Setting("LastSystemPath").c_str());
  ClearError();
  if (!document.Load(documentPath, false)) {
    Report("無法載入文卷：", documentPath);
    return false;
  }
  const std::string whole = JoinedPath(directory, "0.cis");
  if (!document.ExportEdi(whole.c_str())) {
    Report("禁止上傳文卷：", documentPath);
    return false;
  }
  std::vector<std::string> parts;
  File file(whole.c_str());
  if (!file.Open("r")) return false;
  const bool split = file.GetSize() > kLargestWhole;
  if (!file.Close()) return false;
  if (!split) {
    parts.push_back(whole);
  } else if (!SplitIntoParts(directory, whole, parts)) {
    return false;
  }
  listPath = JoinedPath(directory, "gdsend.lst");
  return ReplaceFileContents(listPath.c_str(), ListText(parts, document.GetName()));
}

}  // namespace

bool UploadDocumentInParts(const char* documentPath, long* process) {
  std::string program;
  std::string data;
  std::string directory;
  if (!FindUploadProgram(program, data) || !MakeRunDirectory(directory)) return false;
  std::string listPath;
  long started = -1;
  if (WriteUploadFiles(documentPath, directory, listPath)) {
    started = platform::StartProcess({program, data, listPath});
    if (started < 0) PostError(ERR_EXECUTE, program.c_str());
  }
  if (started < 0) {
    RemoveRunDirectory(directory);
    return false;
  }
  if (process != nullptr)
    *process = started;
  else
    platform::ReleaseProcess(started);
  return true;
}
