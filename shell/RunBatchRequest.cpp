// Running a batch request.
#include "shell/RunBatchRequest.h"

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QRNFileData.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "render/ImageFormats.h"
#include "shell/BatchRequest.h"
#include "shell/LoadHyphenationTable.h"
#include "shell/QrnFileDispatch.h"
#include "shell/ReadSystemPath.h"
#include "shell/RunContext.h"

namespace {

// While it lives, every message box writes to standard error: a conversion runs for an
// outside program, with nobody to answer a box even where a display is present.
class MessagesToStandardError {
 public:
  MessagesToStandardError() : previous(platform::SetMessageBoxHook({})) {}
  ~MessagesToStandardError() { platform::SetMessageBoxHook(previous); }
  MessagesToStandardError(const MessagesToStandardError&) = delete;
  MessagesToStandardError& operator=(const MessagesToStandardError&) = delete;

 private:
  platform::MessageBoxHook previous;
};

// True when the output was written; a failure's error has been shown.
bool ConvertForm(const StaticInfo& info) {
  QRNFileData form;
  ClearError();
  bool written = ImportQrnFile(form, info.InFormat, info.InFile.c_str());
  if (written) {
    form.AfterLoad(form.GetFontTable());
    written = ExportQrnFile(form, info.OutFormat, info.OutFile.c_str(), info.InFile.c_str());
  }
  const bool failed = ShowError();
  return written && !failed;
}

// The document types join the dispatch with the document file's readers and writers; until
// then a document request is refused as of a type the dispatch does not handle.
bool ConvertDocument() {
  ClearError();
  PostErrorText(kBadFileTypeText);
  static_cast<void>(ShowError());
  return false;
}

BatchResult Convert(const StaticInfo& info) {
  const MessagesToStandardError quiet;
  const bool written = info.InFormat >= DOC_FILE_FORM ? ConvertForm(info) : ConvertDocument();
  return {written ? BatchOutcome::kConverted : BatchOutcome::kConversionFailed, 0};
}

}  // namespace

BatchResult RunBatchRequest(BatchRequest& request, const char* parameterFile, int argc,
                            const char* const* argv) {
  StaticInfo& info = request.Context().info;
  info.SystemPath = ReadSystemPath(platform::CurrentDirectory().c_str());
  const char* systemPath = info.SystemPath.c_str();
  LoadImageFormats(systemPath);
  // A catalogue that cannot be read leaves the built-in one, which serves the request.
  static_cast<void>(DocCatalogue::Load(systemPath, info.UserIndex));
  ClearError();

  request.Read(parameterFile, argc, argv);
  if (const char* refusal = request.Check()) {
    WarningBox(refusal);
    return {BatchOutcome::kRefused, 0};
  }
  if (request.Execute() == BatchRequest::kConvert) return Convert(info);
  const int mode = BatchRequest::WindowMode(request.Execute());
  if (mode == 0) LoadHyphenationTable(systemPath);
  return {BatchOutcome::kWindow, mode};
}
