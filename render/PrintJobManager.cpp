// The queue of pages printing in the background.
#include "render/PrintJobManager.h"

#include <new>

#include "base/Error.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "render/PrintJob.h"

namespace {

/// A page whose page has been ended may hand its document on to the next page.
constexpr int kPageEnded = 38;

[[maybe_unused]] const bool kPrintJobManagerResetRegistered =
    platform::RegisterStateReset("print queue", &ResetPrintQueue);

}  // namespace

PrintJobManager& PrintQueue() {
  static PrintJobManager queue;
  return queue;
}

void ResetPrintQueue() { PrintQueue().Clear(); }

PrintJobManager::~PrintJobManager() { DestroyContents(); }

// Made by an exclusive create in a directory only this user can reach: no other program
// can put its own file in the spool file's place.
bool PrintJobManager::MakeSpoolFile(std::string& path) {
  const std::string directory = platform::TempDirectory();
  return !directory.empty() && platform::CreateUniqueFile(directory, "zvp", ".tmp", path);
}

bool PrintJobManager::Submit(const char* spoolPath, int pageNumber, const char* documentName,
                             const PageSettings& settings, int copies,
                             const platform::PrintFileContext& fileContext) {
  auto* job = new (std::nothrow) PrintJob();
  if (job == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  job->Setup(spoolPath, pageNumber, documentName, settings, copies);
  job->GetOutput().SetFileContext(fileContext);
  if (!Append(job)) {
    delete job;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

// The step runs with the error slot to itself: an error pending from the operation that
// pumped the message which started it is put back afterwards, not shown as the queue's.
int PrintJobManager::Step(int& percent) {
  percent = 0;
  if (stepping) return Count();
  auto* job = static_cast<PrintJob*>(First());
  if (job == nullptr) return 0;
  stepping = true;
  const bool hadError = HasError();
  const std::string pending = hadError ? GetErrorText() : "";
  ClearError();
  const bool finished = job->Step(percent);
  const bool shown = ShowError();
  if (finished && job->GetOutput().WasCancelled()) DropRestOfRequest(job);
  if (shown || finished) {
    Delete(job);
  } else if (job->GetCounter() > kPageEnded && Count() > 1) {
    auto* next = static_cast<PrintJob*>(Next(job));
    if (job->TakeOver(next)) Delete(next);
  }
  if (hadError) SetErrorText(pending.c_str());
  stepping = false;
  return Count();
}

void PrintJobManager::DropRestOfRequest(PrintJob* job) {
  auto* next = static_cast<PrintJob*>(Next(job));
  while (next != nullptr && next->GetPageNumber() != 1) {
    auto* after = static_cast<PrintJob*>(Next(next));
    Delete(next);
    next = after;
  }
}

void PrintJobManager::Clear() { DeleteAll(); }
