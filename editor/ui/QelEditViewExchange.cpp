// Exchange from the view: the package written beside an exchange file when it closes, the
// roster command (1115) and the hand-over of an outside caller's document for transmission.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/RefusedCodes.h"
#include "base/ReplaceFileContents.h"
#include "base/ReplaceQuestion.h"
#include "base/StringList.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "dialogs/ui/XMLMultiOptionSelector.h"
#include "dialogs/ui/XMLTransTableSelector.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/ExchangePackage.h"
#include "dispatch/ExchangeRoster.h"
#include "dispatch/HandOver.h"
#include "dispatch/PublishedDocument.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "editor/HandBackFiles.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportEDI.h"
#include "exchange/ExportXML.h"
#include "platform/Clock.h"
#include "text/BaseWord.h"

namespace {

// The view's rosters beside the document: "-a.sw" and "-b.sw" under the shipped DTD.
constexpr ExchangePackageForm kCloseForm{"-a.sw", "-b.sw", "91_Roster.dtd"};
// The refused characters are listed while the list holds no more than this many bytes.
constexpr std::size_t kRefusedListBytes = 100;
// Codes above one byte hold the lead byte in the high half, so this blank is the byte pair A1 40,
// the same packing that CollectRefused takes apart.
constexpr int kFullWidthBlank = 0xA140;

// The test takes in frame and page breaks as well as the carriage return, because the text after
// any of the three starts on a new line.
bool IsLineBreakCode(int code) {
  return code == 13 || code == BaseWord::kFrameBreak || code == BaseWord::kPageBreak;
}

// The refused characters of the field appended to `list` until it is full.
void CollectRefused(LinkTextStream& field, std::string& list) {
  for (std::int32_t i = 0; i < field.GetCount(); ++i) {
    const int code = field.GetWord(i)->GetCode();
    // Codes of zero or below are skipped before the cast, which would turn a negative one into a
    // huge unsigned value.
    if (code <= 0 || !IsInvalidCode(static_cast<std::uint32_t>(code))) continue;
    // The size is tested before the append, so a list of exactly 100 bytes still takes one more
    // two-byte character and can end at 102. The caller passes the same list for each field, so
    // the limit holds for all of them together.
    if (list.size() > kRefusedListBytes) return;
    // A two-byte character goes in lead byte first: 0xA140 is appended as A1, then 40. Smaller
    // codes add their low byte alone.
    if (code > 256) list += static_cast<char>(code >> 8);
    list += static_cast<char>(code & 0xFF);
  }
}

// Characters at the head of a distribution line that are not part of the recipient's name. A line
// of nine characters yields its last three; one of six or fewer yields an empty name.
constexpr std::size_t kHandOverPrefix = 6;
// The clerk's send program picks a folder up only once the folder has aged this long.
constexpr std::uint32_t kHandOverFolderWait = 3000;

// The format must hold exactly one %s, which the name fills. Text that would pass 319 bytes is cut
// by snprintf, which still ends it with a null.
std::string HandOverProgress(const char* format, const std::string& name) {
  char text[320];
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

// Looks for a blank directly after a break, so "A", carriage return, blank gives true at i = 1.
// Stopping one word short of the end keeps the look-ahead in range; fields of no words or one word
// give false.
bool HasLineStartBlank(LinkTextStream& field) {
  for (std::int32_t i = 0; i + 1 < field.GetCount(); ++i) {
    if (!IsLineBreakCode(field.GetWord(i)->GetCode())) continue;
    const int next = field.GetWord(i + 1)->GetCode();
    if (next == ' ' || next == kFullWidthBlank) return true;
  }
  return false;
}

}  // namespace

// With no transfer information file there is nothing to build a package from, and the close
// becomes an ordinary save whose result is passed on. Otherwise false means the package was not
// written and the user has been told.
bool QelEditView::WriteExchangePackage() {
  if (!FileExists(transferInfoPath.c_str())) return PerformSave();
  // Cleared first so that ShowError below can only report what the package build itself raised.
  ClearError();
  CarriedFields carried;
  if (BuildExchangePackage(document, documentPath.c_str(), transferInfoPath.c_str(), kCloseForm,
                           &carried)) {
    // Fields that could not be carried over do not fail the package; the user is told of them and
    // the result is still true.
    ReportFieldsNotCarried(document, kXmlFileTitle, carried);
    return true;
  }
  // A failed build may leave no error for ShowError to show; the general write error then stands
  // in, so that the failure does not pass in silence.
  if (!ShowError()) WarningBox(ErrorMessage(ERR_WRITE, documentPath.c_str()));
  return false;
}

void QelEditView::FindExchangeCommands() {
  Responses.AddCommand(kSaveRecipientsXml, [this] { CmSaveRecipientsXml(); });
  Responses.AddCommand(kExchangeAttributes, [this] { CmExchangeAttributes(); });
  Responses.AddCommand(kGroupManagement, [this] { CmGroupManagement(); });
}

// --- the exchange checks ---------------------------------------------------------------------

std::vector<std::string> QelEditView::PageOneFields() {
  // The names are copied into strings of their own because the list that holds them ends with this
  // method. The loop relies on GetAt giving null past the last entry.
  StringList names;
  static_cast<void>(document.CollectPageFields(1, names));
  std::vector<std::string> fields;
  for (std::int32_t i = 0; const char* name = names.GetAt(i); ++i) fields.emplace_back(name);
  return fields;
}

// Returns true on each path, so the result does not tell a caller to stop. What matters is the
// side effect: on Yes the document is switched to a category that is not exchanged electronically.
bool QelEditView::CheckExchangeCharacters() {
  if (!electronicExchange) return true;
  std::string refused;
  for (const std::string& name : PageOneFields())
    if (LinkTextStream* field = document.FindField(name.c_str())) CollectRefused(*field, refused);
  if (refused.empty()) return true;
  const std::string question = "[" + refused + "]無法電子交換\n是否還要用這些字";
  bool yes = false;
  // No, Cancel and a closed question all leave the settings as they were; only a plain Yes,
  // meaning the characters are to stay, goes on to change the category.
  if (!AskYesNoCancel(this, question.c_str(), false, &yes, 0, 0, -1, -1) || !yes) return true;
  QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
  settings.category = 1;
  document.SetExchangeSettings(settings);
  RecheckExchangeAsk();
  WarningBox("己改為不可電子交換");
  return true;
}

// True means stop: blanks were found and the user did not answer Yes to going on. False means
// either that no field had such a blank or that the user accepted them, the reverse of what the
// method's name may suggest.
bool QelEditView::CheckLineStartBlanks() {
  std::string names;
  for (const std::string& name : PageOneFields()) {
    LinkTextStream* field = document.FindField(name.c_str());
    if (field == nullptr || !HasLineStartBlank(*field)) continue;
    if (names.find(name) != std::string::npos) continue;
    names += (names.empty() ? "" : ",") + name;
  }
  if (names.empty()) return false;
  const std::string question = names +
                               "\n以上欄位行首部份有全形或半形空白\n轉成電子交換檔可能會有問題\n"
                               "是否還要繼續";
  bool yes = false;
  return !AskYesNoCancel(this, question.c_str(), false, &yes, 0, 0, -1, -1) || !yes;
}

// --- 1185 and 2016 -----------------------------------------------------------------------------

void QelEditView::CmExchangeAttributes() {
  if (runState.previewShown || (openMode != kModeNormal && openMode != kModeReadOnly)) return;
  // The dialog shows the issuing agency as typed so far.
  UpdateCaretField();
  if (!RunExchangeSettingsDialog()) return;
  document.RelayoutFields();
  RecheckExchangeAsk();
  if (electronicExchange) CheckExchangeCharacters();
  // Set whenever the dialog is accepted, without comparing old and new settings, so accepting it
  // unchanged also marks the document as modified.
  modified = true;
  Invalidate(false);
}

void QelEditView::CmGroupManagement() {
  if (hasAddressBook) static_cast<void>(StartAddressBookGroups());
}

// --- the hand-over for transmission ----------------------------------------------------------

bool QelEditView::PackForTransmission(bool startSender) {
  bool useValues = false;
  StringList values;
  StringList recipients;
  static_cast<void>(document.GetDistribution(useValues, values, recipients));
  // The input lies beside the parameter file under the same name: "job.txt" leads to "job.~~~".
  const std::string inputPath = PathWithExtension(parameterPath, "~~~");
  std::vector<HandOverEntry> entries;
  long count = 0;
  if (parameterPath.empty() || !ReadHandOverInput(inputPath.c_str(), entries, count)) {
    WarningBox("傳遞資訊無法處理");
    return false;
  }
  if (count <= 0) {
    WarningBox("無受文機關資訊");
    return false;
  }
  runState.targetField = document.FindField("受文機關");
  if (runState.targetField == nullptr) {
    WarningBox("本文案卷未定義受文機關欄位");
    return false;
  }
  char send[PathSize] = {};
  GetSendDirectory(send);
  std::string name = PathFileName(documentPath);
  // Drops the last extension only: "a.b.qel" becomes "a.b". A name without a dot stays whole,
  // since rfind then gives npos and substr takes everything.
  name = name.substr(0, name.rfind('.'));
  runState.variableCount = useValues ? CountStringVariables() : 0;
  runState.variableValues.DeleteAll();
  runState.variableValues.AddAll(values);
  runState.cancelled = false;
  PercentageWindow* progress = OpenPercentageWindow("資料轉換中", this, "", &runState.cancelled);
  bool whole = true;
  for (std::int32_t i = 0; whole && i < recipients.GetCount(); ++i) {
    const std::string line = recipients.GetAt(i);
    const std::string recipient = line.size() > kHandOverPrefix ? line.substr(kHandOverPrefix) : "";
    // Merging is tried only if the name went in, and is skipped when the distribution uses no
    // variable values, because the count is then zero.
    whole = ReplaceForPrint(runState.targetField, recipient) &&
            (runState.variableCount == 0 || MergeStringVariables(nullptr));
    static_cast<void>(document.PushEmbeddedFields());
    runState.targetField->LayoutAll(document.GetFontData());
    const HandOverEntry* entry = FindHandOverEntry(entries, recipient);
    // A recipient with no entry in the hand-over input is passed over and does not count as a
    // failure.
    if (whole && entry != nullptr) whole = PackRecipient(*entry, send, name, progress);
    // Runs even after a failed step, so the document is not left holding one recipient's name and
    // values.
    RestoreMergedDocument();
  }
  runState.targetField = nullptr;
  runState.variableValues.DeleteAll();
  runState.variableCount = 0;
  static_cast<void>(document.PushEmbeddedFields());
  // Once the window has raised the cancelled flag it is not closed a second time, but the object
  // is still deleted here; deleting a null pointer does nothing.
  if (progress != nullptr && !runState.cancelled) progress->CloseWindow(platform::IDCANCEL);
  delete progress;
  // Leaving here keeps the request files on disk after a failure. Folders finished for earlier
  // recipients also stay.
  if (!whole) return false;
  // Only the request files this view was handed go.
  static_cast<void>(RemoveFile(parameterPath.c_str(), true));
  static_cast<void>(RemoveFile(inputPath.c_str(), true));
  // A send program that is not found is reported but does not change the result, as the packing is
  // already complete.
  if (startSender && FindSendProgramWindow() == 0) ShowError();
  return true;
}

// Builds one new folder with the document in three formats, its attachments and the mail text.
// Every step is chained on packed, so the first failure skips the rest, and the folder's files are
// then deleted. The document's own print settings are put back in either case.
bool QelEditView::PackRecipient(const HandOverEntry& entry, const std::string& sendDirectory,
                                const std::string& name, PercentageWindow* progress) {
  const QELFileData::PrintSettings kept = document.GetPrintSettings();
  // The copy starts from the view's print settings, not the document's; the stamp then differs
  // between a principal recipient (2) and a copy recipient (3).
  QELFileData::PrintSettings marked = printSettings;
  marked.printRun = 0;
  marked.copyClassStamp = entry.principal ? 2 : 3;
  marked.drawPaper = true;
  document.Layout();
  document.SetPrintSettings(marked);
  std::string folder;
  char unique[UniqueNameSize] = {};
  // New names are drawn until one is not yet a directory, so that two recipients do not share a
  // folder. A failure to make a name ends the loop.
  do {
    if (!MakeUniqueName(unique)) break;
    folder = JoinedPath(sendDirectory, unique);
  } while (IsDirectory(folder.c_str()));
  bool packed = !folder.empty() && unique[0] != '\0' && MakeDirectory(folder.c_str());
  // Emptying the path stops the clean-up at the end from deleting files in a folder that this call
  // did not create.
  if (!packed) folder.clear();
  if (packed) platform::Sleep(kHandOverFolderWait);
  const auto show = [&](const char* format) {
    if (progress != nullptr && !runState.cancelled)
      progress->SetText(HandOverProgress(format, entry.name).c_str());
  };
  const auto file = [&](const char* extension) { return JoinedPath(folder, name + extension); };
  ClearError();
  show("轉換QEL:[%s]");
  packed = packed && document.Save(file(".qel").c_str(), true, false, true, true);
  show("轉換XML:[%s]");
  packed = packed && ExportXML(document, file(".xml").c_str(), true, true, nullptr);
  show("轉換EDI:[%s]");
  packed = packed && ExportEDI(document, file(".edi").c_str(), entry.name.c_str(),
                               entry.principal ? 0 : 1, false, false);
  // The EDI file is whole without the agency codes; their database's complaint is no failure.
  if (packed) ClearError();
  // Restored as soon as the exports are done. No return lies between the change and this line, so
  // a failed export reaches it too.
  document.SetPrintSettings(kept);
  AdditionalDocList& attachments = document.GetAttachments();
  for (std::int32_t i = 0; packed && i < attachments.GetCount(); ++i) {
    AdditionalDoc* attachment = attachments.GetAt(i);
    const char* source = attachment != nullptr ? attachment->GetFilePath(nullptr) : nullptr;
    // Attachments that are null, have no path or whose file is gone are left out without failing
    // the package; a copy that fails does fail it.
    if (source == nullptr || !FileExists(source)) continue;
    show("轉換附件:[%s]");
    packed = CopyFileTo(source, JoinedPath(folder, PathFileName(source)).c_str());
  }
  if (!packed) {
    ShowError();
  } else if (!ReplaceFileContents(JoinedPath(folder, "zvodmail.~~~").c_str(),
                                  HandOverMailText(entry))) {
    ClearError();
    WarningBox("傳遞資訊無法建立");
    packed = false;
  }
  if (!packed && !folder.empty()) static_cast<void>(DeleteFolderFiles(folder.c_str()));
  return packed;
}

// --- 1115 ----------------------------------------------------------------------------------------

void QelEditView::CmSaveRecipientsXml() {
  bool print = true;
  bool xml = false;
  char rosterPath[PathSize] = {};
  char xmlPath[PathSize] = {};
  if (!RunXMLTransTableSelector(this, &print, rosterPath, &xml, xmlPath)) return;
  const std::string roster = PathWithExtension(rosterPath, "di");
  if (!MayReplace(roster, std::string())) return;
  // The selector works on a copy, so cancelling it leaves the document's own sources untouched;
  // they are exchanged only after it is accepted.
  StringList sources;
  sources.AddAll(document.GetMultiSources());
  if (!RunXMLMultiOptionSelector(this, document.GetStreams(), dictionFile, sources)) return;
  document.GetMultiSources().SwapContents(sources);
  if (document.GetMultiSources().IsEmpty()) return;
  if (!BuildRecipientLists(false)) {
    for (StringList* list : {&runState.principal, &runState.secondary,
                             &runState.namesWithAttachments, &runState.namesWithoutAttachments})
      list->DeleteAll();
    return;
  }
  CostomObjList units;
  // BuildDispatchUnits fills the list through this member. The list is local to this method, so
  // the pointer has to be cleared again before it goes out of scope.
  dispatchUnits = &units;
  BuildDispatchUnits(false);
  dispatchUnits = nullptr;
  runState.principal.DeleteAll();
  runState.secondary.DeleteAll();
  if (units.GetCount() == 0) {
    WarningBox("未指定受文機關");
    return;
  }
  std::vector<RosterEntry> entries;
  std::vector<std::string> printed;
  for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i) {
    // Units sent by other methods stay out of the roster and its print, though WriteUnitXmlFiles
    // is given the full list. If none is left, a roster without entries is still written.
    if (unit->transferMethod != CostomObj::kExchange) continue;
    entries.push_back(RosterEntryOfUnit(*unit));
    printed.push_back(RosterPrintLine(entries.back()));
  }
  ClearError();
  if (!WriteRosterXml(roster.c_str(), entries, "91_Roster.dtd")) {
    ShowError();
    return;
  }
  if (print) PrintRoster(printed);
  if (xml) WriteUnitXmlFiles(units, PathWithExtension(xmlPath, ""));
  Invalidate(false);
}

