// The set-up that finishes a new or loaded document, the special new-document kinds, the
// type of an XML exchange file and the outside caller's signature images.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "content/TableFrame.h"
#include "dispatch/ui/ElectricTransManager.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeFieldsOnCells.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/StampFields.h"
#include "docfile/TextFrameList.h"
#include "editor/DefaultFieldTexts.h"
#include "editor/SignImageRequest.h"
#include "editor/UnplacedFields.h"
#include "editor/XmlDocumentKind.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/QelEditView.h"
#include "platform/FileSystem.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ImageList.h"
#include "shell/DocFileType.h"
#include "text/BaseWord.h"
#include "text/FrameNameData.h"
#include "text/FrameText.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/MachineryDataManager.h"

namespace {

constexpr int kPathSize = 256;
constexpr const char* kDocTypeField = "公文文別";
// The issuing agency, and the most of it the exchange dialog is handed.
constexpr const char* kAgencyField = "發文機關";
constexpr int kAgencyFieldBytes = 128;
constexpr const char* kLetter = "函";
constexpr const char* kUndefinedPaper = "未定義";
/// Hundredths of a second: the view's own tick and a minute of the timed backup.
constexpr int kViewTimerInterval = 1000;
constexpr int kTimerMinute = 6000;

/// A special new-document kind: the template (by title, or by file name in the first paper
/// directory) and the document type it writes, or null to keep the template's.
struct DocumentKind {
  const char* templateName;
  bool byFileName;
  const char* docType;
};

constexpr DocumentKind kKinds[] = {
    {"立委質詢院答復文", false, "立委質詢院答復文"},
    {"立委質詢部答復文", false, "立委質詢部答復文"},
    {"立委質詢關係文書", false, "立委質詢關係文書"},
    {"內定獎懲令稿", false, nullptr},
    {"內定獎懲建議稿", false, nullptr},
    {"內定派令稿", false, nullptr},
    {"內定派免建議稿", false, nullptr},
    {"立委代擬代判函稿", false, "函稿(代擬院函)"},
    {"院函附件稿", false, "函稿(代擬院函附件)"},
    {"立委施政質詢答復稿.nod", true, "函稿(立委施政答復稿)"},
    {"立委專案質詢答復稿.nod", true, "函稿(立委專案答復稿)"},
    {"立法院施政總質詢模擬題庫答復稿.nod", true, "函稿(立法院施政總質詢模擬題庫答復稿)"},
};

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// --- the special new-document kinds and XML exchange files, run by the constructor ---

bool QelEditView::SetupDocumentKind(int kind) {
  if (kind < 1 || kind > static_cast<int>(std::size(kKinds))) return true;
  const DocumentKind& entry = kKinds[kind - 1];
  if (entry.byFileName) {
    (void)document.AssignPapersAt(true, entry.templateName, "", "");
  } else {
    document.AssignPapers(true, entry.templateName, "", "");
  }
  if (entry.docType != nullptr) (void)document.SetFieldText(kDocTypeField, entry.docType);
  ClearError();  // a template not found leaves the paper choice to the set-up
  return kind < 4 || kind > 7 || EditPersonnelRecords(kind);
}

bool QelEditView::EditPersonnelRecords(int kind) {
  const char* system = request.systemDirectory.c_str();
  // The dialog starts from an empty list; a cancelled one leaves it empty again.
  const auto edit = [](auto& list, auto&& dialog) {
    list.DeleteAll();
    const bool chosen = dialog(list);
    if (!chosen) list.DeleteAll();
    return chosen;
  };
  const bool orders = kind == 4 || kind == 6;
  if (kind == 4 || kind == 5) {
    const bool chosen = edit(document.GetEncDataList(), [&](EncDataList& list) {
      return orders ? EditCommendationOrderData(this, system, list)
                    : EditCommendationProposalData(this, system, list);
    });
    if (chosen) document.SetHasEncData(orders);
    return chosen;
  }
  const bool chosen = edit(document.GetMachineryDataList(), [&](MachineryDataList& list) {
    return orders ? EditAppointmentOrderData(this, system, list)
                  : EditAppointmentProposalData(this, system, list);
  });
  if (chosen) document.SetHasMachineryData(orders);
  return chosen;
}

void QelEditView::SetupXmlDocumentKind(const char* path) {
  XmlDocumentKind kind;
  if (!ReadXmlDocumentKind(path, kind)) {
    PostError(ERR_BAD_FORMAT, path);  // the import that follows reports it
    return;
  }
  const bool firstXmlKind = DocCatalogue::FindXmlKind(kind.root.c_str()) == 1;
  const std::string docType = firstXmlKind && kind.root == kLetter ? kind.letterKind : kind.root;
  (void)document.SetFieldText(kDocTypeField, docType.c_str());
  std::string first, continuation, last;
  (void)document.GetPaperNames(first, continuation, last);
  for (std::string* name : {&first, &continuation, &last}) {
    if (*name == kUndefinedPaper) name->clear();
  }
  const std::string templateName = document.GetTemplateName();
  if (templateName.empty() && first.empty()) {
    CataloguePapers(DocCatalogue::FindType(docType.c_str()), first, continuation, last);
  }
  if (!first.empty() || !templateName.empty()) {
    const bool useTemplate = document.HasTemplate();
    document.AssignPapers(useTemplate, useTemplate ? templateName.c_str() : first.c_str(),
                          continuation.c_str(), last.c_str());
    ClearError();
    newDocument = false;
  } else {
    CmChangePapers(0);
  }
}

void QelEditView::CataloguePapers(int type, std::string& first, std::string& continuation,
                                  std::string& last) {
  // The catalogue writes "未定義" for a paper it does not name.
  const auto name = [](const char* text) {
    return std::strcmp(text, kUndefinedPaper) == 0 ? std::string() : std::string(text);
  };
  first = name(DocCatalogue::GetFirstPaper(type));
  continuation = name(DocCatalogue::GetContinuationPaper(type));
  last = name(DocCatalogue::GetLastPaper(type));
}

// --- the set-up ---

void QelEditView::SetupNewDocument() {
  if (!opened) return;
  ReplaceDraftType();
  if (!LoadPapers(newDocument, false)) return;
  if (openFileType != DOC_FILE_QEL && openFileType != DOC_FILE_TEMPLATE)
    static_cast<void>(PutExchangeFieldsOnCells(document));
  WarnUnplacedImport();
  if (newDocument) FillNewDocumentFields();
  if (openFileType != 0 && settings.autoAdjustBracket) document.Layout();
  setupDone = true;
  StartTimers();
  document.RebindPapers();
  FillAgencyAndToday();
  if (newDocument) document.Layout();
  if (!document.HasTemplate() && (newDocument || openFileType != 0)) FillPresetTexts();
  RefreshLayout();
  FinishByOpenMode();
}

// The texts read by field name fill whatever fields they name, whether or not a paper of the
// document has a cell for them; the exchange files' readers say so themselves.
void QelEditView::NoteImportedFields(int type, const std::vector<std::string>& filledBefore) {
  if (type != DOC_FILE_PLAIN_TEXT && type != DOC_FILE_TEXT && type != DOC_FILE_FIELD_TEXT &&
      type != DOC_FILE_WORD) {
    return;
  }
  for (const std::string& name : FilledFieldNames(document)) {
    // The program's own date and time stamps are no text of the clerk's.
    if (std::find(filledBefore.begin(), filledBefore.end(), name) == filledBefore.end() &&
        !IsStampField(name.c_str())) {
      importedTextFields.push_back(name);
    }
  }
}

void QelEditView::WarnUnplacedImport() {
  if (importedTextFields.empty()) return;
  const std::string notice = UnplacedFieldsNotice(UnplacedFields(document, importedTextFields));
  importedTextFields.clear();
  if (!notice.empty()) WarningBox(notice.c_str());
}

void QelEditView::ReplaceDraftType() {
  if (!SettingBool("AutoTrans", false)) return;
  char text[8];
  document.GetFixedText(kDocTypeField, text, sizeof text);
  if (std::strcmp(text, "稿") != 0) return;
  const std::int32_t letter = DocCatalogue::FindType(kLetter);
  (void)document.SetDocType(letter);
  document.ReleaseEmbeddedTemplate();
  bool useTemplate = document.HasTemplate();
  char name[kPathSize];
  char directory[kPathSize];
  if (FindDocumentByTitle(request.paperDirectories.c_str(), "*.nod;*.qrn",
                          DocCatalogue::GetFirstPaper(letter), name, directory)) {
    const std::size_t length = std::strlen(name);
    useTemplate = length > 4 && (std::strcmp(name + length - 4, ".nod") == 0 ||
                                 std::strcmp(name + length - 4, ".NOD") == 0);
  }
  std::string first, continuation, last;
  CataloguePapers(letter, first, continuation, last);
  document.AssignPapers(useTemplate, first.c_str(), continuation.c_str(), last.c_str());
  ClearError();
  (void)document.SetDocType(letter);
}

void QelEditView::FillNewDocumentFields() {
  document.SetAgency(request.agencyName.c_str(), request.agencyCode.c_str());
  if (!request.agencyAddress.empty()) {
    (void)document.FillEmptyField("機關地址", request.agencyAddress.c_str());
  }
  for (const DefaultFieldText& entry : LoadDefaultFieldTexts()) {
    (void)document.FillEmptyField(entry.field.c_str(), entry.text.c_str());
  }
  ClearError();
}

void QelEditView::StartTimers() {
  (void)SetTimer(kViewTimerInterval, kViewTimer);
  if (settings.autoTimingBackup != 0 &&
      !SetTimer(settings.backupTiming * kTimerMinute, kBackupTimer)) {
    settings.autoTimingBackup = 0;
  }
  ClearError();
}

void QelEditView::FillAgencyAndToday() {
  (void)document.FillEmptyField(kAgencyField, TrimRight(request.agencyName).c_str());
  for (const StampField& stamp : StampFields()) {
    char text[64] = {};
    if (stamp.date) {
      FormatToday(stamp.style, text);
    } else {
      FormatTimeNow(stamp.style, text);
    }
    (void)document.FillEmptyField(stamp.name, text);
  }
  ClearError();  // a paper without these fields is no failure
}

void QelEditView::FillPresetTexts() {
  QRNPaper* second = document.GetPaperOfPage(2);
  QRNPaper* first = document.GetPaperOfPage(1);
  if (first != nullptr && first != second) FillPresetTexts(*first);
  if (second != nullptr) FillPresetTexts(*second);
  ClearError();
}

void QelEditView::FillPresetTexts(QRNPaper& paper) {
  std::vector<std::string> names;
  for (const char* name = paper.FirstFieldName(); name != nullptr; name = paper.NextFieldName()) {
    names.emplace_back(name);
  }
  for (const std::string& name : names) {
    LinkTextStream* field = document.FindField(name.c_str());
    TextFrameList* frames = paper.FindFrameList(name.c_str());
    if (field == nullptr || field->GetCount() != 0 || frames == nullptr) continue;
    for (Object* object = frames->First(); object != nullptr; object = frames->Next(object)) {
      const std::string text = PresetText(*static_cast<TableFrame*>(object));
      if (!text.empty())
        (void)field->InsertText(text.c_str(), field->GetCount(), false, 0, 0, 0,
                                BaseWord::kNoShadeColor);
    }
    if (field->GetCount() != 0) field->LayoutAll(document.GetFontData());
  }
}

std::string QelEditView::PresetText(TableFrame& cell) {
  FrameText* preset = cell.GetOwnText();
  if (preset == nullptr || preset->GetCount() == 0) return {};
  std::string text(static_cast<std::size_t>(preset->GetCount()) * 2 + 8, '\0');
  preset->GetText(text.data(), static_cast<std::int32_t>(text.size()), true, 0,
                  preset->GetCount() - 1, true);
  text.resize(std::strlen(text.c_str()));
  // Paper makers leave a blank in a field's cell to keep the format it gives the field;
  // blanks alone are no text to preset.
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
    } else if (text.compare(at, 2, "\xA1\x40") == 0) {
      at += 2;
    } else {
      return text;
    }
  }
  return {};
}

