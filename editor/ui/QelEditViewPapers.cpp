// The papers the document is laid out on, the paper commands, and the page the view shows.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dispatch/ui/QELInsertPaperSelector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/PaperLabels.h"
#include "docfile/QRNPaper.h"
#include "editor/PageSheets.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/FormPrinterSheet.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportEDI.h"
#include "platform/MessageBox.h"
#include "platform/ui/DialogResourceTable.h"
#include "shell/DocFileType.h"
#include "text/UndoList.h"

namespace {

constexpr char kNoPaper[] = "未定義";
constexpr char kAttention[] = "注意";
constexpr char kTypeField[] = "公文文別";
constexpr char kNatureField[] = "公文性質";
/// The longest type or nature text kept across the paper dialog.
constexpr int kFieldTextSize = 81;

/// A paper name as the dialog shows it: "未定義" stands for none.
void PutPaperName(char* out, const std::string& name) {
  std::snprintf(out, QELPaperSelector::kTitleSize, "%s", name == kNoPaper ? "" : name.c_str());
}

}  // namespace

// --- loading ----------------------------------------------------------------------------

bool QelEditView::LoadPapers(bool quiet, bool rebind) {
  drawingEnabled = false;
  InvalidatePage(0, 0, kWholeView, kWholeView);
  ClearError();
  bool replaced = false;
  if (!document.LoadPapers(this, PaperUserCode(), request.userName.c_str())) {
    // A document that names no paper (a text read without a paper header) misses none: the
    // clerk chooses its papers with nothing reported, as for a new document.
    const char* notice = NamesFirstPaper() ? "無法載入原公文基本用紙，請另選公文用紙" : nullptr;
    if (!RecoverPapers(quiet, notice, false)) return false;
    replaced = true;
  }
  if (!document.LoadPagePapers(this, PaperUserCode(), request.userName.c_str())) {
    if (!RecoverPapers(quiet, "無法載入插頁用紙，請更換或刪除插頁用紙", true)) return false;
    replaced = true;
  }
  if (replaced || rebind) document.RebindPapers();
  // Laid out anew: binding keeps a field's earlier layout, which may have been made before
  // it had frames to flow through.
  document.RelayoutFields();
  GotoPage(currentPage, true);
  MarkEmptyFieldFrames();
  ResumeDrawing();
  return true;
}

const char* QelEditView::PaperUserCode() const { return request.dateText.c_str(); }

bool QelEditView::NamesFirstPaper() {
  std::string first, continuation, last;
  (void)document.GetPaperNames(first, continuation, last);
  return !first.empty() && first != kNoPaper;
}

