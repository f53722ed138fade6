// zvqel32 started without arguments, offscreen, up to its sign-in dialog: the logo, the
// drawing layer and printer table, the application with its frame and menus, and the user
// picker shown. The picker is cancelled at once, so one round ends where the user would
// begin (with one user only, the password dialog is the sign-in's first); it stands against a
// budget of a second and a half.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowApplication.h"
#include "shell/ui/OwlMain.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "users/UserDatabase.h"

namespace {

constexpr double kBudgetSeconds = 1.5;
// The user picker; the password dialog where the administrator is the only user.
constexpr int kSignInDialog = 210;
constexpr int kPasswordDialog = 114;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "zvqel32_start_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

// A system directory with its user database, the settings pointing there.
struct Directories {
  platform::test::TempDir temp;
  std::string system = temp / "sys";

  Directories() {
    platform::test::SetEnv("ZAVON_WINDIR", temp.path());
    // The start registers the program's file types with the desktop: a desktop of its own.
    platform::test::SetEnv("XDG_DATA_HOME", temp / "desktop");
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    SetSettingsFileName("ZAVON.INI");
    const std::array<std::string, 5> words = {"a", "b", "c", "d", "e"};
    const std::string key = std::string("SystemPath ") + ProgramVersion;
    if (!platform::EnsureWindowApplication()) Fail("no window application");
    if (!MakeDirectory(system.c_str()) || !MakeDirectory((system + "/data").c_str())) {
      Fail("no system directory:");
    }
    if (!CreateUserDatabase(system.c_str(), system.c_str(), nullptr, words, "bench")) {
      Fail("no user database:");
    }
    if (!SetSetting("ZVQEL", key.c_str(), system.c_str())) Fail("no settings:");
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
  }
};

void StartToSignIn(benchmark::State& state) {
  static Directories directories;
  bool shown = false;
  platform::TDialog::SetExecuteHook([&shown](platform::TDialog& dialog) {
    // Cancelled by returning: the start ends there.
    shown = shown || dialog.GetResourceId() == kSignInDialog ||
            dialog.GetResourceId() == kPasswordDialog;
  });
  const std::string program = platform::ProgramDirectory() + "/zvqel32";
  const char* argv[] = {program.c_str()};
  for (auto _ : state) {
    shown = false;
    const int r = OwlMain(1, argv);
    if (r != 1 || !shown) state.SkipWithError("the sign-in did not show");
  }
  platform::TDialog::SetExecuteHook({});
}

void StartBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kBudgetSeconds);
}

}  // namespace

BENCHMARK(StartToSignIn)
    ->Name("zvqel32 started up to its sign-in dialog vs 1.5 s|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartBudget)
    ->Name("zvqel32 started up to its sign-in dialog vs 1.5 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