void QelEditView::RefreshLayout() {
  document.RebindPapers();
  document.Layout();
  GetPageCountShown();
  MarkEmptyFieldFrames();
  ShowPageNumber();
}

void QelEditView::FinishByOpenMode() {
  if (openMode == kModePrintClose || openMode == kModePrintClose2) {
    PrintAndDispatch();
    CloseWhenPrinted();
    return;
  }
  if (openMode == kModeClose) {
    CloseView();
    return;
  }
  TakeExchangeSettings();
  if (outsideMode != 0 && !defaultFieldName.empty()) ReadDefaultField();
  if (outsideMode != 0 && openMode == kModeSignImages) {
    document.RebindPapers();
    document.Layout();
    GotoPage(1, true);
    PlaceSignImages();
  }
  if (outsideMode != 0 && openMode == kModeHandOver) CloseView();
}

void QelEditView::TakeExchangeSettings() {
  if (AsksExchangeSettings()) static_cast<void>(RunExchangeSettingsDialog());
  electronicExchange = document.GetExchangeSettings().category == 3;
}

bool QelEditView::RunExchangeSettingsDialog() {
  QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
  std::vector<char> text(kAgencyFieldBytes + 1, '\0');
  (void)document.GetFieldText(kAgencyField, text.data(), static_cast<std::int32_t>(text.size()),
                              false, false);
  std::string agency = text.data();
  // Only this dialog's own failure (the agency codes) is shown, once, after it.
  ClearError();
  const bool accepted =
      RunElectricTransManager(this, settings, request.systemDirectory.c_str(), agency);
  if (accepted) {
    if (document.FindField(kAgencyField) != nullptr)
      (void)document.SetFieldText(kAgencyField, agency.c_str());
    (void)document.PushEmbeddedFields();
    RefreshLayout();
    document.SetExchangeSettings(settings);
    // The view may have shown the page under the dialog: the agency it drew there is gone.
    InvalidatePage(0, 0, kWholeView, kWholeView);
  }
  (void)ShowError();
  return accepted;
}

