// Import, HTML export, printer and document-information commands of the document view.
#include <iterator>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PlatformFileDialogs.h"
#include "dialogs/ui/QELInfoSelector.h"
#include "dialogs/ui/QELPrinterSetting.h"
#include "docfile/ExchangeFieldsOnCells.h"
#include "editor/UnplacedFields.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportEDI.h"
#include "exchange/ExportHTML.h"
#include "input/InputAidSettings.h"
#include "platform/MessageBox.h"

namespace {

/// The formats a file is read into the open document from: the list text of the system's
/// own dialog, the filter text of the desktop's, and the file type.
struct ImportFormat {
  const char* listText;
  const char* filterText;
  // The number handed to ImportDocumentFile and NoteImportedFields. It is independent of the row's
  // place in the table: row 3 carries type 2.
  int type;
};

// The chooser's row number indexes this table directly. Both the selector's list and the desktop
// filter are built from it in this order, so a row may be added or moved here without touching the
// dialogs.
constexpr ImportFormat kImportFormats[] = {
    {"Zavon公文文字檔 (*.txt)", "Zavon公文文字檔 (*.txt)|*.txt", 1},
    {"一般文字檔 (*.txt)", "一般文字檔 (*.txt)|*.txt", 5},
    {"PerrowNotes文字檔 (*.txt)", "PerrowNotes文字檔 (*.txt)|*.txt", 6},
    {"行政院研考會交換檔 (*.edi)", "行政研考交換檔 (*.edi)|*.edi", 2},
    {"TCA公文管理公開交換檔 (*.ofm)", "TCA公文管理公開交換檔 (*.ofm)|*.ofm", 3},
    {"ZavonSGML交換檔 (*.di)", "ZavonSGML交換檔 (*.di)|*.di", 4},
    {"凌群SGML交換檔 (*.di)", "凌群SGML交換檔 (*.di)|*.di", 7},
    {"TolvarSGML交換檔 (*.di)", "TolvarSGML交換檔 (*.di)|*.di", 8},
    {"ZavonDOS版公文文案卷 (*.ofd)", "ZavonDOS版公文文案卷 (*.ofd)|*.ofd", 9},
    {"研考會XML交換檔 (*.di)", "研考XML交換檔 (*.di)|*.di", 12},
};
constexpr int kImportFormatCount = static_cast<int>(std::size(kImportFormats));

constexpr char kHtmlList[] = "HTML (*.htm)";
constexpr char kHtmlFilter[] = "HTML (*.htm,*.html)|*.htm;*.html";
constexpr char kHtmlQuestion[] =
    "由於HTML的限制，轉存HTML格式時可能會遺漏原有版面的部分資訊，建議您按「否」退出，先儲存為"
    "Zavon表格檔格式。已存過Zavon表格檔格式，要繼續儲存？";

// Joins the rows' filter texts with '|' between them and none at either end, since an extra bar
// would shift the pairing of label and pattern. Two rows give "label|*.txt|label|*.edi".
std::string ImportFilter() {
  std::string filter;
  for (const ImportFormat& format : kImportFormats) {
    if (!filter.empty()) filter += '|';
    filter += format.filterText;
  }
  return filter;
}

}  // namespace

void QelEditView::FindFileCommands() {
  Responses.AddCommand(kReadExchangeFile, [this] { CmReadExchangeFile(); });
  Responses.AddCommand(kSavePageHtml, [this] { CmSavePageHtml(); });
  Responses.AddCommand(kSaveHtml, [this] { CmSaveHtml(); });
  Responses.AddCommand(kPrinterSetup, [this] { CmPrinterSetup(); });
  Responses.AddCommand(kPrint, [this] { CmPrint(); });
}

// --- 1114 ----------------------------------------------------------------------------------

