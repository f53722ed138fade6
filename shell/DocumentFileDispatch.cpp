// The document half of the dispatch by file type.
#include "shell/DocumentFileDispatch.h"

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/StringExtras.h"
#include "docfile/FieldsWritten.h"
#include "docfile/QELFileData.h"
#include "exchange/DosDocument.h"
#include "exchange/ExportOFM.h"
#include "exchange/ExportXML.h"
#include "exchange/FieldsNotCarried.h"
#include "exchange/ImportXML.h"
#include "exchange/SgmlDocument.h"
#include "exchange/TaggedTextExchange.h"
#include "platform/FileSystem.h"
#include "shell/ConvertWordDocument.h"
#include "shell/QrnFileDispatch.h"
#include "shell/RunContext.h"

namespace {

bool RefuseType() {
  PostErrorText(kBadFileTypeText);
  return false;
}

// A reader or writer that gives false without saying why would leave a caller that checks
// only the error slot with an empty or unwritten document it takes for a success.
bool Checked(bool done, int code, const char* path) {
  if (!done && !HasError()) PostError(code, path);
  return done;
}

// While it lives, the document's next template merge replaces the document type and nature
// fields with the template's; the mark is gone on every way out, so that it never reaches
// a later load of the document.
class ForcedTemplateFields {
 public:
  explicit ForcedTemplateFields(QELFileData& document) : doc(document) {
    doc.SetForceTemplateFields();
  }
  ~ForcedTemplateFields() { doc.ResetForceTemplateFields(); }
  ForcedTemplateFields(const ForcedTemplateFields&) = delete;
  ForcedTemplateFields& operator=(const ForcedTemplateFields&) = delete;