bool QelEditView::AsksExchangeSettings() {
  // A document read from a file keeps its settings; the personnel kinds are not exchanged.
  const int kind = request.newDocumentKind;
  if (!request.sourcePath.empty() || (kind >= 4 && kind <= 6)) return false;
  return SettingBool("ElectricTrans", true);
}

void QelEditView::ReadDefaultField() {
  LinkTextStream* field = document.FindField(defaultFieldName.c_str());
  File data(defaultFieldData.c_str());
  if (field == nullptr || !data.Open("r")) {
    ClearError();
    return;
  }
  // A failed read leaves the field as it was.
  if (field->SaveCopy()) {
    field->Clear();
    if (!field->ReadTaggedText(data, nullptr)) field->RestoreSavedCopy(document.GetFontData());
  }
  (void)data.Close();
  ClearError();
  (void)document.PushEmbeddedFields();
  RefreshLayout();
}

void QelEditView::CloseView() {
  closeRequested = true;
  EditorHost::Current().CloseView(*this);
}

bool QelEditView::SettingBool(const char* key, bool fallback) {
  bool value = fallback;
  return GetSettingBool("ZVQEL", key, value) ? value : fallback;
}

// --- signature images ---

namespace {

constexpr const char* kCopyField = "行文單位副本";
constexpr const char* kReceiverField = "受文機關";
constexpr const char* kAddressMark = "機關地址：";
/// The resolution an outside request states for its images when it states none.
constexpr int kDefaultImageDpi = 120;
constexpr int kFallbackX = 400;
constexpr int kBottomMargin = 500;

/// The request's own IMAGE_DPI line, else the default.
int RequestImageDpi(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    const RequestLine parsed = ParseRequestLine(line);
    if (parsed.key == "IMAGE_DPI") return std::atoi(parsed.value.c_str());
  }
  return kDefaultImageDpi;
}

