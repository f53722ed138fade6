// Converting a word-processor document through the outside converter.
#include "shell/ConvertWordDocument.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringExtras.h"
#include "platform/Clock.h"
#include "platform/FileStamp.h"
#include "platform/Process.h"
#include "platform/StateReset.h"
#include "platform/TerminationWatch.h"
#include "shell/IsSameFile.h"
#include "shell/WordConversionWindow.h"

namespace {

// How often the window gets its turn while the converter runs.
constexpr std::uint32_t kPumpInterval = 20;

WordConversionWindow* installedWindow = nullptr;

void ForgetWindow() { installedWindow = nullptr; }

[[maybe_unused]] const bool kWindowResetRegistered =
    platform::RegisterStateReset("word conversion window", &ForgetWindow);

bool Fail(int code, const std::string& converter) {
  PostError(code, converter.c_str());
  return false;
}

// The converter's run with the window shown: its exit code, or -1 when it could not be
// started, was cancelled (`cancelled` then set) or this program was asked to end meanwhile
// (the watch caught the signal). In each of the two last the converter is ended with
// everything it started, wherever that went.
int RunConverter(const std::vector<std::string>& args, bool& cancelled,
                 const platform::TerminationWatch& watch) {
  WordConversionWindow* window = installedWindow;
  cancelled = false;
  if (window != nullptr) window->Open(&cancelled);
  const long pid = platform::StartProcessWithLog(args, {}, "/dev/null");
  const auto interrupted = [&] { return cancelled || watch.Caught() != 0; };
  while (pid > 0 && !interrupted() && platform::IsProcessRunning(pid)) {
    if (window != nullptr) window->Pump();
    if (!interrupted()) platform::Sleep(kPumpInterval);
  }
  int code = -1;
  if (interrupted()) {
    platform::StopProcess(pid);
  } else if (pid > 0) {
    code = platform::WaitProcess(pid);
  }
  if (window != nullptr) window->Close(cancelled);
  return code;
}

}  // namespace

WordConversionWindow* SetWordConversionWindow(WordConversionWindow* window) {
  WordConversionWindow* previous = installedWindow;
  installedWindow = window;
  return previous;
}

bool ConvertWordDocument(const char* programDirectory, const char* docPath, const char* txtPath) {
  const std::string converter = JoinWithSlash(OrEmpty(programDirectory), kWordConverterName);
  if (IsSameFile(docPath, txtPath)) return Fail(ERR_EXECUTE, converter);
  if (!platform::ProgramExists(converter)) return Fail(ERR_FILE_NOT_FOUND, converter);
  // The converter resolves no name as this program does: it is given the document as the
  // file system spells it. A document that is not there is named, not the converter.
  const std::string document = SpelledPath(docPath);
  if (!FileExists(document.c_str())) return Fail(ERR_FILE_NOT_FOUND, document);
  if (!RemoveFile(txtPath, false)) return Fail(ERR_EXECUTE, converter);
  const std::vector<std::string> args{converter, document, OrEmpty(txtPath)};
  bool cancelled = false;
  // A run ended from outside (a caller that gives up on a hung converter) ends the converter
  // first: it runs in a session of its own, where the caller's signal never reaches it.
  platform::TerminationWatch watch;
  const int code = RunConverter(args, cancelled, watch);
  if (cancelled || watch.Caught() != 0) {
    // What the converter wrote before it was stopped is no text of the document.
    static_cast<void>(RemoveFile(txtPath, false));
    watch.EndByCaughtSignal();
    PostErrorText(kWordConversionCancelled);
    return false;
  }
  platform::FileStamp written;
  if (code != 0 || !platform::GetFileStamp(OrEmpty(txtPath), written))
    return Fail(ERR_EXECUTE, converter);
  return true;
}