// The roster is laid out in a document of its own, leaving the open one alone. If its papers
// cannot be loaded the user is warned and nothing is printed, but the roster file is already on
// disk.
void QelEditView::PrintRoster(const std::vector<std::string>& lines) {
  QELFileData list;
  list.SetPaperPath(document.GetPaperPath());
  // AssignPapers is judged by HasError below, so an older error left standing would look like a
  // failure to load the papers.
  ClearError();
  list.AssignPapers(false, "交換表單", "交換表單", "");
  if (HasError() || !list.ReloadPapers(this, PaperUserCode(), request.userName.c_str())) {
    ClearError();
    WarningBox("名單用紙使用的公文用紙無法載入");
    return;
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  if (LinkTextStream* body = list.FindField("本文")) {
    static_cast<void>(body->InsertText(text.c_str(), 0, false, body->GetDirection(), 0, 0,
                                       BaseWord::kNoShadeColor));
  }
  list.Layout();
  runState.finished = false;
  PrintListPages(list, list.CountPages(), false);
  runState.finished = false;
}

// Files are numbered from zero by the unit's place in the list: base "out" gives "out_0.di",
// "out_1.di" and so on. The first refusal or failed export ends the run, and files written before
// it remain.
void QelEditView::WriteUnitXmlFiles(CostomObjList& units, const std::string& basePath) {
  std::string base = basePath;
  // A dot left at the end of the base would otherwise land before the number, as in "out._0.di".
  if (!base.empty() && base.back() == '.') base.pop_back();
  runState.cancelled = false;
  PercentageWindow* progress = OpenPercentageWindow("轉存XML檔", this, "", &runState.cancelled);
  if (progress != nullptr) progress->SetText("轉檔中，請稍候．．．");
  const int count = units.GetCount();
  ClearError();
  CarriedFields carried;
  bool written = true;
  for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i) {
    document.SetSingleRecipient(unit->thirdName);
    if (progress != nullptr && !runState.cancelled) {
      progress->SetText(unit->thirdName);
      // The share counts the unit about to be written: the third of four shows 3 * 100 / 4 = 75. A
      // count of zero cannot divide here, since the loop body then does not run.
      progress->SetPercent((i + 1) * 100 / count);
    }
    const std::string path = base + "_" + std::to_string(i) + ".di";
    // Each numbered file is a name of its own, which the roster's question did not cover:
    // one there already is asked about, and Cancel ends the run with the file as it was.
    if (!MayReplace(path, std::string())) {
      written = false;
      break;
    }
    CarriedFields one;
    if (!ExportXML(document, path.c_str(), true, false, nullptr, &one)) {
      ShowError();
      written = false;
      break;
    }
    carried.insert(carried.end(), one.begin(), one.end());
  }
  // The loop is left by break and not by return, so the single recipient is cleared and the window
  // closed after a failure too.
  document.SetSingleRecipient("");
  if (progress != nullptr && !runState.cancelled) progress->CloseWindow(platform::IDCANCEL);
  delete progress;
  // Each unit's file is the same letter: what they leave out is said once.
  if (written && count > 0) ReportFieldsNotCarried(document, kXmlFileTitle, carried);
}