bool QelEditView::RecoverPapers(bool quiet, const char* notice, bool insertedPapers) {
  if (!quiet && notice != nullptr) {
    ShowError();
    WarningBox(notice);
  }
  ClearError();
  // Without its dialog, or without anybody to answer it, nothing could ever be chosen: the
  // view gives up at once, as a quiet load does, rather than asking for ever.
  const int dialog = insertedPapers ? static_cast<int>(QELInsertPaperSelector::IDD_INSERT_PAPER)
                                    : static_cast<int>(QELPaperSelector::IDD_QEL_PAPER);
  const bool canChoose =
      !request.unattended && platform::DialogResourceTable::Find(dialog) != nullptr;
  for (;;) {
    if (canChoose && (insertedPapers ? ChooseInsertPapers() : ChoosePapers(newDocument)))
      return true;
    if (quiet || !canChoose) {
      (void)GiveUpPapers(true);  // a quiet give-up always closes
      return false;
    }
    const int answer = platform::ShowMessageBox(
        "公文用紙已無法載入，是否結束編輯？", kAttention,
        platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    if (answer == platform::IDOK && GiveUpPapers(false)) return false;
  }
}

bool QelEditView::GiveUpPapers(bool quiet) {
  if (modified || changesInBackup) {
    if (quiet) {
      // Nobody is asked during a quiet load: the edits go to the timed backup.
      if (!SaveTimedBackup()) ShowError();
    } else if (!SaveBeforeGivingUp()) {
      return false;
    }
  }
  modified = false;
  changesInBackup = false;
  ResumeDrawing();
  CloseView();
  return true;
}

bool QelEditView::SaveBeforeGivingUp() {
  char question[512];
  std::snprintf(question, sizeof question, "文卷：%s\n資料修改後尚未存檔，是否要存檔？",
                titleText.c_str());
  const int answer = platform::ShowMessageBox(question, kAttention,
                                              platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
  if (answer == platform::IDCANCEL) return false;
  if (answer != platform::IDYES) return true;
  ClearError();
  // A document with a path is saved as Save saves it; a new one goes to the timed backup,
  // which keeps the edits without choosing a name or a format here.
  if (documentPath.empty()) {
    const bool saved = SaveTimedBackup();
    if (!saved) ShowError();
    return saved;
  }
  // A failed save has shown its error and keeps the view, so the edits are not lost.
  return PerformSave();
}

bool QelEditView::SaveTimedBackup() {
  const std::string path = TimedBackupFile();
  if (path.empty()) {
    PostError(ERR_CREATE_FILE, titleText.c_str());
    return false;
  }
  const std::string name = document.GetName();
  if (documentPath.empty()) document.SetName(titleText.c_str());
  const bool saved = SaveTo(path.c_str());
  document.SetName(name.c_str());
  if (!saved) return false;
  changesInBackup = true;
  modified = false;
  return true;
}

void QelEditView::ResumeDrawing() {
  drawingEnabled = true;
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

// The EDI and OFM readers put a text into the field the papers give it (受文者 or 受文機關,
// 主旨 or 本文) and refuse what the papers have no cell for: read before its papers, a file
// would fill fields that no page shows. The papers come first, as a conversion's USE_PAPER
// does, so that the window reads the file as qeltrans does.
void QelEditView::PreparePapersForImport() {
  if (openFileType != DOC_FILE_EDI && openFileType != DOC_FILE_OFM) return;
  ClearError();
  // A request's paper header gives them, as USE_PAPER does a conversion's.
  if (!paperListPath.empty()) document.LoadTextPaperHeader(paperListPath.c_str());
  if (NamesFirstPaper() && document.LoadPapers(this, PaperUserCode(), request.userName.c_str()))
    return;
  ClearError();
  // Chosen only where somebody answers; otherwise the reading goes on without, and the set-up
  // asks for them or gives up as it does for any document.
  if (request.unattended || platform::DialogResourceTable::Find(
                                static_cast<int>(QELPaperSelector::IDD_QEL_PAPER)) == nullptr)
    return;
  // The dialog writes the type and nature it shows; the file gives its own, or none, as in a
  // conversion: what the dialog wrote is taken back, so that Save writes no field the file
  // did not hold.
  const FieldBefore type = TakeFieldBefore(kTypeField);
  const FieldBefore nature = TakeFieldBefore(kNatureField);
  static_cast<void>(ChoosePapers(false));
  ClearError();
  PutFieldBack(kTypeField, type);
  PutFieldBack(kNatureField, nature);
  ClearError();  // a field that could not be put back keeps the dialog's choice
}

QelEditView::FieldBefore QelEditView::TakeFieldBefore(const char* name) {
  FieldBefore before;
  before.existed = document.FindField(name) != nullptr;
  char text[kFieldTextSize] = {};
  document.GetFixedText(name, text, sizeof text);
  before.text = text;
  return before;
}

// A field the document did not hold goes again, unless a cell of the papers holds it now.
void QelEditView::PutFieldBack(const char* name, const FieldBefore& before) {
  LinkTextStream* field = document.FindField(name);
  if (field == nullptr) return;
  if (before.existed || field->IsBound()) {
    static_cast<void>(document.ReplaceText(name, before.text.c_str()));
    return;
  }
  QELTextStreamList& fields = document.GetMainFields();
  fields.Remove(field);
  delete field;
}

// --- the paper dialogs ------------------------------------------------------------------

bool QelEditView::ChoosePapers(bool isNew) {
  drawingEnabled = false;
  PaperChoice choice = CurrentPaperChoice(isNew);
  bool chosen = false;
  while (!chosen) {
    PasswordChange passwordChange = PasswordChange::Keep;
    char password[QELInfoSelector::kPasswordSize] = {};
    std::int32_t type = choice.type;
    std::int32_t nature = choice.nature;
    if (!RunQELPaperSelector(this, choice.directories, choice.papers[0], choice.papers[1],
                             choice.papers[2], &type, &nature, &choice.attributes,
                             document.HasPassword(), &passwordChange, password, &choice.pageMode,
                             &choice.templateFlag, isNew, choice.ownType.c_str(),
                             choice.ownNature.c_str())) {
      break;
    }
    choice.changePassword = passwordChange != PasswordChange::Keep;
    std::snprintf(choice.newPassword, sizeof choice.newPassword, "%.*s",
                  passwordChange == PasswordChange::Set ? static_cast<int>(sizeof password) : 0,
                  password);
    WipeSecret(password, sizeof password);
    ClearError();
    ApplyPaperChoice(choice, type, nature);
    WipeSecret(choice.newPassword, sizeof choice.newPassword);
    choice.type = type;
    choice.nature = nature;
    chosen = !HasError();
    if (!chosen) {
      ShowError();
      WarningBox("指定的公文用紙無法載入，請另選公文用紙");
    }
  }
  ResumeDrawing();
  return chosen;
}

QelEditView::PaperChoice QelEditView::CurrentPaperChoice(bool isNew) {
  PaperChoice choice;
  std::snprintf(choice.directories, sizeof choice.directories, "%s", document.GetPaperPath());
  std::string names[3];
  choice.templateFlag = document.GetPaperNames(names[0], names[1], names[2]);
  for (int i = 0; i < 3; ++i) PutPaperName(choice.papers[i], names[i]);
  if (isNew) {
    bool newForm = false;
    GetSettingBool("ZVQEL", "NewForm", newForm);
    choice.templateFlag = newForm;
  }
  QELFileData::CatalogueValue type = document.GetDocTypeValue();
  QELFileData::CatalogueValue nature = document.GetNatureValue();
  choice.type = type.index;
  choice.nature = nature.index;
  choice.ownType = std::move(type.text);
  choice.ownNature = std::move(nature.text);
  choice.attributes = document.GetAttributes();
  choice.pageMode = document.GetMainPapers().GetMode();
  return choice;
}

void QelEditView::ApplyPaperChoice(const PaperChoice& choice, int type, int nature) {
  GetUndoList().ClearAll();
  (void)SetSettingBool("ZVQEL", "NewForm", choice.templateFlag);
  document.GetMainPapers().SetMode(choice.pageMode == QELPaperList::kOddEven
                                       ? QELPaperList::kOddEven
                                       : QELPaperList::kFirstContinuationLast);
  document.SetPaperPath(choice.directories);
  request.paperDirectories = document.GetPaperPath();
  // A type or nature field that names no catalogue entry comes to the dialog as it is (-1):
  // only a type the dialog changed is written, and never one that nobody chose, so that an
  // imported letter keeps its fields as they came.
  const bool typeChanged = type != choice.type;
  if (typeChanged && type >= 0 && !document.SetDocType(type)) PostError(ERR_NO_MEMORY);
  if ((!request.sourcePath.empty() || typeChanged || nature != choice.nature) && nature >= 0 &&
      !document.SetNature(nature)) {
    PostError(ERR_NO_MEMORY);
  }
  document.SetAttributes(choice.attributes);
  if (choice.changePassword &&
      !document.SetPassword(choice.newPassword[0] != '\0' ? choice.newPassword : nullptr)) {
    PostError(ERR_NO_MEMORY);
  }
  modified = true;
  if (choice.templateFlag) {
    document.ReleaseEmbeddedTemplate();
  } else {
    document.AssignPapers(false, "", "", "");
  }
  document.AssignPapers(choice.templateFlag, choice.papers[0], choice.papers[1], choice.papers[2]);
  if (!HasError()) (void)document.ReloadPapers(this, PaperUserCode(), request.userName.c_str());
}

bool QelEditView::ChooseInsertPapers() {
  drawingEnabled = false;
  QELPaperList& papers = document.GetMainPapers();
  StringList labels;
  std::string label;
  for (bool more = papers.FirstPageLabel(label); more; more = papers.NextPageLabel(label)) {
    if (!labels.Add(label.c_str())) break;
  }
  bool chosen = false;
  while (!chosen && !HasError() &&
         RunQELInsertPaperSelector(this, document.GetPaperPath(), labels)) {
    modified = true;
    document.ClearPagePapers();
    for (std::int32_t i = 0; i < labels.GetCount() && !HasError(); ++i) {
      const InsertedPaper paper = ReadInsertedPaperLabel(labels.GetAt(i));
      (void)document.AddPagePaper(paper.page, paper.name.c_str());
    }
    // A page the paper list refuses is said, and the dialog comes again to mend the list:
    // answering with the error left pending would end a recovery loop without a dialog.
    if (ShowError()) continue;
    chosen =
        document.ReloadPagePapers(this, PaperUserCode(), request.userName.c_str()) && !HasError();
    if (!chosen) {
      ShowError();
      WarningBox("指定的插頁公文用紙無法載入，請另選或刪除");
    }
  }
  ResumeDrawing();
  return chosen;
}

// --- pages ------------------------------------------------------------------------------

int QelEditView::GetPageCountShown() {
  pagesShown = PagesShown(document.CountPages(), document.GetGraphicLayer().GetLastPage(),
                          document.IsBackgroundEdit());
  return pagesShown;
}

DocData* QelEditView::GetPageContent() { return document.GetPageGraphics(currentPage); }

FontData* QelEditView::GetContentFonts() const { return document.GetFontData(); }

void QelEditView::GotoPage(int page, bool recount) {
  if (recount) {
    GetPageCountShown();
    currentPage = ClampPage(page, pagesShown, document.GetPapers().PageCountHint());
  } else {
    currentPage = page < 1 ? 1 : page;
  }
  if (settings.tempSaveImage) document.ReleasePageImages(currentPage, true);
  currentSheet =
      SheetOfPage(currentPage, [this](int pages) { return document.CountSheets(pages); });
  const bool asPrinted = IsPreviewAsPrinted();
  if (QRNPaper* paper = PaperToDraw(currentPage, asPrinted)) {
    int code, width, height, orientation;
    paper->GetPaperSize(code, width, height, orientation);
    if (asPrinted) {
      // The sheet the printer takes, code -1.
      PrinterSheetOfForm(*paper, width, height, orientation);
      code = -1;
    }
    SetPaper(code, width, height, orientation);
  }
  InvalidatePage(0, 0, kWholeView, kWholeView);
  ShowPageNumber();
}

void QelEditView::ShowPageNumber() {
  pageCountLastShown = pagesShown;
  const int sheets = pagesShown > 0 ? document.CountSheets(pagesShown) : 0;
  ShowStatus(kPagePane, PageStatusText(currentSheet, sheets, pagesShown).c_str());
}

void QelEditView::RefreshPageNumber() {
  if (GetPageCountShown() != pageCountLastShown) ShowPageNumber();
}

// --- the paper commands -----------------------------------------------------------------

void QelEditView::CmChangePapers(int commandId) {
  if (openMode != kModeNormal) return;
  EndTextEditing();
  if (commandId == kChangePapers) document.SetForceTemplateFields();
  const bool chosen = ChoosePapers(false);
  // The forced take-over is this command's: a cancelled dialog, or papers without a
  // template to merge, must not leave it to a later merge.
  if (commandId == kChangePapers && !chosen) document.ResetForceTemplateFields();
  const bool running = LoadPapers(false, true);
  if (commandId == kChangePapers) document.ResetForceTemplateFields();
  if (!running) return;
  document.Layout();
  GotoPage(currentPage, true);
}

void QelEditView::CmChangePapersPlain() {
  if (openMode != kModeNormal) return;
  EndTextEditing();
  // Cancel changes nothing: the rebuild below is the chosen papers' consequence.
  if (!ChoosePapers(false)) return;
  if (!LoadPapers(false, false)) return;
  if (RebuildFieldTexts()) GotoPage(currentPage, true);
}

void QelEditView::CmInsertPages() {
  if (openMode != kModeNormal) return;
  EndTextEditing();
  (void)ChooseInsertPapers();
  if (LoadPapers(false, true)) GotoPage(currentPage, true);
}

void QelEditView::CmEditPaper() {
  if (openMode != kModeNormal) return;
  if (document.HasTemplate()) {
    char name[PathSize] = {};
    char directory[PathSize] = {};
    char path[PathSize] = {};
    const char* title = document.GetTemplateName();
    if (!FindDocumentByTitle(document.GetPaperPath(), "*.nod", title, name, directory) ||
        name[0] == '\0' || !JoinPath(directory, name, path)) {
      WarningBox("找不到本文卷所使用的新公文樣版");
      return;
    }
    EditorHost::Current().OpenDocumentWindow(DOC_FILE_TEMPLATE, path, title, DOC_FILE_TEMPLATE,
                                             path);
    return;
  }
  QRNPaper* paper = document.GetPaperOfPage(currentPage);
  if (paper == nullptr || paper->IsLocked() || *paper->GetPath() == '\0') return;
  EditorHost::Current().OpenTableWindow(DOC_FILE_FORM, paper->GetPath(), paper->GetName(),
                                        DOC_FILE_FORM, paper->GetPath());
}

// --- 1129: the field texts again, in the default format -----------------------------------

bool QelEditView::RebuildFieldTexts() {
  std::string names[3];
  const bool useTemplate = document.GetPaperNames(names[0], names[1], names[2]);
  char unique[UniqueNameSize] = {};
  ClearError();
  if (!MakeUniqueName(unique)) {
    PostError(ERR_CREATE_FILE, TempDirectoryInUse().c_str());
    ShowError();
    return false;
  }
  // The reserved file itself takes the text: a private name nobody else can have.
  const std::string path = JoinedPath(TempDirectoryInUse(), std::string(unique) + ".tmp");
  if (!WriteFieldTexts(path.c_str())) {
    if (!HasError()) PostError(ERR_WRITE, path.c_str());
    ShowError();
    (void)RemoveFile(path.c_str(), true);
    return false;
  }
  ApplyDefaultFormat();
  QELFileData::PrintSettings print = document.GetPrintSettings();
  print.pageNumberStyle = 1;
  print.fileNameMarkStyle = 0;
  document.SetPrintSettings(print);
  printSettings.pageNumberStyle = 1;
  printSettings.fileNameMarkStyle = 0;
  // The reader empties each field it reads before filling it: every text comes back once,
  // in new words of the field's default format, and fields the text does not name stay.
  const bool read =
      EditorHost::Current().ImportDocumentFile(document, DOC_FILE_TEXT, path.c_str(), {}, false);
  (void)RemoveFile(path.c_str(), true);
  document.AssignPapers(useTemplate, names[0].c_str(), names[1].c_str(), names[2].c_str());
  modified = true;
  if (!read || HasError()) ShowError();
  return LoadPapers(false, true);
}

bool QelEditView::WriteFieldTexts(const char* path) {
  document.PullEmbeddedFields();
  // Only the fields: the attachments stay in the document and must not come back twice.
  return ReplaceFileContents(path, [this](BaseFileIO& stream) {
    return document.GetMainFields().WriteTaggedFields(stream, false, false);
  });
}
