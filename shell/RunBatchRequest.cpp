// Running a batch request.
#include "shell/RunBatchRequest.h"

#include <optional>
#include <string>

#include "base/Error.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "platform/FileSystem.h"
#include "render/ImageFormats.h"
#include "shell/BatchRequest.h"
#include "shell/ConversionPapers.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/LoadHyphenationTable.h"
#include "shell/MakeFailureListNames.h"
#include "shell/QrnFileDispatch.h"
#include "shell/ReadSystemPath.h"
#include "shell/RunContext.h"
#include "shell/SystemPaperDirectories.h"
#include "shell/UnattendedRun.h"
#include "shell/UsePaperFault.h"

namespace {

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

// Shows what failed and answers false; a failure that posted nothing is reported as `code`
// with the path.
bool Failed(int code, const char* path) {
  if (!HasError()) PostError(code, path);
  static_cast<void>(ShowError());
  return false;
}

// The document is read, given the request's papers, type name and initial data, and
// written; true when the output was written, else its error has been shown.
bool ConvertDocument(const StaticInfo& info) {
  const char* systemPath = info.SystemPath.c_str();
  QELFileData doc;
  doc.SetSystemPath(systemPath);
  // A document names its papers, not their folder: they are looked for where qeltrans and
  // qelview look for them, never in whatever folder the caller runs in.
  doc.SetPaperPath(SystemPaperDirectories(systemPath).c_str());
  ClearError();
  if (!ApplyUsePaper(doc, info.UsePaper)) return Failed(ERR_OPEN_FILE, info.UsePaper.c_str());
  if (info.Preload && info.InFormat != DOC_FILE_QEL) {
    // The document of the same name, when there is one, receives what is imported.
    std::string document, list;
    MakeFailureListNames(info.InFile.c_str(), document, list);
    static_cast<void>(doc.Load(document.c_str(), false));
  }
  ClearError();
  const bool imported =
      ImportDocumentFile(doc, systemPath, info.InFormat, info.InFile.c_str(), false, info.SgmlText);
  if (!imported || HasError()) return Failed(ERR_BAD_FORMAT, info.InFile.c_str());
  doc.SetSystemPath(systemPath);
  if (!ApplyUsePaper(doc, info.UsePaper)) return Failed(ERR_OPEN_FILE, info.UsePaper.c_str());
  if (!info.DocName.empty()) static_cast<void>(doc.ReplaceText("公文文別", info.DocName.c_str()));
  if (!info.IniData.empty() && !doc.ImportText(info.IniData.c_str(), false))
    return Failed(ERR_OPEN_FILE, info.IniData.c_str());
  // Without its papers a writer of the fields bound to their cells would write the document
  // without its fields: the conversion stops, naming the paper and the folders searched.
  const bool bound = BindFieldsToPapers(doc, info.UserDate.c_str(), info.UserName.c_str());
  if (!bound && WritesFieldsThroughPapers(doc, info.OutFormat))
    return Failed(ERR_FILE_NOT_FOUND, nullptr);
  if (bound) PlaceImportedFields(doc, info.InFormat);
  // A field read from a document file keeps its format and meets its cells only when laid
  // out; the writers of the field texts take the fields that met their cells.
  doc.Layout();
  ClearError();
  const bool written =
      ExportDocumentFile(doc, info.OutFormat, info.OutFile.c_str(), info.SgmlText, nullptr);
  // A writer may leave a warning beside a file it wrote (a code it could not look up).
  static_cast<void>(ShowError());
  return written;
}

BatchResult Convert(const StaticInfo& info) {
  const bool written = info.InFormat >= DOC_FILE_FORM ? ConvertForm(info) : ConvertDocument(info);
  return {written ? BatchOutcome::kConverted : BatchOutcome::kConversionFailed, 0};
}

}  // namespace

void ReadBatchRequest(BatchRequest& request, const char* parameterFile, int argc,
                      const char* const* argv) {
  StaticInfo& info = request.Context().info;
  info.SystemPath = ReadSystemPath(platform::CurrentDirectory().c_str());
  const char* systemPath = info.SystemPath.c_str();
  LoadImageFormats(systemPath);
  // A catalogue that cannot be read leaves the built-in one, which serves the request.
  static_cast<void>(DocCatalogue::Load(systemPath, info.UserIndex));
  ClearError();
  request.Read(parameterFile, argc, argv);
}

BatchResult FinishBatchRequest(BatchRequest& request) {
  const char* systemPath = request.Context().info.SystemPath.c_str();
  const bool converting = request.Execute() == BatchRequest::kConvert;
  // A conversion runs for an outside program, with nobody to answer a box even where a
  // display is present.
  std::optional<UnattendedRun> quiet;
  if (converting) quiet.emplace();
  if (const char* refusal = request.Check()) {
    WarningBox(refusal);
    return {BatchOutcome::kRefused, 0};
  }
  if (converting) return Convert(request.Context().info);
  const int mode = BatchRequest::WindowMode(request.Execute());
  if (mode == 0) LoadHyphenationTable(systemPath);
  return {BatchOutcome::kWindow, mode};
}

BatchResult RunBatchRequest(BatchRequest& request, const char* parameterFile, int argc,
                            const char* const* argv) {
  ReadBatchRequest(request, parameterFile, argc, argv);
  return FinishBatchRequest(request);
}
