// Running LibreOffice for one conversion, and pdftotext on what it laid out.
#include "tools/txbridge/OfficeConverter.h"

#include <vector>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/FileUri.h"
#include "platform/Process.h"
#include "tools/txbridge/WholeFile.h"

namespace {

// A new empty file for the program's notes (the program appends to it).
bool CreateNotesFile(const std::string& path) {
  const int handle = platform::OpenFile(path, platform::kOpenCreate | platform::kOpenNoLink);
  return handle >= 0 && platform::CloseFile(handle);
}

// Runs a program that talks to no one, its notes kept in the work directory and handed back.
OfficeResult RunNoted(const std::string& workDirectory, const std::vector<std::string>& args,
                      std::string& notes) {
  notes.clear();
  if (!platform::ProgramExists(args.front())) return OfficeResult::kNotStarted;
  const std::string notesPath = workDirectory + "/office.log";
  if (!CreateNotesFile(notesPath)) return OfficeResult::kFailed;
  // Its input is the empty device: nothing it might ask can wait on the terminal.
  const long pid = platform::StartProcessWithLog(args, {}, notesPath);
  if (pid < 0) return OfficeResult::kNotStarted;
  const int code = platform::WaitProcess(pid);
  static_cast<void>(ReadWholeFile(notesPath, notes));  // no notes when they cannot be read
  return code == 0 ? OfficeResult::kConverted : OfficeResult::kFailed;
}

}  // namespace

OfficeResult ConvertWithOffice(const std::string& workDirectory, const std::string& input,
                               const std::string& filter, const std::string& extension,
                               std::string& output, std::string& notes) {
  // The profile is named by a URI: a blank in the work folder's path, left as it is, makes
  // the program wait for ever instead of starting.
  const std::string profile = platform::FileUri(platform::NativePath(workDirectory + "/profile"));
  const OfficeResult result = RunNoted(
      workDirectory,
      {kOfficeProgram, "--headless", "--norestore", "--nologo", "-env:UserInstallation=" + profile,
       "--convert-to", filter, "--outdir", workDirectory, workDirectory + "/" + input},
      notes);
  const std::size_t point = input.rfind('.');
  output = workDirectory + "/" + input.substr(0, point) + "." + extension;
  return result == OfficeResult::kConverted && !platform::PathExists(output) ? OfficeResult::kFailed
                                                                             : result;
}

OfficeResult ReadLaidOutLines(const std::string& workDirectory, const std::string& pdf,
                              std::string& text, std::string& notes) {
  const std::string output = workDirectory + "/laidout.txt";
  // -raw: the lines in the order they were laid out, without spaces added for their place
  // on the page; no form feeds between the pages.
  const OfficeResult result = RunNoted(
      workDirectory,
      {kLayoutProgram, "-raw", "-nopgbrk", "-enc", "UTF-8", workDirectory + "/" + pdf, output},
      notes);
  if (result != OfficeResult::kConverted) return result;
  return ReadWholeFile(output, text) ? OfficeResult::kConverted : OfficeResult::kFailed;
}
