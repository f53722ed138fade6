// Finding and starting the outside upload program.
#include "shell/SendProgramRun.h"

#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/Settings.h"

namespace {
// Looks for the upload program in two directories in turn, and starts a given program with a data
// file path built from that program's own directory.
constexpr char kProgram[] = "olsend";
}  // namespace

std::string FindSendProgram(const char* systemPath) {
  char local[PathSize];
  GetSetting("ZVQEL", "LOCAL_PATH", local, PathSize);
  char directory[PathSize];
  // A null system path counts as an empty list and is passed over. The system directory comes
  // first, so its copy wins over the local one.
  for (const char* list :
       {systemPath != nullptr ? systemPath : "", static_cast<const char*>(local)}) {
    FirstDirectory(list, directory);
    if (directory[0] == '\0') continue;
    const std::string program = JoinedPath(directory, kProgram);
    if (IsRegularFileNoLink(program.c_str())) return program;
  }
  return {};
}

bool StartUploadProgram(const std::string& program, const char* dataName,
                        const std::string& listPath) {
  char directory[PathSize];
  DepartPathFilename(program.c_str(), directory, nullptr);
  return RunProgram(program.c_str(), {JoinedPath(directory, dataName), listPath});
}
