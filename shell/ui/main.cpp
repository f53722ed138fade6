// zvqel32: the document program.
#include <cstdint>
#include <optional>

#include "base/UnconvertibleArgument.h"
#include "base/ui/WindowHooks.h"
#include "platform/Big5CommandLine.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "shell/BatchRequest.h"
#include "shell/RequestItems.h"
#include "shell/StartSwitches.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/RequestAhead.h"

namespace {

// A conversion runs with nobody at the screen and says on standard error why it is refused;
// so does a request whose parameter file cannot be read for what it asks. A window request
// says it in a box, as its other refusals.
bool RefusesOnStandardError(const platform::Big5CommandLine& line) {
  const StartSwitches switches = ParseStartSwitches(line.Count(), line.Words());
  if (switches.action != StartAction::kBatchRequest) return false;
  const std::optional<std::int32_t> execute =
      ReadRequestExecute(line, switches.restFrom, kDocumentRequestWidths);
  return !execute || *execute == BatchRequest::kConvert;
}

}  // namespace

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // Every word of the command line in Big5 from here on: the switches, the files, the
  // request's items and the program's own path, whose folder is the system's when the
  // settings name none. A word without a Big5 form is refused before anything runs on it.
  const platform::Big5CommandLine line(argc, argv);
  if (!line.Unconvertible().empty()) {
    if (RefusesOnStandardError(line)) {
      static_cast<void>(PrintUnconvertibleArgumentRefusal(line));
      return 1;
    }
    if (!InstallWindowHooks()) return -1;
    static_cast<void>(RefuseUnconvertibleArgument(line));
    return 1;
  }
  // An outside caller's request is read, and its user's sign-in begun, before the window
  // system is up: the password's hash then runs while the windows are prepared.
  RequestAhead ahead(line.Count(), line.Words());
  // The window application with message boxes as real boxes, and the hooks that join the
  // windowless libraries to the windows (the desktop's clipboard among them). Tests run
  // OwlMain with their own.
  if (!InstallWindowHooks()) return -1;
  return OwlMain(line.Count(), line.Words(), 1, &ahead);
}
