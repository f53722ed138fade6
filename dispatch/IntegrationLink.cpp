// The connection and the exchange with the integration-interface program.
#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "dispatch/IntegrationClient.h"
#include "dispatch/ProgramLink.h"
#include "platform/StateReset.h"
#include "shell/RunContext.h"

namespace {

// Puts connecting, exchanging and ending through one link object, built on first use and kept for
// the run. ConnectIntegration has to succeed before IntegrationRequest, which posts to the window
// that connecting found. A reset puts the link and the log flag back together, so the next
// connection opens the log again.
ProgramLink& IntegrationProgram() {
  static ProgramLink link({"ZVQEL", "VantelAPI", "VANTELQELDDE", false});
  return link;
}

bool gLogOpened = false;

[[maybe_unused]] const bool kIntegrationLinkResetRegistered =
    platform::RegisterStateReset("integration link", &ResetIntegrationLink);

bool StartIntegrationProgram() {
  char program[PathSize];
  return JoinPath(GetSystemPath(), "vantel.exe", program) && RunProgram(program, {"/A"});
}

}  // namespace

bool ConnectIntegration() {
  if (!gLogOpened) {
    // Set before the log is opened, so a log that fails to open is not tried again.
    gLogOpened = true;
    OpenUploadLog();
  }
  switch (IntegrationProgram().Connect(&StartIntegrationProgram)) {
    case ProgramLink::Connection::kConnected:
      return true;
    case ProgramLink::Connection::kNoWindow:
      WarningBox("vyqeldde 無法建立通訊視窗");
      return false;
    case ProgramLink::Connection::kFailed:
      break;
  }
  return false;
}

bool IntegrationRequest(const char* text, Memory* reply) {
  return IntegrationProgram().Request(text, reply, nullptr);
}

bool ExitIntegration() {
  if (!ConnectIntegration() || !IntegrationRequest("EXIT_AP\r\n", nullptr)) return false;
  // Clears the remembered attempt; otherwise the next connection would only repeat its old result.
  IntegrationProgram().ForgetConnection();
  return true;
}

void ResetIntegrationLink() {
  IntegrationProgram().Reset();
  gLogOpened = false;
}
