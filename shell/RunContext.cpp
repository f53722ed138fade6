// The current run's context, created on first use and dropped by the tests' state reset.
#include "shell/RunContext.h"

#include <utility>

#include "platform/StateReset.h"

namespace {

std::unique_ptr<RunContext> gRun;

void DropRun() { gRun.reset(); }

[[maybe_unused]] const bool kRunContextResetRegistered =
    platform::RegisterStateReset("run context", &DropRun);

}  // namespace

RunContext& CurrentRun() {
  if (!gRun) gRun = std::make_unique<RunContext>();
  return *gRun;
}

std::unique_ptr<RunContext> ReplaceCurrentRun(std::unique_ptr<RunContext> run) {
  std::unique_ptr<RunContext> previous = std::move(gRun);
  gRun = run ? std::move(run) : std::make_unique<RunContext>();
  return previous;
}

const char* GetSystemPath() { return CurrentRun().info.SystemPath.c_str(); }
