// The recipients of a print or dispatch run: the principal (正本) and secondary (副本)
// lists built from the document's recipient sources with their groups expanded, the names
// with and without the attachments, and the copy (抄件) and file (存卷) holders.
#include <cstdio>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/RecipientRuns.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "editor/PrintPlan.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExchangeFieldNames.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "shell/SplitBracketSuffix.h"
#include "shell/TextLineFile.h"
#include "text/BaseWord.h"

namespace {

// A source gives names of at most this many bytes, entries of at most 512 with their number.
constexpr int kRecipientNameBytes = 506;
constexpr int kHolderBytes = 512;
constexpr int kCsvLineBytes = 256;
constexpr std::size_t kRecipientsPrefix = 6;
constexpr std::size_t kRecipientsKindBytes = 6;
constexpr std::size_t kRecipientsNameAt = 8;

/// Field names whose recipients are principal whatever their source's place.
bool IsPrincipalField(const std::string& name) {
  for (const char* principal : ExchangeFieldNames(ExchangeField::kPrincipal))
    if (name == principal) return true;
  for (const char* principal : {"出席單位", "列席單位", "承辦人", "聯絡人"})
    if (name == principal) return true;
  return false;
}

std::string RecipientsName(const char* line) {
  const std::string text = line != nullptr ? line : "";
  return text.size() > kRecipientsPrefix ? text.substr(kRecipientsPrefix) : std::string();
}

// The file's path with the extension "csv" in place of its own.
std::string CompanionCsvPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + ".csv";
}

}  // namespace

// --- the principal and secondary lists ---------------------------------------------------------