// --- the outside send programs -------------------------------------------------------------

namespace {

struct SendProgramTexts {
  const char* sender;
  const char* missing;
  const char* notStarted;
};
constexpr SendProgramTexts kSendData{"senddata.exe",
                                     "找不到發文資料傳送系統(SENDDATA.EXE&&CHKDATA.EXE)",
                                     "發文資料傳送系統無法啟動"};
constexpr SendProgramTexts kSendData2{"senddat2.exe",
                                      "未安裝創稿條碼單要號系統(SENDDAT2.EXE&&CHKDATA.EXE)",
                                      "創稿條碼單要號系統無法啟動"};

}  // namespace

void QelEditView::RunSendData() {
  if (CanSendData(kSendData.sender, kSendData.missing))
    StartSendData(kSendData.sender, kSendData.notStarted);
}

void QelEditView::RunSendData2() {
  // Saves only a document that has no path yet. The result can be ignored because CanSendData
  // tests the path again and asks for a save if it is still empty.
  if (documentPath.empty()) static_cast<void>(PerformSave());
  if (CanSendData(kSendData2.sender, kSendData2.missing))
    StartSendData(kSendData2.sender, kSendData2.notStarted);
}

void QelEditView::SendDocumentData(bool saveFirst) {
  if (runState.previewShown || (openMode != kModeNormal && openMode != kModeReadOnly)) return;
  // Tested before saving, so a missing program or user code does not cause a save. It also means
  // that a document without a path is refused here even when saveFirst is set.
  if (!CanSendData(kSendData.sender, kSendData.missing)) return;
  // The programs read the file: one that could not be saved is not sent as it was before.
  if (saveFirst && modified && !SaveBeforeSendData()) return;
  StartSendData(kSendData.sender, kSendData.notStarted);
}