/// The format of the file's extension in the image-format list; -1 for none.
int ImageFormatOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return -1;
  std::string extension = path.substr(dot + 1);
  for (char& ch : extension) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (int i = 0; i < ImageFormatCount(); ++i) {
    if (extension == ImageFormatExtension(i)) return i;
  }
  return -1;
}

/// The Big5 text as word codes: a double-byte character is one code.
std::vector<int> WordCodes(const char* text) {
  std::vector<int> codes;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p >= 0x81 && p[1] != 0) {
      codes.push_back(*p << 8 | p[1]);
      ++p;
    } else {
      codes.push_back(*p);
    }
  }
  return codes;
}

/// The index of the first place from `from` on where the stream holds `text`; -1 for none.
std::int32_t FindText(BaseTextStream& stream, std::int32_t from, const char* text) {
  const std::vector<int> codes = WordCodes(text);
  if (codes.empty()) return -1;
  const std::int32_t last = stream.GetCount() - static_cast<std::int32_t>(codes.size());
  for (std::int32_t i = std::max<std::int32_t>(from, 0); i <= last; ++i) {
    std::size_t k = 0;
    while (k < codes.size() &&
           stream.GetWord(i + static_cast<std::int32_t>(k))->GetCode() == codes[k]) {
      ++k;
    }
    if (k == codes.size()) return i;
  }
  return -1;
}

