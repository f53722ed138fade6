// The hooks of the exchange formats the document file starts.
#include "docfile/ExchangeHooks.h"

#include "base/Error.h"

namespace {

// Null means that no hook is installed; the Run functions test for it before calling.
ExportEdiHook exportEdi = nullptr;
ConvertTableFormHook convertTableForm = nullptr;

}  // namespace

ExportEdiHook SetExportEdiHook(ExportEdiHook hook) {
  // The old hook is handed back so that a caller can reinstall it after a temporary change.
  const ExportEdiHook previous = exportEdi;
  exportEdi = hook;
  return previous;
}

ConvertTableFormHook SetConvertTableFormHook(ConvertTableFormHook hook) {
  const ConvertTableFormHook previous = convertTableForm;
  convertTableForm = hook;
  return previous;
}

bool RunExportEdi(QELFileData& document, const char* path) {
  // The hook's own result is returned unchanged; the error below is posted only when none is
  // installed.
  if (exportEdi != nullptr) return exportEdi(document, path);
  PostError(ERR_CREATE_FILE, path);
  return false;
}

bool RunConvertTableForm(const char* oldPath, const char* newPath) {
  if (convertTableForm != nullptr) return convertTableForm(oldPath, newPath);
  PostErrorText("不是表格檔，或為DOS版表格");
  return false;
}
