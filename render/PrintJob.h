// One page waiting in the background print queue: its spool file (a recorded page) and the
// printer document it is played into, worked off one printer operation or one record per
// step. A job may take over the next page of the same request, printing it into its own
// open document.
#pragma once

#include <cstddef>
#include <string>

#include "base/File.h"
#include "base/Object.h"
#include "render/PageSettings.h"
#include "render/PrintGDI.h"

class PrintJob : public Object {
 public:
  static constexpr std::size_t kMaxPath = 255;
  static constexpr std::size_t kMaxName = 99;

  PrintJob() = default;
  /// Closes the spool file, deletes it (unless another job took it over) and ends an open
  /// printer document.
  ~PrintJob() override;

  /// Names the spool file and keeps what the page is printed with; the step counter starts
  /// at 0.
  void Setup(const char* spoolPath, int pageNumber, const char* documentName,
             const PageSettings& settings, int copies);
  /// One step; true when the job is finished (printed or failed). `percent` is the progress
  /// of the page.
  bool Step(int& percent);
  /// Takes `next`'s page into this job's open document: false when there is none, when it
  /// starts a new request (page 1), or goes to another printer or with other copies.
  bool TakeOver(PrintJob* next);

  int GetCounter() const { return counter; }
  int GetPageNumber() const { return pageNumber; }
  const std::string& GetSpoolPath() const { return spoolPath; }
  const PageSettings& GetSettings() const { return settings; }
  /// The printer output, for the queue's abort flag.
  PrintGDI& GetOutput() { return output; }

 private:
  std::string spoolPath;
  File spoolFile;
  PrintGDI output;
  std::string documentName;
  PageSettings settings;
  int copies = 1;
  int pageNumber = 1;
  int counter = 0;
};