/// The field-name box of the embedded field `name` in its host; -1 when there is none.
std::int32_t FindMarker(BaseTextStream& host, const char* name) {
  for (std::int32_t i = 0; i < host.GetCount(); ++i) {
    BaseWord* word = host.GetWord(i);
    if (word->GetCode() != BaseWord::kFrameName) continue;
    const auto* entry = dynamic_cast<const FrameNameData*>(word->GetObject());
    if (entry != nullptr && std::strcmp(entry->GetName(), name) == 0) return i;
  }
  return -1;
}

}  // namespace

LinkTextStream* QelEditView::HostOfField(const char* name) {
  LinkTextStream* field = document.FindField(name);
  if (field == nullptr || !field->HasSourceName()) return nullptr;
  return document.FindField(field->GetSourceName());
}

void QelEditView::PlaceSignImages() {
  const int requestDpi = RequestImageDpi(signImageLines);
  for (int n = 0; n < signImageCount; ++n) {
    const SignImageRequest sign = FindSignImageRequest(signImageLines, n, requestDpi);
    if (sign.path.empty() || !FileExists(sign.path.c_str())) continue;
    const int format = ImageFormatOfPath(sign.path);
    if (format < 0) break;  // the later images stay unplaced as well
    PlaceSignImage(sign, format);
  }
  DropPendingImage();
  SetMode(kMoveObject);
}

void QelEditView::PlaceSignImage(const SignImageRequest& sign, int format) {
  auto image = std::make_unique<ImageData>();
  if (!image->SetSource(format, sign.path.c_str()) || !image->LoadFromSource()) {
    ClearError();
    return;
  }
  image->SetSizeFromDPI(sign.dpi);
  int w, h;
  image->GetSize(w, h);
  int x, y;
  SignImagePosition(sign, w, h, x, y);
  image->SetPosition(x, y);
  DocData* layer = document.GetOrAddPageGraphics(currentPage);
  if (layer == nullptr || !layer->GetPictureLayer().Append(image.get())) {
    // Out of memory: the image goes, its file stays where it is.
    if (!HasError()) PostError(1);
    ShowError();
    return;
  }
  image.release();  // the layer's
  DeleteSignImageFile(sign.path);
}

