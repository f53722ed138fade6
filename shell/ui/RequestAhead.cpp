/*
 * Reads and executes a batch request before there are windows, and keeps its outcome until there
 * are. The constructor installs a fresh run, collects message boxes and error text, and may begin
 * a sign-in. Resume later restores the system path, shows the boxes in order and sets the error
 * again.
 */
#include "shell/ui/RequestAhead.h"

#include "base/Error.h"
#include "base/Settings.h"
#include "platform/MessageBox.h"
#include "shell/BatchRequest.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "shell/StartSwitches.h"
#include "shell/ui/StartLoaders.h"
#include "users/PendingLoginByName.h"

void PrepareDocumentRun() {
  SetSettingsFileName("ZAVON.INI");
  (void)ReplaceCurrentRun(std::make_unique<RunContext>());
  ResetSignIn();
}

RequestAhead::RequestAhead(int argc, const char* const* argv) {
  PrepareDocumentRun();
  const StartSwitches switches = ParseStartSwitches(argc, argv);
  // For any other start the members stay empty, and only the fresh run remains.
  if (switches.action != StartAction::kBatchRequest) return;
  RunContext& run = CurrentRun();
  // The start-up takes the first user of its settings for any run with arguments.
  run.info.UserIndex = 0;
  // Nobody can answer a box yet: what the reading says waits for the windows (every box it
  // can show has only OK).
  const platform::MessageBoxHook previous = platform::SetMessageBoxHook(
      [this](std::string_view text, std::string_view caption, unsigned style) {
        held.push_back({std::string(text), std::string(caption), style});
        return static_cast<int>(platform::IDOK);
      });
  request = std::make_unique<BatchRequest>(run);
  ReadBatchRequest(*request, switches.path.c_str(), argc - switches.restFrom,
                   argv + switches.restFrom);
  // Kept apart from the run, because Resume writes it into whichever run is current by then.
  systemPath = run.info.SystemPath;
  const bool window = BatchRequest::WindowMode(request->Execute()) != BatchRequest::kNoWindow;
  if (window && request->WantsSignIn()) {
    const StaticInfo& info = run.info;
    pending = std::make_unique<PendingLoginByName>(info.SystemPath.c_str(), info.UserId.c_str(),
                                                   info.UserUnit.c_str(), info.UserName.c_str(),
                                                   request->Password());
    request->WipePassword();
  }
  // The hook captures this object, so it must not stay installed beyond the constructor.
  platform::SetMessageBoxHook(previous);
  // Taken out of the shared error state, so that start-up does not mistake it for its own.
  if (HasError()) posted = GetErrorText();
  ClearError();
}

RequestAhead::~RequestAhead() = default;

void RequestAhead::Resume() {
  CurrentRun().info.SystemPath = systemPath;
  for (const HeldMessage& message : held)
    static_cast<void>(platform::ShowMessageBox(message.text, message.caption, message.style));
  held.clear();
  if (!posted.empty()) SetErrorText(posted.c_str());
  posted.clear();
}
