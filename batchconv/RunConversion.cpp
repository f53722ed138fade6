// The conversion driver.
#include "batchconv/RunConversion.h"

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "batchconv/ConvertRequest.h"
#include "batchconv/IssueNumberFile.h"
#include "batchconv/TransFlagFile.h"
#include "dispatch/ExchangePackage.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/FieldsNotCarried.h"
#include "exchange/FieldsWithoutCell.h"
#include "platform/FolderWorkMarker.h"
#include "render/ImageFormats.h"
#include "shell/ConversionPapers.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/QrnFileDispatch.h"
#include "shell/RunContext.h"
#include "shell/SystemPaperDirectories.h"
#include "shell/UsePaperFault.h"

namespace {

/// The version the converter's system-path key carries.
constexpr char kConverterVersion[] = "7.000";
/// The file whose presence makes the program's directory the system directory.
constexpr char kSystemMarkFile[] = "dtddi.nam";
/// Output formats that the converter writes with its own writers.
constexpr int kIssueNumberFile = 5;
constexpr int kExchangeText = DOC_FILE_WORD;
/// The document-type catalogue read: the shared one of the system directory.
constexpr int kSharedCatalogue = -1;
/// The name of each running text conversion's marker beside trans.ini, before its process id.
constexpr char kTransMarkerPrefix[] = ".trans-run.";

/// The document-number file as the notice of what it leaves out names it.
constexpr char kIssueNumberFileTitle[] = "欄位文字檔";

/// The names of the fields holding text of the document's own.
CarriedFields FieldNamesHoldingText(QELFileData& doc) {
  CarriedFields names;
  for (const LinkTextStream* field : FieldsHoldingText(doc)) names.emplace_back(field->GetName());
  return names;
}

/// Whether the output keeps every field of the document, those the paper has no cell for
/// among them: the document file, the template and the tagged text.
bool HoldsEveryField(int outFormat) {
  return outFormat == DOC_FILE_QEL || outFormat == DOC_FILE_TEMPLATE || outFormat == DOC_FILE_TEXT;
}

// The program's directory when the field map lies there, else the directory the settings
// record for this version, else the one the document program used last.
std::string ConverterSystemPath(const char* programPath) {
  char directory[PathSize];
  char mark[PathSize];
  DepartPathFilename(programPath, directory, nullptr);
  if (JoinPath(directory, kSystemMarkFile, mark) && FileExists(mark)) {
    DepartPathFilename(mark, directory, nullptr);
    return directory;
  }
  char path[PathSize];
  const std::string versionKey = std::string("SystemPath ") + kConverterVersion;
  if (GetSetting("ZVQEL", versionKey.c_str(), path, PathSize) ||
      GetSetting("ZVQEL", "LastSystemPath", path, PathSize))
    return path;
  return {};
}

// Shows what failed and answers false; a failure that posted nothing is reported as `code`
// with the path.
bool Failed(int code, const char* path) {
  if (!HasError()) PostError(code, path);
  static_cast<void>(ShowError());
  return false;
}

// While it lives, the flag file beside the output marks the running text conversion. Other
// conversions may write into the same folder meanwhile: each holds a marker of its own there,
// and the one that finishes last removes the flag, once every output is in place; a
// conversion that died holds none. The flag goes on every way out, so a caller waiting for
// it to go never waits for ever.
class TransFlag {
 public:
  explicit TransFlag(const char* outputPath) : path(outputPath) {}
  ~TransFlag() {
    marker.Leave([this] { RemoveTransFlagFile(path.c_str()); });
  }
  TransFlag(const TransFlag&) = delete;
  TransFlag& operator=(const TransFlag&) = delete;

  [[nodiscard]] bool Create() {
    char directory[PathSize];
    DepartPathFilename(path.c_str(), directory, nullptr);
    ClearError();
    if (marker.Enter(directory, kTransMarkerPrefix,
                     [this] { return CreateTransFlagFile(path.c_str()); }))
      return true;
    return Failed(ERR_CREATE_FILE, path.c_str());
  }

