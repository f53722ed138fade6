// The exchange library's answers to the document file's hooks.
#include "exchange/InstallExchangeHooks.h"

#include "docfile/ExchangeHooks.h"
#include "exchange/ConvertTableFormFile.h"
#include "exchange/ExportEDI.h"

namespace {

// The document's default export: no receiver, copy kind 0 and every option off. It carries
// the document to a document-management system, which takes documents without receivers.
bool ExportDefaultEdi(QELFileData& document, const char* path) {
  return ExportEDI(document, path, nullptr, 0, false, false, EdiReceivers::kOptional);
}

}  // namespace

void InstallExchangeHooks() {
  static_cast<void>(SetExportEdiHook(&ExportDefaultEdi));
  static_cast<void>(SetConvertTableFormHook(&ConvertTableFormFile));
}
