#include "preview/OwlMain.h"

#include <memory>
#include <string>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "editor/ui/PrintFileChoice.h"
#include "exchange/InstallExchangeHooks.h"
#include "platform/FileSystem.h"
#include "platform/draw/FontCatalog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "preview/QelApp.h"
#include "preview/ViewRequest.h"
#include "render/FontTables.h"
#include "render/ImageFormats.h"
#include "render/PrinterTable.h"
#include "resources/DialogResources.h"
#include "resources/IconResources.h"
#include "resources/ViewerResources.h"
#include "shell/LoadHyphenationTable.h"
#include "shell/RunContext.h"

namespace qelview {
namespace {

// The start's state between its steps.
struct ViewerStart {
  int showState;
  std::unique_ptr<QelApp> app;
};

bool MakeViewerApplication(ViewerStart& start) {
  start.app = std::make_unique<QelApp>();
  if (!start.app->InitMainWindow(start.showState)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    start.app.reset();
    return false;
  }
  return true;
}

// The file of a command line of one file argument, opened as a request.
void TakeFileArgument(const CommandLine& line) {
  RunContext& run = CurrentRun();
  run.info.InFormat = line.format;
  StoreBounded(run.info.InFile, line.file.c_str(), StaticInfo::kPathWidth);
  // The whole path, as zvqel32 takes it: a form's caption shows the file's own name, which a
  // path cut to a name's width loses once the folder is long.
  StoreBounded(run.info.Title, line.file.c_str(), StaticInfo::kPathWidth);
  run.OutsideCaller = true;
}

// Acts on the command line; false with the exit code when the run ends here.
bool ActOnCommandLine(ViewerStart& start, int argc, const char* const* argv, int& exitCode) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.start == StartCase::kParameterFile) {
    const std::string refusal =
        ReadViewRequestItems(line.file.c_str(), argc - line.restFrom, argv + line.restFrom);
    // A refused request has nothing to show: it ends here, without a window.
    if (!refusal.empty()) {
      WarningBox(refusal.c_str());
      exitCode = 1;
      return false;
    }
  }
  if (!MakeViewerApplication(start)) {
    exitCode = -1;
    return false;
  }
  if (line.start == StartCase::kOpenFile) TakeFileArgument(line);
  if (line.start == StartCase::kBadArguments) WarningBox(kBadArgumentsText);
  return true;
}

int RunViewerStart(ViewerStart& start, int argc, const char* const* argv) {
  int exitCode = 1;
  if (!ActOnCommandLine(start, argc, argv, exitCode)) return exitCode;
  RunContext& run = CurrentRun();
  LoadHyphenationTable(run.info.SystemPath.c_str());
  ClearError();
  (void)DocCatalogue::Load(run.info.SystemPath.c_str(), 0);
  LoadImageFormats(run.info.SystemPath.c_str());
  if (ShowError()) return 1;
  // A request whose window could not be made has nothing left to wait for.
  if (run.OutsideCaller && !start.app->OpenRequestWindow()) return 1;
  return platform::RunMessageLoop();
}

}  // namespace

bool InitViewerEnvironment() {
  if (!platform::EnsureWindowApplication()) return false;
  if (!platform::HasChineseFace()) {
    WarningBox("請先安裝好TrueType字形");
    return false;
  }
  ClearError();
  if (!InitGraphics() || !InitPrinterTable()) {
    ShowError();
    return false;
  }
  InstallExchangeHooks();
  // The file printer writes where the document program's would.
  InstallPrintFileChoice();
  return true;
}

int OwlMain(int argc, const char* const* argv, int showState) {
  SetSettingsFileName("ZAVON.INI");
  (void)ReplaceCurrentRun(std::make_unique<RunContext>());
  ResetViewRequest();
  if (!RegisterDialogResources() || !RegisterViewerDialogResources() ||
      !RegisterViewerMenuResources() || !RegisterIconResources()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return -1;
  }
  if (!InitViewerEnvironment()) return -1;
  char directory[PathSize] = {};
  char name[PathSize] = {};
  DepartPathFilename(argc > 0 ? argv[0] : "", directory, name);
  CurrentRun().info.SystemPath =
      directory[0] != '\0' ? platform::AbsolutePath(directory) : platform::ProgramDirectory();
  // The papers live in the system directory: a document opened by hand looks for them there
  // as a request's does.
  CurrentRun().UserTableDirectory = CurrentRun().info.SystemPath;
  ViewerStart start{showState, nullptr};
  const int result = RunViewerStart(start, argc, argv);
  start.app.reset();
  return result;
}

}  // namespace qelview
