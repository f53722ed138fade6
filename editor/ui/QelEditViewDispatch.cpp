// Electronic dispatch from the view (command 1133 and mode 1 of the print driver): the unit
// records of the recipients, the transfer method of each, the package the send program
// takes from the send directory, and the paper copies of the units that receive paper. What
// the run writes and prints is planned in dispatch/ (PlanDispatch); this file carries it out.
#include <cstdio>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/ui/PercentageWindow.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/DispatchPlan.h"
#include "dispatch/ExchangeRoster.h"
#include "dispatch/TransferInfoFile.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/QelEditView.h"
#include "exchange/ExportXML.h"
#include "exchange/PackageFiles.h"
#include "shell/FieldItems.h"
#include "shell/IssueNumberName.h"
#include "shell/SplitBracketSuffix.h"

namespace {

constexpr std::size_t kDispatchLinePrefix = 6;
constexpr std::size_t kDispatchNameBytes = 80;
constexpr char kDispatchRosterDtd[] = "91_Roster.dtd";

std::vector<std::string> DispatchTexts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; const char* text = list.GetAt(i); ++i) texts.emplace_back(text);
  return texts;
}

void FillDispatchList(StringList& list, const std::vector<std::string>& texts) {
  list.DeleteAll();
  for (const std::string& text : texts) static_cast<void>(list.Add(text.c_str()));
}

// The issue number up to the first blank that is not its first character.
std::string DispatchBaseName(QELFileData& document) {
  char number[QELFileData::kIssueNumberSize] = {};
  document.GetIssueNumberText(number);
  std::string base = number;
  const std::size_t blank = base.find(' ', 1);
  if (blank != std::string::npos) base.resize(blank);
  return base;
}

void SayListNotMade(const std::string& path) {
  char text[PathSize + 64];
  std::snprintf(text, sizeof text, "傳遞資訊檔[%s]無法產生", path.c_str());
  WarningBox(text);
}

}  // namespace

void QelEditView::FindDispatchCommands() {
  Responses.AddCommand(kElectronicDispatch, [this] { CmElectronicDispatch(); });
}

void QelEditView::CmElectronicDispatch() {
  if (runState.previewShown || (openMode != kModeNormal && openMode != kModeReadOnly)) return;
  UpdateCaretField();
  if (document.GetXmlKind() > 9) {
    WarningBox("本文別無法轉換為研考會XML資料檔");
    return;
  }
  if (RefusesExchange()) return;
  PrintAndDispatch(1);
}

// --- before the options ------------------------------------------------------------------------

bool QelEditView::PrepareDispatch() {
  if (!electronicExchange) {
    WarningBox("本文為非電子交換處理文件");
    return false;
  }
  if (document.GetExchangeSettings().exchangeClass == 2) {
    WriteBulletinPackage();
    return false;
  }
  runState.fromSheet = 1;
  runState.toSheet = -1;
  runState.pageSelection = PrintRunState::kAllSheets;
  runState.copies = 1;
  runState.preview = false;
  runState.outputType = PrintRunState::kPrinter;
  return true;
}

// A posting on the bulletin board goes out as the document, its XML file and the list, to
// nobody in particular.
void QelEditView::WriteBulletinPackage() {
  std::string directory, base;
  if (!DispatchPackagePlace(directory, base)) return;
  PackageFiles files;
  const std::string document0 = JoinedPath(directory, base + ".qel");
  const std::string xml = JoinedPath(directory, base + ".di");
  const std::string list = JoinedPath(directory, base + ".lst");
  ClearError();
  bool written = SavePackageDocument(document0);
  if (written) files.Wrote(document0);
  CarriedFields carried;
  written = written && ExportXML(document, xml.c_str(), true, false, nullptr, &carried);
  if (written) files.Wrote(xml);
  CarryPackageAttachments(carried);
  TransferInfoRequest request;
  request.form = TransferInfoForm::kBulletin;
  request.outputDirectory = directory;
  request.xmlTitle = base + ".di";
  std::string text;
  written = written && ComposeTransferInfo(document, request, files.copies, text) &&
            ReplaceFileContents(list.c_str(), text);
  if (!written) {
    files.RemoveAll();
    if (!ShowError()) SayListNotMade(list);
    static_cast<void>(document.SetDistribution(false, nullptr, nullptr, nullptr));
    return;
  }
  TellCaller({xml, list});
  ReportFieldsNotCarried(document, kXmlFileTitle, carried);
  WarningBox("本文為電子交換第3類處理方式完畢");
}