void QelEditView::CmReadExchangeFile() {
  if (openMode != kModeNormal) return;
  // Editing at the caret ends before the import changes the text under it.
  EndTextEditing();
  char directory[PathSize] = {};
  // The directory of the last import comes first; the document's own start directory serves only
  // when no such setting can be read.
  if (!GetSetting("ZVQEL", "TransDirectory", directory, sizeof directory))
    StrCopyBounded(StartDirectory().c_str(), directory, PathSize);
  StringList list;
  // Running out of memory here stops the command before anything in the document has changed.
  for (const ImportFormat& format : kImportFormats) {
    if (!list.Add(format.listText)) {
      WarningBox(ErrorMessage(ERR_NO_MEMORY));
      return;
    }
  }
  char name[PathSize] = {};
  char title[PathSize] = {};
  int row = 0;
  const bool chosen =
      GetOpenSaveFlag()
          ? SelectFileToOpen(this, name, title, directory, ImportFilter().c_str(), 0, &row)
          : SelectDocumentFile(this, name, title, directory, list, 0, &row, false);
  // The row becomes an array index below, so one outside the table is treated like a cancelled
  // dialog. It starts at 0, which makes the first format the choice if a dialog leaves it alone.
  if (!chosen || row < 0 || row >= kImportFormatCount) return;
  // Remembered only once a file was chosen; a setting that can't be stored does not stop the
  // import.
  static_cast<void>(SetSetting("ZVQEL", "TransDirectory", directory));
  // Recorded before the import touches the document, so that undo has the state from before it.
  RecordUndo(kReadExchangeFile);
  EdiImportOptions edi;
  edi.convertSymbolNumbers = request.exchangeConversion;
  edi.digitsToChinese = settings.transQelNoNumber;
  edi.footnoteConvention = document.GetFootnoteType();
  const std::string path = JoinedPath(directory, name);
  // Taken before the import: afterwards, fields it filled could not be told from those that
  // already held text.
  const std::vector<std::string> filledBefore = FilledFieldNames(document);
  // Drops any earlier error, so that ShowError reports one from this import.
  ClearError();
  if (!EditorHost::Current().ImportDocumentFile(document, kImportFormats[row].type, path.c_str(),
                                                edi, request.exchangeConversion)) {
    ShowError();
  }
  NoteImportedFields(kImportFormats[row].type, filledBefore);
  // What was read before a failure stays in the document.
  document.SetSerial11Flag(settings.serial11Flag ? 1 : 0);
  // Set after a failed import too, because part of the file may already be in the document.
  modified = true;
  // Without papers, neither the placing of the exchange fields nor the warning about unplaced ones
  // is reached; the imported data and the modified mark remain.
  if (!LoadPapers(false, true)) return;
  static_cast<void>(PutExchangeFieldsOnCells(document));
  WarnUnplacedImport();
}

// --- 1116 and 1117 -------------------------------------------------------------------------

void QelEditView::CmSavePageHtml() { SaveHtml(true); }

void QelEditView::CmSaveHtml() { SaveHtml(false); }

// Does the work of both HTML commands, which differ only in exporting the current page or the
// whole document. The questions come first and the clean-up of the document after them, so backing
// out of a dialog costs no cells.
void QelEditView::SaveHtml(bool currentPageOnly) {
  if (openMode != kModeNormal) return;
  // Background editing and a pending graph are settled before the first question, so this much has
  // happened even if the user then answers No.
  if (document.IsBackgroundEdit()) LeaveBackgroundEdit();
  CommitPendingGraph();
  if (platform::ShowMessageBox(kHtmlQuestion, "注意",
                               platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION) !=
      platform::IDYES) {
    return;
  }
  std::string path, title, askedPath;
  // MayReplace runs only after a file was chosen. It gets both the final path and the path as the
  // save dialog returned it, which is empty when the other selector was used.
  if (!ChooseHtmlFile(path, title, askedPath) || !MayReplace(path, askedPath)) return;
  // From here on the export is confirmed, so the open edit may be closed and empty cells removed
  // from the document itself.
  if (Caret().text != nullptr) CmEndTextEditing();
  DeleteEmptyCells();
  ClearError();
  const bool written =
      currentPageOnly ? ExportDocumentPageToHTML(path.c_str(), title.c_str(), currentPage, document)
                      : ExportDocumentToHTML(path.c_str(), title.c_str(), document);
  if (!written) {
    // A failed export ends here, without the report on fields left out of the pages.
    ShowError();
    return;
  }
  // The pages show the fields of their cells: what else the document holds is named.
  ReportFieldsNotCarried(document, kHtmlFileTitle, FieldsOnPages(document));
}

