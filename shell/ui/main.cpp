// zvqel32: the document program.
#include <cstdint>
#include <optional>

#include "base/UnconvertibleArgument.h"
#include "base/ui/WindowHooks.h"
#include "platform/Big5CommandLine.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "shell/BatchRequest.h"
#include "shell/RequestItems.h"
#include "shell/StartSwitches.h"
#include "shell/UnattendedRun.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/RequestAhead.h"

namespace {

// A conversion runs with nobody at the screen: it says every notice and failure on standard
// error, its refusal included; so does a request whose parameter file cannot be read for what
// it asks. A window request says them in boxes.
bool RunsUnattended(const platform::Big5CommandLine& line) {
  const StartSwitches switches = ParseStartSwitches(line.Count(), line.Words());
  if (switches.action != StartAction::kBatchRequest) return false;
  const std::optional<std::int32_t> execute =
      ReadRequestExecute(line, switches.restFrom, kDocumentRequestWidths);
  return !execute || *execute == BatchRequest::kConvert;
}

}  // namespace

int main(int argc, char** argv) {
  // Every word of the command line in Big5 from here on: the switches, the files, the
  // request's items and the program's own path, whose folder is the system's when the
  // settings name none.
  const platform::Big5CommandLine line(argc, argv);
  // With nobody at the screen the toolkit's own notes stay out of what the caller reads.
  const bool unattended = RunsUnattended(line);
  if (unattended) platform::DropToolkitNotes();
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // A word without a Big5 form is refused before anything runs on it.
  if (!line.Unconvertible().empty()) {
    if (unattended) {
      static_cast<void>(PrintUnconvertibleArgumentRefusal(line));
      return 1;
    }
    if (!InstallWindowHooks()) return -1;
    static_cast<void>(RefuseUnconvertibleArgument(line));
    return 1;
  }
  // An outside caller's request is read, and its user's sign-in begun, before the window
  // system is up: the password's hash then runs while the windows are prepared. What the
  // reading says waits for the hooks below.
  RequestAhead ahead(line.Count(), line.Words());
  // The window application with message boxes as real boxes, and the hooks that join the
  // windowless libraries to the windows (the desktop's clipboard among them); a run with
  // nobody at the screen says all on standard error instead, from its start to its end.
  // Tests run OwlMain with their own hooks.
  if (!InstallWindowHooks()) return -1;
  std::optional<UnattendedRun> nobodyThere;
  if (unattended) nobodyThere.emplace();
  return OwlMain(line.Count(), line.Words(), 1, &ahead);
}
