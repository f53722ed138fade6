// The printing system of the view's print tests: one fake queue "office", the default, with
// the printer table and the print queue started afresh over it.
#pragma once

#include <memory>

#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"

namespace editor_test {

/// The fake catalogue installed; it records the jobs sent to "office".
inline platform::FakeCatalogue* InstallFakeOffice() {
  auto fake = std::make_unique<platform::FakeCatalogue>();
  platform::FakeCatalogue* printers = fake.get();
  printers->AddQueue("office", print_test::OfficeCaps(4));
  printers->SetDefault("office");
  platform::SetPrinterCatalogue(std::move(fake));
  ResetPrinterTable();
  ResetPrintQueue();
  return printers;
}

}  // namespace editor_test