void QelEditView::SaveAndSendDocumentData() {
  if (runState.previewShown || (openMode != kModeNormal && openMode != kModeReadOnly)) return;
  // Saving comes before SendDocumentData, so a new document can gain its path before CanSendData
  // asks for one. The mode test above is repeated there, but it is needed here to keep a refused
  // command from saving.
  if (modified && !SaveBeforeSendData()) return;
  SendDocumentData(false);
}

bool QelEditView::SaveBeforeSendData() {
  // Runs ahead of the save so that a category changed by the user's answer is in the file the
  // programs read.
  CheckExchangeCharacters();
  return PerformSave();
}

bool QelEditView::CanSendData(const char* sender, const char* missing) {
  const std::string checker = JoinedPath(request.systemDirectory, "chkdata.exe");
  const std::string sending = JoinedPath(request.systemDirectory, sender);
  // The first reason that applies is the only one shown, and the disk is looked at only once the
  // path and both codes are present. Either program missing gives the same text.
  const char* refusal = documentPath.empty()           ? "請先將文案卷存檔"
                        : request.userUnit.empty()     ? "單位代碼有誤"
                        : request.userCode.empty()     ? "使用者代碼有誤"
                        : !FileExists(checker.c_str()) ? missing
                        : !FileExists(sending.c_str()) ? missing
                                                       : nullptr;
  if (refusal != nullptr) WarningBox(refusal);
  return refusal == nullptr;
}