void QelEditView::SignImagePosition(const SignImageRequest& sign, int w, int h, int& x, int& y) {
  GotoPage(sign.placement == 2 ? 1 : GetPageCountShown(), true);
  int pageWidth, pageHeight;
  GetPageSize(pageWidth, pageHeight);
  x = kFallbackX;
  y = pageHeight - h - kBottomMargin;
  if (sign.placement == 2) {
    PlaceOnReceiver(w, h, pageWidth, pageHeight, x, y);
    return;
  }
  LinkTextStream* host = HostOfField(kCopyField);
  const std::int32_t marker = host != nullptr ? FindMarker(*host, kCopyField) : -1;
  if (marker < 0) return;
  if (sign.placement == 0) {
    int markerX, markerY;
    host->GetWord(marker)->GetPosition(markerX, markerY);
    GotoPage(host->PageOfIndex(marker), true);
    x = std::max(markerX - w - 100, 0);
    return;
  }
  PlaceAfterText(*host, marker, sign.afterId, w, x, y);
}

void QelEditView::PlaceAfterText(LinkTextStream& host, std::int32_t marker, const std::string& id,
                                 int w, int& x, int& y) {
  const std::int32_t found = id.empty() ? -1 : FindText(host, marker, id.c_str());
  if (found < 0) return;
  std::int32_t end = found;
  while (end < host.GetCount() && host.GetWord(end)->GetCode() > 31) ++end;
  if (end == found) return;
  BaseWord* lastWord = host.GetWord(end - 1);
  int wordX, wordY, wordWidth, wordHeight;
  lastWord->GetPosition(wordX, wordY);
  lastWord->GetBounds(wordWidth, wordHeight);
  x = wordX + wordWidth / 2 - w / 2;
  y = wordY + 50;
  GotoPage(host.PageOfIndex(end - 1), true);
}

void QelEditView::PlaceOnReceiver(int w, int h, int pageWidth, int pageHeight, int& x, int& y) {
  x = pageWidth - w - 300;
  y = pageHeight / 2 - h / 2;
  LinkTextStream* host = HostOfField(kReceiverField);
  if (host == nullptr) return;
  const std::int32_t marker = FindMarker(*host, kReceiverField);
  if (marker >= 0) {
    int markerX, markerY, markerWidth, markerHeight;
    host->GetWord(marker)->GetPosition(markerX, markerY);
    host->GetWord(marker)->GetBounds(markerWidth, markerHeight);
    x = markerX + markerWidth / 2 - w / 2;
  }
  const std::int32_t address = FindText(*host, 0, kAddressMark);
  if (address >= 0) {
    int addressX, addressY;
    host->GetWord(address)->GetPosition(addressX, addressY);
    y = addressY - h - 50;
  }
}

void QelEditView::DeleteSignImageFile(const std::string& path) {
  // Only a file handed over for the purpose goes: a regular file in the caller's parameter
  // directory or the program's temporary directory, never whatever else a request names.
  SignImageFile file;
  file.added = true;
  file.regularFile = IsRegularFileNoLink(path.c_str());
  char directory[kPathSize];
  char name[kPathSize];
  DepartPathFilename(platform::RealPath(path).c_str(), directory, name);
  file.directory = platform::RealPath(directory);
  if (!parameterPath.empty()) {
    DepartPathFilename(parameterPath.c_str(), directory, name);
    file.parameterDirectory = platform::RealPath(directory);
  }
  file.tempDirectory = platform::RealPath(GetTempDirectory());
  if (MayDeleteSignImage(file)) (void)RemoveFile(path.c_str(), true);
  ClearError();
}
