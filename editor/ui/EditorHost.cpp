/*
 * Holds the process-wide pointer to the editor host and falls back to a static default object
 * while none is installed; a registered reset clears the pointer. The default import passes a file
 * on to the type dispatch.
 */
#include "editor/ui/EditorHost.h"

#include "docfile/QELFileData.h"
#include "exchange/ExportEDI.h"
#include "platform/StateReset.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/RunContext.h"

namespace {

EditorHost& DefaultHost() {
  static EditorHost host;
  return host;
}

EditorHost* installed = nullptr;

void ResetInstalledHost() { installed = nullptr; }

[[maybe_unused]] const bool kEditorHostResetRegistered =
    platform::RegisterStateReset("editor host", &ResetInstalledHost);

}  // namespace

EditorHost& EditorHost::Current() { return installed != nullptr ? *installed : DefaultHost(); }

EditorHost* EditorHost::Install(EditorHost* host) {
  EditorHost* previous = installed;
  // The host must stay alive until another is installed, because Current hands out this pointer.
  installed = host;
  return previous;
}

bool EditorHost::ImportDocumentFile(QELFileData& document, int type, const char* path,
                                    const EdiImportOptions& edi, bool sgmlText) {
  // The outside converters live in the system directory, as for a batch request.
  return ::ImportDocumentFile(document, CurrentRun().info.SystemPath.c_str(), type, path, false,
                              sgmlText, edi);
}