void QelEditView::StartSendData(const char* sender, const char* notStarted) {
  const std::string checker = JoinedPath(request.systemDirectory, "chkdata.exe");
  const std::string sending = JoinedPath(request.systemDirectory, sender);
  // The name is published before the program starts, so it is already in place when that program
  // runs.
  PublishDocumentName(documentPath);
  // Only the checker is started here; the send program's path is passed as its first argument,
  // followed by the document, unit and user code.
  if (RunProgram(checker.c_str(), {sending, documentPath, request.userUnit, request.userCode}))
    return;
  ClearError();
  WarningBox(notStarted);
}

// --- the layout an exchanged document is given ----------------------------------------------

namespace {

struct ExchangeIndents {
  const char* field;
  int first, start, end;
};
constexpr ExchangeIndents kExchangeIndents[] = {
    {"主持人", 0, 4, 0},   {"聯絡人", 0, 4, 0},       {"出席單位", 0, 4, 0},
    {"列席單位", 0, 4, 0}, {"副本", 0, 3, 0},         {"行文單位副本", 0, 3, 0},
    {"正本", 0, 3, 0},     {"行文單位正本", 0, 3, 0}, {"署名", 25, 25, 0},
    {"落款", 25, 25, 0},   {"發文字號", 5, 5, 0}};
// Kinds whose issue number keeps its own indents.
constexpr const char* kOwnIssueIndentKinds[] = {"簽稿會核單",   "檔案目次表",     "書本式分類目錄",
                                                "公文時效統計", "公文時效統計表", "會銜公文會辦單"};
constexpr const char kRepublicEra[] = "中華民國";

// Sets the indents on the field and then on each paragraph it already holds. The loop jumps from
// one paragraph's end to the next one's start: with ends at 9 and 14 it visits 0, 10 and 15, going
// on only while words remain.
void SetAllIndents(LinkTextStream& field, const ExchangeIndents& indents) {
  field.SetFirstIndent(indents.first);
  field.SetStartIndent(indents.start);
  field.SetEndIndent(indents.end);
  for (std::int32_t i = 0; i < field.GetCount(); i = field.ParagraphEnd(i) + 1)
    field.SetParagraphIndents(i, indents.first, indents.start, indents.end);
}

}  // namespace

