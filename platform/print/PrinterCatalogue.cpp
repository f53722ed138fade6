/*
 * Holds the catalogue in use behind one owning pointer, which Printers() fills when it is empty.
 * Setting or resetting it destroys the former catalogue, so a reference from Printers() must not
 * be kept across either.
 */
#include "platform/print/PrinterCatalogue.h"

#include "platform/StateReset.h"
#include "platform/print/CupsCatalogue_p.h"

namespace platform {
namespace {

std::unique_ptr<PrinterCatalogue>& Current() {
  static std::unique_ptr<PrinterCatalogue> current;
  return current;
}

void ResetCatalogue() { Current().reset(); }

[[maybe_unused]] const bool kPrinterCatalogueResetRegistered =
    RegisterStateReset("printer catalogue", &ResetCatalogue);

}  // namespace

PrinterCatalogue& Printers() {
  auto& current = Current();
  if (!current) current = std::make_unique<CupsCatalogue>();
  return *current;
}

void SetPrinterCatalogue(std::unique_ptr<PrinterCatalogue> catalogue) {
  Current() = std::move(catalogue);
}

}  // namespace platform
