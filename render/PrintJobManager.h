// The background print queue: the pages recorded for printing, each a PrintJob, worked off
// in small steps from the program's idle time so that editing goes on while they print.
// The job at the head is the one printing.
#pragma once

#include <string>

#include "base/DoubleLinkList.h"
#include "platform/print/PrintFileContext.h"
#include "render/PageSettings.h"

class PrintJob;

class PrintJobManager : public DoubleLinkList {
 public:
  PrintJobManager() : DoubleLinkList(true) {}
  ~PrintJobManager() override;

  /// A new, empty file of a unique name in the private temporary directory, for a page to
  /// be recorded into and queued; false when none can be made.
  static bool MakeSpoolFile(std::string& path);
  /// Queues the page recorded at `spoolPath`; false with error 1 when it cannot be. A page
  /// that starts a document tells the file printer's hook `fileContext`.
  bool Submit(const char* spoolPath, int pageNumber, const char* documentName,
              const PageSettings& settings, int copies,
              const platform::PrintFileContext& fileContext = {});
  /// One step of the head job; the number of jobs still queued. A step re-entered while
  /// one runs (a message pumped during printing) does nothing. A document whose file was
  /// not chosen takes the rest of its request's pages with it.
  int Step(int& percent);
  int Count() const { return GetCount(); }
  /// Deletes every job with its spool file.
  void Clear();

 private:
  /// Deletes the jobs after `job` up to the next that starts a request (its page 1).
  void DropRestOfRequest(PrintJob* job);

  bool stepping = false;
};

/// The one queue of the program.
PrintJobManager& PrintQueue();
/// Empties the queue, as at the start of the program. For tests (the state reset calls it).
void ResetPrintQueue();