 private:
  std::string path;
  platform::FolderWorkMarker marker;
};

// The request's paper header; false, with the file and why shown, when it cannot be read.
bool ApplyPaper(QELFileData& doc, const ConvertRequest& request) {
  return ApplyUsePaper(doc, request.UsePaper) || Failed(ERR_OPEN_FILE, request.UsePaper.c_str());
}

// The request's type name and initial data, after the import.
bool CompleteDocument(QELFileData& doc, const ConvertRequest& request) {
  if (!request.DocName.empty()) {
    if (!doc.ReplaceText("公文文別", request.DocName.c_str()))
      return Failed(ERR_NO_MEMORY, nullptr);
    doc.PullEmbeddedFields();
  }
  if (!request.IniData.empty() && !doc.ImportText(request.IniData.c_str(), false))
    return Failed(ERR_OPEN_FILE, request.IniData.c_str());
  return true;
}

bool WriteDocument(QELFileData& doc, const ConvertRequest& request) {
  const char* out = request.OutFile.c_str();
  if (request.OutFormat == DOC_FILE_XML && !request.TxtXmlTab.empty()) {
    ClearError();
    CarriedFields carried;
    if (!BuildExchangePackage(doc, out, request.TxtXmlTab.c_str(), {}, &carried))
      return Failed(ERR_WRITE, out);
    static_cast<void>(ShowError());
    ReportFieldsNotCarried(doc, kXmlFileTitle, carried);
    return true;
  }
  // Papers that cannot be found leave the fields unbound: a writer of bound fields would
  // leave them out, so the run stops naming the paper instead. The number file takes its
  // fields by name.
  const bool bound = BindFieldsToPapers(doc, "", "");
  if (bound) PlaceImportedFields(doc, request.InFormat);
  if (!bound && request.OutFormat != kIssueNumberFile &&
      WritesFieldsThroughPapers(doc, request.OutFormat))
    return Failed(ERR_FILE_NOT_FOUND, nullptr);
  // An imported file may fill fields its paper has no cell for: an output that holds every
  // field keeps their text, and the caller learns that no page shows it. Any other output
  // names the fields it leaves out itself.
  if (bound && request.InFormat != DOC_FILE_QEL && HoldsEveryField(request.OutFormat))
    ReportFieldsWithoutCell(doc);
  // A field read from a document file keeps its format and meets its cells only when laid
  // out; the writers of the field texts take the fields that met their cells. The XML
  // exchange file takes each field's words by name, wherever they were laid: a long letter
  // would flow its million words through every page for nothing.
  if (request.OutFormat == DOC_FILE_XML)
    doc.LayoutLayer();
  else
    doc.Layout();
  ClearError();
  const bool written = request.OutFormat == kIssueNumberFile
                           ? WriteIssueNumberFile(out, doc)
                           : ExportDocumentFile(doc, request.OutFormat, out, request.SgmlText,
                                                request.InFile.c_str());
  if (!written) return Failed(ERR_WRITE, out);
  // A writer may leave a warning beside a file it wrote (a code it could not look up).
  static_cast<void>(ShowError());
  // The number file holds every field holding text, and no attachment.
  if (request.OutFormat == kIssueNumberFile)
    ReportFieldsNotCarried(doc, kIssueNumberFileTitle, FieldNamesHoldingText(doc));
  return true;
}

bool ConvertDocument(const ConvertRequest& request, const char* systemPath) {
  QELFileData doc;
  doc.SetSystemPath(systemPath);
  doc.SetPaperPath(SystemPaperDirectories(systemPath).c_str());
  if (!ApplyPaper(doc, request)) return false;
  // The document of the same name, when there is one, receives what is imported.
  if (request.Preloads()) static_cast<void>(doc.Load(request.PreloadDocument().c_str(), false));
  ClearError();
  const bool imported = ImportDocumentFile(doc, systemPath, request.InFormat,
                                           request.InFile.c_str(), false, request.SgmlText);
  if (!imported || HasError()) return Failed(ERR_BAD_FORMAT, request.InFile.c_str());
  doc.SetSystemPath(systemPath);
  // A catalogue that cannot be read leaves the built-in one, which serves the conversion.
  static_cast<void>(DocCatalogue::Load(systemPath, kSharedCatalogue));
  ClearError();
  return ApplyPaper(doc, request) && CompleteDocument(doc, request) && WriteDocument(doc, request);
}

bool ConvertForm(const ConvertRequest& request) {
  QRNFileData form;
  ClearError();
  if (!ImportQrnFile(form, request.InFormat, request.InFile.c_str()))
    return Failed(ERR_OPEN_FILE, request.InFile.c_str());
  form.AfterLoad(form.GetFontTable());
  const char* out = request.OutFile.c_str();
  if (!ExportQrnFile(form, request.OutFormat, out, request.InFile.c_str()))
    return Failed(ERR_WRITE, out);
  static_cast<void>(ShowError());
  return true;
}

// The old output goes as soon as the request is accepted: a caller reads a missing output as
// a failed conversion. A new one replaces nothing but takes its place whole.
bool RemoveOldOutput(const char* path) {
  ClearError();
  if (RemoveFile(path, true)) return true;
  return Failed(ERR_CREATE_FILE, path);
}

}  // namespace

ConversionExit RunConversion(const char* parameterFile, int argc, const char* const* argv,
                             const char* programPath) {
  StaticInfo& info = CurrentRun().info;
  info.SystemPath = ConverterSystemPath(programPath);
  const char* systemPath = info.SystemPath.c_str();

  ConvertRequest request;
  request.Read(parameterFile, argc, argv);
  if (const std::string refusal = request.Check(); !refusal.empty()) {
    WarningBox(refusal.c_str());
    return kRequestRefused;
  }
  LoadImageFormats(systemPath);

  const char* out = request.OutFile.c_str();
  TransFlag flag(out);
  if (!RemoveOldOutput(out)) return kConversionFailed;
  if (request.OutFormat == kExchangeText && !flag.Create()) return kConversionFailed;
  const bool converted = request.InFormat >= DOC_FILE_FORM ? ConvertForm(request)
                                                           : ConvertDocument(request, systemPath);
  return converted ? kConversionDone : kConversionFailed;
}