// Gives the listed fields fixed indents, puts the era before the date and corrects the brackets,
// then rebinds the papers and lays the document out again. Fields that are absent or empty are
// passed over for the indents.
void QelEditView::NormalizeExchangeLayout() {
  char kind[64] = {};
  static_cast<void>(document.GetFieldText("公文文別", kind, sizeof kind, false, false));
  const bool ownIssueIndents = std::find_if(std::begin(kOwnIssueIndentKinds),
                                            std::end(kOwnIssueIndentKinds), [&](const char* k) {
                                              return std::string_view(kind) == k;
                                            }) != std::end(kOwnIssueIndentKinds);
  for (const ExchangeIndents& indents : kExchangeIndents) {
    if (ownIssueIndents && std::string_view(indents.field) == "發文字號") continue;
    LinkTextStream* field = document.FindField(indents.field);
    if (field != nullptr && field->GetCount() > 0) SetAllIndents(*field, indents);
  }
  if (LinkTextStream* date = document.FindField("發文日期")) {
    // The buffer has room for the era name and its terminator only, so the comparison is with the
    // beginning of the date. A date that already starts with the era is left alone, and a second
    // run does not add it twice.
    char text[sizeof kRepublicEra] = {};
    static_cast<void>(document.GetFieldText("發文日期", text, sizeof text, false, false));
    if (std::string_view(text) != kRepublicEra) {
      static_cast<void>(date->InsertText(kRepublicEra, 0, false, date->GetDirection(), 0, 0,
                                         BaseWord::kNoShadeColor));
    }
  }
  CmCorrectBrackets();
  // These steps follow all changes to text and indents, since the layout and the move to page one
  // must work on the final content.
  static_cast<void>(document.PushEmbeddedFields());
  document.RebindPapers();
  document.Layout();
  GotoPage(1, true);
  Invalidate(false);
}