bool QelEditView::DispatchPackagePlace(std::string& directory, std::string& base) {
  char dax[PathSize] = {};
  GetDaxFilePath(dax);
  // The caller takes the files itself: the send queue never sees them.
  directory = KeepsCallerFileList() ? TempDirectoryInUse() : std::string(dax);
  base = DispatchBaseName(document);
  if (IsPlainIssueNumber(base) && !directory.empty() && IsDirectory(directory.c_str())) return true;
  SayListNotMade(JoinedPath(directory, base + ".lst"));
  return false;
}

bool QelEditView::SavePackageDocument(const std::string& path) {
  const QELFileData::PrintSettings kept = document.GetPrintSettings();
  QELFileData::PrintSettings single = kept;
  single.printRun = 0;
  document.SetPrintSettings(single);
  const bool saved = document.Save(path.c_str(), true, false, true, true);
  document.SetPrintSettings(kept);
  return saved;
}

// --- the run ---------------------------------------------------------------------------------

void QelEditView::RunDispatch() {
  if (runState.distributionKind == 0) {
    LinkTextStream* receiver = document.FindField("受文機關");
    if (receiver == nullptr) {
      WarningBox("找不到受文機關欄位");
      EndPrintSession();
      return;
    }
    runState.principal.DeleteAll();
    const std::string line = "      " + FieldFirstRun(receiver, kDispatchNameBytes);
    static_cast<void>(runState.principal.Add(line.c_str()));
  }
  static_cast<void>(document.SetDistribution(!runState.variableValues.IsEmpty(),
                                             &runState.variableValues, &runState.principal,
                                             &runState.secondary));
  runState.savedPrincipal.DeleteAll();
  runState.savedSecondary.DeleteAll();
  runState.savedPrincipal.AddAll(runState.principal);
  runState.savedSecondary.AddAll(runState.secondary);
  CostomObjList units;
  dispatchUnits = &units;
  BuildDispatchUnits();
  DispatchPlan plan;
  bool go = RunSendQELTypeSelector(this, units);
  if (go) {
    DispatchLists lists;
    lists.principal = DispatchTexts(runState.principal);
    lists.secondary = DispatchTexts(runState.secondary);
    lists.withAttachments = DispatchTexts(runState.namesWithAttachments);
    lists.withoutAttachments = DispatchTexts(runState.namesWithoutAttachments);
    const char* type = DocCatalogue::GetType(document.GetDocType());
    lists.timeliness = type != nullptr && std::string(type).rfind("公文時效", 0) == 0;
    plan = PlanDispatch(units, lists, "");
    go = plan.electronicUnits == 0 || WriteDispatchPackage(plan);
  }
  if (go) {
    FillDispatchList(runState.printedList, plan.printedList);
    FillDispatchList(runState.principal, plan.paperPrincipal);
    FillDispatchList(runState.secondary, plan.paperSecondary);
    const bool paper = runState.principal.GetCount() + runState.secondary.GetCount() > 0 ||
                       runState.distributionKind != 0;
    if (paper && !runState.noPaper) PrintDispatchPaper();
    runState.principal.DeleteAll();
    runState.secondary.DeleteAll();
    runState.principal.AddAll(runState.savedPrincipal);
    runState.secondary.AddAll(runState.savedSecondary);
    if (runState.printList && !runState.finished) PrintRecipientList(units);
  }
  dispatchUnits = nullptr;
  EndPrintSession();
}

void QelEditView::BuildDispatchUnits(bool progress) {
  runState.cancelled = false;
  if (progress) printProgress = OpenPercentageWindow("搜尋通訊錄", this, "", &runState.cancelled);
  const int total =
      std::max(1, static_cast<int>(runState.principal.GetCount() + runState.secondary.GetCount()));
  for (StringList* list : {&runState.principal, &runState.secondary}) {
    for (std::int32_t i = 0; const char* line = list->GetAt(i); ++i) {
      const std::string text = line;
      const std::string named =
          text.size() > kDispatchLinePrefix ? text.substr(kDispatchLinePrefix) : std::string();
      std::string plain = named, note;
      SplitBracketSuffix(plain, note);
      if (printProgress != nullptr && !runState.cancelled) {
        printProgress->SetText(plain.c_str());
        printProgress->SetPercent((i + 1) * 100 / total);
      }
      CostomObj unit;
      unit.copyKind = list == &runState.principal ? CostomObj::kOriginal : CostomObj::kCopy;
      const auto defaults = [&] {
        unit.filled = 1;
        SetField(unit.name, plain.c_str());
        SetField(unit.secondName, named.c_str());
        SetField(unit.thirdName, named.c_str());
        SetField(unit.agencyCode, "0000000000");
        unit.transferMethod = CostomObj::kPaper;
      };
      defaults();
      if (!AddressBookOrgExists(plain.c_str())) {
        unit.filled = 0;
      } else if (!AddressBookGetOrgData(plain.c_str(), unit)) {
        CostomObj fresh;
        fresh.copyKind = unit.copyKind;
        unit.CopyFrom(fresh);
        defaults();
        unit.filled = 0;
      }
      static_cast<void>(dispatchUnits->AddCopy(&unit));
    }
  }
  if (printProgress != nullptr && !runState.cancelled)
    printProgress->CloseWindow(platform::IDCANCEL);
  delete printProgress;
  printProgress = nullptr;
  runState.cancelled = false;
}

