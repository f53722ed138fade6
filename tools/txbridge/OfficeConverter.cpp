// Running LibreOffice for one conversion.
#include "tools/txbridge/OfficeConverter.h"

#include <vector>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tools/txbridge/WholeFile.h"

namespace {

// A new empty file for the program's notes (the program appends to it).
bool CreateNotesFile(const std::string& path) {
  const int handle = platform::OpenFile(path, platform::kOpenCreate | platform::kOpenNoLink);
  return handle >= 0 && platform::CloseFile(handle);
}

}  // namespace

OfficeResult ConvertWithOffice(const std::string& workDirectory, const std::string& input,
                               const std::string& filter, const std::string& extension,
                               std::string& output, std::string& notes) {
  notes.clear();
  const std::string program = kOfficeProgram;
  if (!platform::ProgramExists(program)) return OfficeResult::kNotStarted;
  const std::string notesPath = workDirectory + "/office.log";
  if (!CreateNotesFile(notesPath)) return OfficeResult::kFailed;
  const std::string profile = "file://" + platform::NativePath(workDirectory + "/profile");
  // Its input is the empty device: nothing it might ask can wait on the terminal.
  const long pid = platform::StartProcessWithLog(
      {program, "--headless", "--norestore", "--nologo", "-env:UserInstallation=" + profile,
       "--convert-to", filter, "--outdir", workDirectory, workDirectory + "/" + input},
      {}, notesPath);
  if (pid < 0) return OfficeResult::kNotStarted;
  const int code = platform::WaitProcess(pid);
  static_cast<void>(ReadWholeFile(notesPath, notes));  // no notes when they cannot be read
  const std::size_t point = input.rfind('.');
  output = workDirectory + "/" + input.substr(0, point) + "." + extension;
  return code == 0 && platform::PathExists(output) ? OfficeResult::kConverted
                                                   : OfficeResult::kFailed;
}