// The HTML commands turn the file-dialog setting around: set, the system's own selector;
// clear, the desktop's save dialog.
bool QelEditView::ChooseHtmlFile(std::string& path, std::string& title, std::string& askedPath) {
  char directory[PathSize] = {};
  StrCopyBounded(StartDirectory().c_str(), directory, PathSize);
  char name[PathSize] = {};
  char chosenTitle[PathSize] = {};
  if (GetOpenSaveFlag()) {
    StringList list;
    if (!list.Add(kHtmlList)) {
      WarningBox(ErrorMessage(ERR_NO_MEMORY));
      return false;
    }
    // The list has a single format, so no row is asked back.
    if (!SelectDocumentFile(this, name, chosenTitle, directory, list, 0, nullptr, false))
      return false;
    // The extension is settled after the dialog has closed and before the path is joined, so the
    // final name can differ from the one picked.
    FilenameAppendix(name, "htm");
    askedPath.clear();
  } else if (!SelectFileToSave(this, name, chosenTitle, directory, kHtmlFilter, 0, nullptr)) {
    return false;
  } else {
    // Built from the same directory and name as the final path, so in this branch the two are
    // equal.
    askedPath = JoinedPath(directory, name);
  }
  path = JoinedPath(directory, name);
  // The file name serves as the title of the exported HTML; the title filled in by the dialogs is
  // not used.
  title = name;
  return !path.empty();
}

// Gives the folder of the open document, or the first of the configured document directories while
// the document has no path yet. The import uses it as a fallback, the HTML export as its starting
// point.
std::string QelEditView::StartDirectory() const {
  char directory[PathSize] = {};
  if (documentPath.empty()) {
    FirstDirectory(request.documentDirectories.c_str(), directory);
  } else {
    DepartPathFilename(documentPath.c_str(), directory, nullptr);
  }
  return directory;
}

// --- 1130, 1131 and the document information -------------------------------------------------

void QelEditView::CmPrinterSetup() {
  if (openMode != kModeNormal && openMode != kModeReadOnly) return;
  if (RunQELPrinterSetting(this, document.GetPapers())) modified = true;
}

void QelEditView::CmPrint() {
  // A shown preview allows printing in modes that would otherwise refuse it.
  if (openMode != kModeNormal && openMode != kModeReadOnly && !runState.previewShown) return;
  // While a print run is active, text editing is left as it is.
  if (!runState.active) EndTextEditing();
  PrintAndDispatch(0);
}

void QelEditView::CmDocumentInfo() {
  // A kind or nature the catalogue lacks shows as the document holds it and is kept: only
  // one the clerk picks from the list is written.
  const QELFileData::CatalogueValue oldType = document.GetDocTypeValue();
  const QELFileData::CatalogueValue oldNature = document.GetNatureValue();
  // The dialog works on copies. The old values stay untouched for the comparison below, which
  // tells a real pick from an entry that was merely shown.
  std::int32_t type = oldType.index;
  std::int32_t nature = oldNature.index;
  std::int32_t attributes = document.GetAttributes();
  PasswordChange change = PasswordChange::Keep;
  char password[QELInfoSelector::kPasswordSize] = {};
  if (!RunQELInfoSelector(this, &type, &nature, &attributes, document.HasPassword(), &change,
                          password, oldType.text.c_str(), oldNature.text.c_str())) {
    return;
  }
  document.SetAttributes(attributes);
  // One flag runs through the password, type and nature: the first failure skips the writes after
  // it and leads to a single message. Attributes are already set by then and stay.
  bool stored = true;
  if (change == PasswordChange::Remove) stored = document.SetPassword(nullptr);
  if (change == PasswordChange::Set) stored = document.SetPassword(password);
  WipeSecret(password, sizeof password);
  if (stored && type != oldType.index) stored = document.SetDocType(type);
  if (stored && nature != oldNature.index) stored = document.SetNature(nature);
  if (!stored) WarningBox(ErrorMessage(ERR_NO_MEMORY));
  // Done after a failed store as well, since some of the values may have been written.
  document.Layout();
  RefreshPageNumber();
  modified = true;
  Invalidate(false);
}