// The package: the document, the XML files with their rosters, each e-mail unit's own XML
// file, and last the list, which the send program takes as the sign of a whole package. A
// failure removes every file the run wrote.
bool QelEditView::WriteDispatchPackage(const DispatchPlan& plan) {
  std::string directory, base;
  if (!DispatchPackagePlace(directory, base)) return false;
  const auto path = [&](const std::string& suffix) { return JoinedPath(directory, base + suffix); };
  PackageFiles files;
  ClearError();
  const auto wrote = [&](bool ok, const std::string& file) {
    if (ok) files.Wrote(file);
    return ok;
  };
  CarriedFields carried;
  CarryPackageAttachments(carried);
  const auto exportXml = [&](const std::string& file, bool attachments, const char* roster) {
    CarriedFields one;
    const bool ok = ExportXML(document, file.c_str(), attachments, false, roster, &one);
    carried.insert(carried.end(), one.begin(), one.end());
    return wrote(ok, file);
  };
  bool written = wrote(SavePackageDocument(path(".qel")), path(".qel"));
  for (const PlannedExport& e : plan.exports) {
    if (!written) break;
    const std::string roster = e.rosterName.empty() ? std::string() : path(e.rosterName);
    if (!roster.empty()) {
      written = wrote(WriteRosterXml(roster.c_str(), e.roster, kDispatchRosterDtd), roster);
    }
    const std::string rosterFile = roster.empty() ? std::string() : PathFileName(roster);
    written = written && exportXml(path(e.xmlName), e.attachments,
                                   roster.empty() ? nullptr : rosterFile.c_str());
  }
  for (const PlannedMailFile& mail : plan.mailFiles) {
    if (!written) break;
    document.SetSingleRecipient(mail.recipient.c_str());
    written = exportXml(path(mail.xmlName), mail.attachments, nullptr);
    document.SetSingleRecipient("");
  }
  TransferInfoRequest request;
  request.form = TransferInfoForm::kDispatch;
  request.principalLines = plan.principalLines;
  request.secondaryLines = plan.secondaryLines;
  request.outputDirectory = directory;
  request.xmlTitle = base + "-a.di";
  std::string text;
  written = written && ComposeTransferInfo(document, request, files.copies, text) &&
            ReplaceFileContents(path(".lst").c_str(), text);
  if (written) {
    files.Wrote(path(".lst"));
    TellCaller(files.Written());
    ReportFieldsNotCarried(document, kXmlFileTitle, carried);
    return true;
  }
  files.RemoveAll();
  if (!ShowError()) SayListNotMade(path(".lst"));
  static_cast<void>(document.SetDistribution(false, nullptr, nullptr, nullptr));
  return false;
}

// The caller's list names each file with its directory: the temporary directory is this
// program's own, which the caller has no other way to learn.
void QelEditView::TellCaller(const std::vector<std::string>& paths) {
  if (!KeepsCallerFileList()) return;
  callerFiles.insert(callerFiles.end(), paths.begin(), paths.end());
  std::string text;
  for (const std::string& file : callerFiles) text += file + "\r\n";
  if (!ReplaceFileContents(request.callerFileList.c_str(), text)) ShowError();
}

// The units left on the principal and secondary lists print one copy each, the stored
// distribution emptied after each so that the next copy is not taken for it.
void QelEditView::PrintDispatchPaper() {
  printProgress = OpenPercentageWindow("列印訊息", this, "", &runState.cancelled);
  printLoopRunning = true;
  for (int recipient = 1; !runState.finished && MergeNextRecipient(); ++recipient) {
    PrintRecipientPages(recipient);
    static_cast<void>(document.SetDistribution(false, nullptr, nullptr, nullptr));
    if (runState.withAttachments && !runState.finished) PrintAttachments();
  }
  printLoopRunning = false;
}
