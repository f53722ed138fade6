// The catalogue of the printing system (CUPS), asked through libcups at every call, so that
// queues added or removed while the program runs are seen. libcups is loaded at the first
// call; without it there are no printers.
#pragma once

#include "platform/print/PrinterCatalogue.h"

namespace platform {

class CupsCatalogue final : public PrinterCatalogue {
 public:
  CupsCatalogue();
  std::vector<std::string> Queues() override;
  std::string DefaultQueue() override;
  bool Capabilities(std::string_view queue, PrinterCaps& caps) override;
  bool Submit(std::string_view queue, const std::string& nativePath, std::string_view big5Title,
              const std::vector<PrintOption>& options) override;

 private:
  /// Loads libcups and points it at the environment's server on the first call; false
  /// without the library.
  bool Ready();

  bool serverSet = false;
};

}  // namespace platform
