// The printers of the machine: the queues of the printing system, its default, what each
// queue offers, and the hand-over of a finished document to a queue. Tests replace the
// catalogue with a fake one (FakeCatalogue.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/PrinterTypes.h"

namespace platform {

class PrinterCatalogue {
 public:
  virtual ~PrinterCatalogue() = default;
  PrinterCatalogue(const PrinterCatalogue&) = delete;
  PrinterCatalogue& operator=(const PrinterCatalogue&) = delete;

  /// The queue names (Big5) in the printing system's order.
  virtual std::vector<std::string> Queues() = 0;
  /// The default queue; empty when there is none.
  virtual std::string DefaultQueue() = 0;
  /// What `queue` offers; false when the queue cannot be asked (gone, server down).
  virtual bool Capabilities(std::string_view queue, PrinterCaps& caps) = 0;
  /// Hands the finished PDF at `nativePath` to `queue` as one job titled `big5Title`;
  /// false when the printing system refuses it.
  virtual bool Submit(std::string_view queue, const std::string& nativePath,
                      std::string_view big5Title, const std::vector<PrintOption>& options) = 0;

 protected:
  PrinterCatalogue() = default;
};

/// The catalogue in use: the printing system's (CUPS) unless a test has set another.
PrinterCatalogue& Printers();
/// Puts `catalogue` in use (null: the printing system's again). For tests.
void SetPrinterCatalogue(std::unique_ptr<PrinterCatalogue> catalogue);

}  // namespace platform