 private:
  QELFileData& doc;
};

// The converter writes its text into a temporary file of its own: a text file beside the
// word-processor document may be the user's, and is left alone.
bool ImportWordDocument(QELFileData& doc, const char* converterDirectory, const char* path) {
  std::string text;
  const std::string directory = TempDirectoryInUse();
  if (!platform::CreateUniqueFile(directory, "word", ".txt", text)) {
    PostError(ERR_CREATE_FILE, directory.c_str());
    return false;
  }
  const bool read = ConvertWordDocument(converterDirectory, path, text.c_str()) &&
                    doc.ImportText(text.c_str(), true);
  if (read) doc.SetKind(1);
  static_cast<void>(platform::DeleteFile(text));
  return read;
}

bool ImportByType(QELFileData& doc, const char* converterDirectory, int type, const char* path,
                  bool ignorePaperHeader, bool sgmlText, const EdiImportOptions& edi) {
  switch (type) {
    case DOC_FILE_QEL:
      return doc.Load(path, false);
    case DOC_FILE_TEXT:
    case DOC_FILE_FIELD_TEXT:
      return doc.ImportText(path, ignorePaperHeader);
    case DOC_FILE_EDI:
      return ImportEDI(doc, path, edi);
    case DOC_FILE_OFM:
      return ImportOFM(doc, path);
    case DOC_FILE_SGML:
      return ImportSGML(doc, path);
    case DOC_FILE_PLAIN_TEXT:
      return doc.ImportTextFields(path);
    case DOC_FILE_OTHER_SGML:
      return ImportOtherVendorSGML(doc, path);
    case DOC_FILE_TAGGED_SGML:
      return ImportTaggedText(doc, path, sgmlText);
    case DOC_FILE_DOS:
      return ImportDOSDocument(doc, path);
    case DOC_FILE_XML:
      return ImportXML(doc, path, CurrentRun().SplitXmlContactText);
    case DOC_FILE_TEMPLATE:
      doc.SetSkipTail();
      return doc.Load(path, false);
    case DOC_FILE_WORD:
      return ImportWordDocument(doc, converterDirectory, path);
    default:
      return RefuseType();
  }
}

// The exchange form carries the document types the catalogue gives an XML kind below 10;
// a type without one (a negative kind) has no form either.
bool ExportXml(QELFileData& doc, const char* path, CarriedFields& carried) {
  const int kind = doc.GetXmlKind();
  if (kind < 0 || kind >= 10) {
    PostErrorText(kNoXmlKindText);
    return false;
  }
  if (doc.HasMultiLineLayout()) {
    PostErrorText(kMultiLineXmlText);
    return false;
  }
  return ExportXML(doc, path, true, true, nullptr, &carried);
}

/// The fields a text export wrote, as the notice counts them.
void TakeWritten(const FieldsWritten& written, ExportReport& report) {
  report.carried = written.whole;
  report.carried.insert(report.carried.end(), written.firstLine.begin(), written.firstLine.end());
  report.firstLineOnly = written.firstLine;
}

/// The writers of the file types: true when the file was written, `report` then holding what
/// it carries; `title` names the file in the notice, null for a file that holds the whole
/// document (or none of its text, as the frame list).
bool WriteByType(QELFileData& doc, int type, const char* path, bool sgmlText, const char* name,
                 ExportReport& report, const char*& title) {
  title = nullptr;
  FieldsWritten written;
  bool done = false;
  switch (type) {
    case DOC_FILE_QEL:
    case DOC_FILE_TEMPLATE:
      return doc.Save(path, type == DOC_FILE_TEMPLATE, false, false, true);
    case DOC_FILE_TEXT:
      return doc.ExportText(path, true, true, true);
    case DOC_FILE_EDI:
      title = kEdiFileTitle;
      return ExportEDI(doc, path, nullptr, 0, true, true, EdiReceivers::kRequired, &report);
    case DOC_FILE_OFM:
      title = kOfmFileTitle;
      return ExportOFM(doc, path, &report);
    case DOC_FILE_SGML:
      title = kSgmlFileTitle;
      return ExportSGML(doc, path, &report.carried);
    case DOC_FILE_PLAIN_TEXT:
      title = kPlainTextFileTitle;
      done = doc.ExportPlainText(path, &written);
      break;
    case DOC_FILE_FIELD_TEXT:
      title = kFieldTextFileTitle;
      done = doc.ExportTextFields(path, &written);
      break;
    case DOC_FILE_OTHER_SGML:
      return ExportOtherVendorSGML(doc, path);
    case DOC_FILE_TAGGED_SGML:
      title = kTaggedSgmlFileTitle;
      return ExportTaggedText(doc, path, sgmlText, &report.carried);
    case DOC_FILE_XML:
      title = kXmlFileTitle;
      return ExportXml(doc, path, report.carried);
    case DOC_FILE_WORD:
      title = kExchangeTextFileTitle;
      done = doc.ExportTcaText(path, &written);
      break;
    case DOC_FILE_FRAME_LIST:
      return doc.WriteFrameListFile(path, OrEmpty(name));
    default:
      return RefuseType();
  }
  if (done) TakeWritten(written, report);
  return done;
}

}  // namespace

bool ImportDocumentFile(QELFileData& doc, const char* converterDirectory, int type,
                        const char* path, bool ignorePaperHeader, bool sgmlText,
                        const EdiImportOptions& edi) {
  const ForcedTemplateFields mark(doc);
  return Checked(
      ImportByType(doc, converterDirectory, type, path, ignorePaperHeader, sgmlText, edi),
      ERR_BAD_FORMAT, path);
}

bool ExportDocumentFile(QELFileData& doc, int type, const char* path, bool sgmlText,
                        const char* name) {
  ExportReport report;
  const char* title = nullptr;
  const bool written = WriteByType(doc, type, path, sgmlText, name, report, title);
  // What the file has no place for, or holds otherwise, is said once it is written.
  if (written && title != nullptr) ReportExport(doc, title, report);
  return Checked(written, ERR_WRITE, path);
}

bool WritesBackWhole(int type, const char* path) {
  switch (type) {
    case DOC_FILE_QEL:
    case DOC_FILE_TEMPLATE:
    case DOC_FILE_EDI:
    case DOC_FILE_OFM:
    case DOC_FILE_SGML:
    case DOC_FILE_TAGGED_SGML:
    case DOC_FILE_XML:
      return true;
    case DOC_FILE_TEXT:
      return QELFileData::IsTaggedTextFile(OrEmpty(path));
    default:
      return false;
  }
}