bool QelEditView::BuildRecipientLists(bool forDispatch) {
  for (StringList* list : {&runState.principal, &runState.secondary, &runState.namesWithAttachments,
                           &runState.namesWithoutAttachments}) {
    list->DeleteAll();
  }
  std::int32_t principalAdded = 0, secondaryAdded = 0;
  StringList& sources = document.GetMultiSources();
  for (std::int32_t i = 0; const char* source = sources.GetAt(i); ++i) {
    if (!CollectSource(i, source, principalAdded, secondaryAdded)) {
      runState.principal.DeleteAll();
      runState.secondary.DeleteAll();
      return false;
    }
  }
  if (principalAdded != runState.principal.GetCount() ||
      secondaryAdded != runState.secondary.GetCount()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  ExpandRecipientGroups(runState.principal, 0);
  ExpandRecipientGroups(runState.secondary, 1);
  if (!RunMultiSourceOrigin(this, runState.principal, runState.secondary)) return false;
  if (runState.principal.IsEmpty() && runState.secondary.IsEmpty()) return false;
  if (forDispatch && (electronicExchange || KeepsCallerFileList())) return SplitByAttachments();
  return true;
}

// Source `index`'s entries, each "%5d " (the index) and a name, into the principal list for
// source 0 and the secondary list for later ones; a text field's name may decide otherwise.
// False when a companion unit file cannot be read.
bool QelEditView::CollectSource(std::int32_t index, const std::string& entry,
                                std::int32_t& principalAdded, std::int32_t& secondaryAdded) {
  if (entry.size() <= kRecipientsNameAt) return true;
  const std::string kind = entry.substr(0, kRecipientsKindBytes);
  const std::string name = entry.substr(kRecipientsNameAt);
  bool principal = index == 0;
  if (kind == "文字欄") {
    if (IsPrincipalField(name)) principal = true;
    if (name == "行文單位副本") principal = false;
  }
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%5d ", static_cast<int>(index));
  const auto add = [&](const std::string& text) {
    ++(principal ? principalAdded : secondaryAdded);
    StringList& list = principal ? runState.principal : runState.secondary;
    static_cast<void>(list.Add((prefix + text).c_str()));
  };
  if (kind == "文字欄") {
    for (const std::string& run :
         RecipientRuns(document.FindField(name.c_str()), kRecipientNameBytes)) {
      add(run);
    }
  } else if (kind == "詞庫欄") {
    EachPhrase(name,
               [&](const std::string& phrase) { add(phrase.substr(0, kRecipientNameBytes)); });
  } else if (kind == "文字檔") {
    // A file that cannot be read gives no recipients; the other sources still do.
    return !ReadSourceLines(name, kRecipientNameBytes, add) ||
           AddCompanionUnits(CompanionCsvPath(name));
  } else if (kind == "群組欄") {
    add(name);
  }
  return true;
}

// The units of the unit file beside a text source join the document's private units; a unit
// already listed, or a line naming none, adds nothing, so that every run does not add the
// file again.
bool QelEditView::AddCompanionUnits(const std::string& path) {
  if (!FileExists(path.c_str())) return true;
  return ReadSourceLines(path, kCsvLineBytes, [this](const std::string& line) {
    const CsvUnit unit = SplitCsvLine(line);
    if (unit.name.empty() || HasPrivateUnit(unit.name)) return;
    StringList& units = document.GetMultiTargetFields();
    static_cast<void>(units.Add(unit.name.c_str()) && units.Add(unit.postcode.c_str()) &&
                      units.Add(unit.address.c_str()));
  });
}

// Each line of the file, cut to `maxBytes`; a file that cannot be opened is shown and read
// as none (false).
bool QelEditView::ReadSourceLines(const std::string& path, int maxBytes,
                                  const std::function<void(const std::string&)>& each) {
  TextLineFile file;
  if (!file.Open(path.c_str())) {
    PostError(ERR_OPEN_FILE, path.c_str());
    ShowError();
    return false;
  }
  std::string line;
  while (file.NextLine(maxBytes, line)) each(line);
  file.Close();
  return true;
}

// The phrases of the loaded dictionary of that name; none without it.
void QelEditView::EachPhrase(const std::string& dictionary,
                             const std::function<void(const std::string&)>& each) {
  DictionField* field =
      dictionFile != nullptr ? dictionFile->FindField(dictionary.c_str()) : nullptr;
  for (std::int32_t w = 0; field != nullptr && field->WordAt(w) != nullptr; ++w) {
    const char* phrase = field->WordAt(w)->GetText();
    each(phrase != nullptr ? phrase : "");
  }
}

bool QelEditView::HasPrivateUnit(const std::string& name) {
  StringList& units = document.GetMultiTargetFields();
  for (std::int32_t i = 0; i < units.GetCount(); i += 3)
    if (name == units.GetAt(i)) return true;
  return false;
}

// Every entry becomes its group's members, or stays as the one name it is, numbered
// `number` (0 principal, 1 secondary, -1 none) with its note after each name.
void QelEditView::ExpandRecipientGroups(StringList& list, int number) {
  StringList expanded;
  for (std::int32_t i = 0; const char* line = list.GetAt(i); ++i) {
    std::string name = number == -1 ? std::string(line) : RecipientsName(line);
    if (name.empty()) continue;
    std::string note;
    SplitBracketSuffix(name, note);
    ExpandRecipientGroup(name, note, number, expanded);
  }
  list.SwapContents(expanded);
}

// The address book's members, else the dictionary of that name, else the name itself.
void QelEditView::ExpandRecipientGroup(const std::string& name, const std::string& note, int number,
                                       StringList& out) {
  StringList members;
  if (!ExpandAddressBookGroup(name.c_str(), members, number, note.c_str())) {
    StringList phrases;
    if (ExpandDictionaryGroup(dictionFile, name.c_str(), phrases, number, note.c_str()))
      members.SwapContents(phrases);
  }
  out.AddAll(members);
}

// A dispatch with attachments lets the clerk say who receives them: principal recipients
// first with them, secondary ones without.
bool QelEditView::SplitByAttachments() {
  StringList& with = runState.namesWithAttachments;
  StringList& without = runState.namesWithoutAttachments;
  with.DeleteAll();
  without.DeleteAll();
  const bool attachments = document.GetAttachments().GetCount() > 0;
  for (StringList* list : {&runState.principal, &runState.secondary}) {
    StringList& names = attachments && list == &runState.principal ? with : without;
    for (std::int32_t i = 0; const char* line = list->GetAt(i); ++i)
      static_cast<void>(names.Add(attachments ? line : RecipientsName(line).c_str()));
  }
  return !attachments || RunMultiSourceAddDoc(this, with, without);
}

// --- copy and file holders -----------------------------------------------------------------

bool QelEditView::LoadCopyAndFileRecipients() {
  runState.copyHolders.DeleteAll();
  runState.fileHolders.DeleteAll();
  if (!LoadHolders("抄件", runState.copyHolders)) return false;
  if (printSettings.copyClassStamp != 7) return true;
  if (!LoadHolders("存卷", runState.fileHolders)) return false;
  for (std::int32_t i = 0; const char* holder = runState.fileHolders.GetAt(i); ++i) {
    char key[40];
    std::snprintf(key, sizeof key, "no%ld", static_cast<long>(i));
    static_cast<void>(SetSetting("Origin1", key, holder));
  }
  return true;
}

bool QelEditView::LoadHolders(const char* fieldName, StringList& holders) {
  LinkTextStream* field = document.FindField(fieldName);
  if (field == nullptr) return true;
  const std::vector<std::string> runs = RecipientRuns(field, kHolderBytes);
  for (const std::string& run : runs) static_cast<void>(holders.Add(run.c_str()));
  if (static_cast<std::size_t>(holders.GetCount()) != runs.size()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  ExpandRecipientGroups(holders, -1);
  return true;
}

// --- the recipient list and the exchange list on paper -------------------------------------

void QelEditView::PrintRecipientList(CostomObjList& units) {
  runState.noSignature = false;
  if (KeepsCallerFileList()) return;  // the caller gets the files, not a printed list
  if (electronicExchange) {
    PrintExchangeList(units);
    return;
  }
  QELFileData list;
  list.SetPaperPath(document.GetPaperPath());
  ClearError();
  const char* paper = runState.listPaperName.c_str();
  list.AssignPapers(false, paper, paper, "");
  if (HasError() || !list.ReloadPapers(this, PaperUserCode(), request.userName.c_str())) {
    ClearError();
    WarningBox("行文名單使用的公文用紙無法載入");
    return;
  }
  if (!FillRecipientListDocument(list)) return;
  list.Layout();
  PrintListPages(list, list.CountPages(), false);
}

bool QelEditView::FillRecipientListDocument(QELFileData& list) {
  const int direction = runState.targetField != nullptr ? runState.targetField->GetDirection() : 0;
  const auto append = [&](const char* name, const std::string& text) {
    LinkTextStream* field = list.FindField(name);
    return field == nullptr || field->InsertText(text.c_str(), field->GetCount(), false, direction,
                                                 0, 0, BaseWord::kNoShadeColor);
  };
  for (const char* name : {"發文機關", "發文日期", "發文字號"}) {
    char text[256] = {};
    if (document.FindField(name) != nullptr) document.GetFixedText(name, text, sizeof text);
    if (document.FindField(name) != nullptr && !append(name, text)) return !ShowError();
  }
  const std::string count = std::to_string(document.GetAttachments().GetCount());
  const bool dispatch = runState.runMode == 1;
  std::string detail, names, kinds, deliveries;
  for (const std::string& name : PrintedListNames(0)) {
    detail += count + "\n";
    names += name + "\n";
  }
  if (dispatch) {
    for (const std::string& kind : PrintedListNames(1)) kinds += kind + "\n";
    for (const std::string& delivery : PrintedListNames(2)) deliveries += delivery + "\n";
  }
  if (list.FindField("本文") == nullptr) {
    WarningBox("行文名單使用的公文用紙中，沒有本文欄位");
    return false;
  }
  const bool filled = append("附件數", count) && append("詳細附件數", detail) &&
                      (!dispatch || (append("正副本", kinds) && append("送達位置", deliveries))) &&
                      append("本文", names);
  if (!filled || HasError()) return !ShowError() && false;
  return true;
}

// A print run lists one name per recipient; a dispatch run three texts per unit (name,
// 正本 or 副本, delivery), of which `column` is taken.
std::vector<std::string> QelEditView::PrintedListNames(int column) {
  const int stride = runState.runMode == 1 ? 3 : 1;
  std::vector<std::string> texts;
  StringList& printed = runState.printedList;
  for (std::int32_t i = column; const char* text = printed.GetAt(i); i += stride)
    texts.emplace_back(text);
  return texts;
}

void QelEditView::PrintExchangeList(CostomObjList& units) {
  static_cast<void>(document.FillDistributionList(true, true));
  LinkTextStream* field = document.FindField("加印電子交換名單");
  if (field == nullptr) return;
  const auto line = [&](const char* text, bool label) {
    static_cast<void>(field->InsertText(text, field->GetCount(), false, field->GetDirection(), 0, 0,
                                        BaseWord::kNoShadeColor));
    if (label) field->SetParagraphIndents(field->GetCount() - 1, 1, 4, 0);
  };
  bool first = true;
  line("電子交換受文單位：︵＊者表示有附件︶\n", false);
  line("正本：", true);
  AppendExchangeUnits(*field, units, runState.principal, true, first = true);
  line("\n副本：", true);
  AppendExchangeUnits(*field, units, runState.secondary, true, first = true);
  line("\n非電子交換受文單位：︵＊者表示有附件︶\n", false);
  line("正本：", true);
  AppendExchangeUnits(*field, units, runState.principal, false, first = true);
  AppendHolders(*field, runState.copyHolders, first);
  AppendHolders(*field, runState.fileHolders, first);
  line("\n副本：", true);
  AppendExchangeUnits(*field, units, runState.secondary, false, first = true);
  line("\n", false);
  static_cast<void>(document.PushEmbeddedStream(field));
  field->LayoutAll(document.GetFontData());
  document.RelayoutFields();
  PrintListPages(document, GetPageCountShown(), true);
}

// The units listed in `lines` that are exchanged electronically (or, with `exchange` off,
// those that are not), each after "、" but the first under its label, "＊" marking those that
// receive the attachments.
void QelEditView::AppendExchangeUnits(LinkTextStream& field, CostomObjList& units,
                                      StringList& lines, bool exchange, bool& first) {
  for (std::int32_t i = 0; CostomObj* unit = units.GetAt(i); ++i) {
    if ((unit->transferMethod == CostomObj::kExchange) != exchange) continue;
    if (!ListsUnit(lines, *unit)) continue;
    const char* other = exchange ? unit->secondName : unit->thirdName;
    const bool attached = runState.namesWithAttachments.IndexOf(unit->name) >= 0 ||
                          runState.namesWithAttachments.IndexOf(other) >= 0;
    AppendListedName(field, unit->secondName, attached, first);
  }
}

void QelEditView::AppendHolders(LinkTextStream& field, StringList& holders, bool& first) {
  for (std::int32_t i = 0; const char* holder = holders.GetAt(i); ++i) {
    std::string plain = holder, note;
    SplitBracketSuffix(plain, note);
    const bool attached = runState.namesWithAttachments.IndexOf(holder) >= 0 ||
                          runState.namesWithAttachments.IndexOf(plain.c_str()) >= 0;
    AppendListedName(field, holder, attached, first);
  }
}

void QelEditView::AppendListedName(LinkTextStream& field, const std::string& name, bool attached,
                                   bool& first) {
  const std::string text = (first ? "" : "、") + std::string(attached ? "＊" : "") + name;
  first = false;
  static_cast<void>(field.InsertText(text.c_str(), field.GetCount(), false, field.GetDirection(), 0,
                                     0, BaseWord::kNoShadeColor));
}

// A unit is listed when a line's name, with or without its note, is its name or second name.
bool QelEditView::ListsUnit(StringList& lines, const CostomObj& unit) {
  for (std::int32_t i = 0; const char* line = lines.GetAt(i); ++i) {
    std::string plain = RecipientsName(line), note;
    const std::string whole = plain;
    SplitBracketSuffix(plain, note);
    for (const std::string& name : {whole, plain})
      if (!name.empty() && (name == unit.name || name == unit.secondName)) return true;
  }
  return false;
}

// The list's pages to the run's output: the printer, as its own print document, or page
// images named after the output path.
void QelEditView::PrintListPages(QELFileData& list, int pages, bool exchange) {
  if (runState.pausePerPage) WarningBox("請更換紙匣");
  if (exchange && printProgress == nullptr)
    printProgress = OpenPercentageWindow("列印訊息", this, "", &runState.cancelled);
  ShowProgressText("列印行文名單");
  runState.listDocument = &list;
  const bool printer = runState.outputType == PrintRunState::kPrinter ||
                       runState.outputType == PrintRunState::kNoPages;
  // The file printer's file of the run takes the list after the copies: a file of its own
  // would be asked for under the same name and could replace theirs.
  const bool intoRunFile = printer && fileRunDocument && IsPrintBegun();
  if (printer && !intoRunFile) {
    EndPrint();
    if (!BeginPrint(titleText.c_str(), runState.copies, &runState.cancelled, runState.background,
                    printProgress)) {
      ShowError();
      runState.finished = true;
    }
  }
  for (int page = 1; page <= pages && !runState.finished; ++page) {
    QRNPaper* paper = list.GetPaperOfPage(page);
    PageSettings settings;
    if (paper != nullptr) {
      paper->GetPrinterSettings(settings.printer, settings.paper, settings.orientation,
                                settings.bin);
      paper->GetPaperSize(settings.builtinPaper, settings.width, settings.height,
                          settings.paperOrientation);
    }
    ClearError();
    printPass.page = page;
    bool done = true;
    if (printer) {
      done = PrintPage(settings);
    } else if (runState.IsImageOutput()) {
      const std::string path = ListImagePath(runState.outputPath, exchange ? "" : "0", page);
      if (!MayWritePageImage(path)) break;
      done = RenderPageImage(runState.outputFormat, path.c_str(), runState.imageDpi,
                             runState.outputType == PrintRunState::kColourImages ? 1 : 0,
                             &runState.cancelled, printProgress);
    }
    if (!done || HasError() || runState.cancelled) {
      ShowError();
      runState.finished = true;
    }
  }
  if (printer && !intoRunFile) static_cast<void>(EndPrint());
  printPass.page = 0;
  runState.listDocument = nullptr;
  GotoPage(currentPage, true);
}
