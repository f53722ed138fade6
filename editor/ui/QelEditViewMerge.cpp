// The per-recipient merge of a print run: before each print the previous recipient's changes
// are undone and the next recipient goes into the document (its name into the target field,
// its address and postal code into their fields, the next string-variable values into the
// text); the prints by named holder after the recipients; and the document given back.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Settings.h"
#include "base/ui/PumpMessages.h"
#include "dispatch/AddressBookClient.h"
#include "dispatch/CostomObj.h"
#include "dispatch/PrivateUnitList.h"
#include "dispatch/RecipientRuns.h"
#include "dispatch/StringVariable.h"
#include "docfile/LinkTextStream.h"
#include "editor/RecipientPhases.h"
#include "editor/ui/QelEditView.h"
#include "shell/SplitBracketSuffix.h"
#include "text/BaseWord.h"
#include "text/BracketPairs.h"

namespace {

// A recipient line's name (with its note) stands after its number and blank.
constexpr std::size_t kRecipientPrefix = 6;
constexpr int kVariableValueBytes = 256;
// Source entries: a kind of three characters, "：", the name from the ninth byte on.
constexpr std::size_t kSourceKindBytes = 6;
constexpr std::size_t kSourceNameAt = 8;

std::string TakeFirst(StringList& list) {
  std::string text = list.GetAt(0) != nullptr ? list.GetAt(0) : "";
  list.DeleteAt(0);
  return text;
}

std::string NameOfLine(const std::string& line) {
  return line.size() > kRecipientPrefix ? line.substr(kRecipientPrefix) : std::string();
}

bool ReadMergeFlag(const char* key) {
  bool flag = false;
  return GetSettingBool("ZVQEL", key, flag) && flag;
}

}  // namespace

// --- the merge ---------------------------------------------------------------------------

bool QelEditView::MergeNextRecipient() {
  if (runState.finished || runState.cancelled || !runState.active) return false;
  if (runState.distributionKind == 0 && runState.variableCount == 0) return MergeSingleCopy();
  PumpUnlessPreview();
  RestoreMergedDocument();
  FillDraftDistribution();
  HideSignatureForPrint();
  if (!HideBodyComments()) return EndMerge();
  LinkTextStream* sourceField = nullptr;
  if (runState.distributionKind != 0 && !MergeNextRecipientFields(sourceField)) return false;
  if (ReadMergeFlag("NotPrintBracket")) CutTargetNote();
  PumpUnlessPreview();
  if (runState.cancelled) return false;
  if (runState.variableCount > 0 && !MergeStringVariables(sourceField)) return false;
  PumpUnlessPreview();
  if (runState.cancelled) return false;
  FinishMerge();
  return true;
}

// One principal copy without string variables: the document prints once, as it stands.
bool QelEditView::MergeSingleCopy() {
  if (runState.recipientPhase != 0) return false;
  HideSignatureForPrint();
  FillDraftDistribution();
  runState.recipientPhase = 1;
  printPass.copyClass = CopyClassOfPhase(runState.recipientPhase);
  runState.lastPageFit = document.GetStreams().FitLastPage(document.GetFontData());
  printPass.lastPaperForLastPage = runState.lastPageFit;
  return true;
}

void QelEditView::PumpUnlessPreview() {
  if (!runState.previewShown) PumpMessages();
}

bool QelEditView::EndMerge() {
  if (HasError()) ShowError();
  runState.finished = true;
  return false;
}

// The next recipient by phase into the target field, or the extra copy's holder; false when
// the run has no recipient left or a failure ended it.
bool QelEditView::MergeNextRecipientFields(LinkTextStream*& sourceField) {
  const RecipientListState lists{runState.principal.IsEmpty(), runState.secondary.IsEmpty(),
                                 runState.copyHolders.IsEmpty(), runState.printCopies};
  const RecipientStep step = NextRecipientStep(runState.recipientPhase, lists);
  printPass.copyClass = CopyClassOfPhase(runState.recipientPhase);
  switch (step.source) {
    case RecipientSource::kNone:
      return false;
    case RecipientSource::kPrincipal:
      return MergeRecipient(TakeFirst(runState.principal), sourceField);
    case RecipientSource::kSecondary:
      return MergeRecipient(TakeFirst(runState.secondary), sourceField);
    case RecipientSource::kCopyHolders:
      break;
  }
  ClearError();
  if (step.seedCopyHolders && !runState.copyHolders.Add(recipient_phase::kAsRecipients))
    return EndMerge();
  runState.variableCount = 0;
  if (!ReplaceForPrint(runState.targetField, TakeFirst(runState.copyHolders)) || HasError())
    return EndMerge();
  return true;
}

bool QelEditView::MergeRecipient(const std::string& line, LinkTextStream*& sourceField) {
  const std::string name = NameOfLine(line);
  if (runState.printList && runState.runMode == 0 && !runState.printedList.Add(name.c_str()))
    return EndMerge();
  if (!ReplaceForPrint(runState.targetField, name) || HasError()) return EndMerge();
  std::string plain = name, note;
  SplitBracketSuffix(plain, note);
  if (runState.recipientTextOutput) static_cast<void>(runState.mailLines.Add(name.c_str()));
  CostomObj unit;
  const bool known = AddressBookGetOrgData(plain.c_str(), unit);
  const std::string address = known ? std::string(unit.address) : FindUnitAddress(plain);
  const std::string postcode = known ? std::string(unit.postalCode) : FindUnitPostcode(plain);
  if (LinkTextStream* field = document.FindField("受文機關地址")) {
    if (runState.recipientTextOutput) static_cast<void>(runState.mailLines.Add(address.c_str()));
    if (!ReplaceForPrint(field, address)) return EndMerge();
  }
  if (LinkTextStream* field = document.FindField("受文機關郵遞區號")) {
    if (!ReplaceForPrint(field, postcode)) return EndMerge();
  }
  if (runState.distributionKind == 2) {
    sourceField = RecipientSourceField(std::atoi(line.substr(0, kRecipientPrefix).c_str()));
    if (sourceField != nullptr && !ReplaceForPrint(sourceField, name)) return EndMerge();
  }
  return !HasError() || EndMerge();
}

// Kind 2 prints the recipient also in the text field its list came from (source 0 for the
// principal list, 1 for the secondary list), unless that is the target field.
LinkTextStream* QelEditView::RecipientSourceField(int number) {
  const char* source = document.GetMultiSources().GetAt(number);
  if (source == nullptr) return nullptr;
  const std::string entry = source;
  if (entry.size() <= kSourceNameAt || entry.compare(0, kSourceKindBytes, "文字欄") != 0)
    return nullptr;
  LinkTextStream* field = document.FindField(entry.substr(kSourceNameAt).c_str());
  return field != runState.targetField ? field : nullptr;
}

// The field's text kept for the end of the run (once per run of changes, so that a second
// change never keeps the first one's text), then replaced by `text`.
bool QelEditView::ReplaceForPrint(LinkTextStream* field, const std::string& text) {
  // An empty field that stays empty is left alone.
  if (field == nullptr || (text.empty() && field->GetCount() == 0)) return true;
  if (!SaveForPrint(field)) return false;
  field->Clear();
  return text.empty() || field->InsertText(text.c_str(), 0, false, field->GetDirection(), 0, 0,
                                           BaseWord::kNoShadeColor);
}

bool QelEditView::SaveForPrint(LinkTextStream* field) {
  for (const LinkTextStream* saved : savedForPrint)
    if (saved == field) return true;
  if (!field->SaveCopy()) return false;
  savedForPrint.push_back(field);
  return true;
}

// The note of the recipient (from the first opening bracket on) stays off the page.
void QelEditView::CutTargetNote() {
  LinkTextStream* target = runState.targetField;
  if (target == nullptr) return;
  for (std::int32_t i = 0; i < target->GetCount(); ++i) {
    const BaseWord* word = target->GetWord(i);
    if (word != nullptr &&
        GetClosingBracket(static_cast<std::uint16_t>(word->GetCode()), nullptr)) {
      target->DeleteRange(i, target->GetCount() - 1);
      return;
    }
  }
}

// The next `variableCount` values replace the variables of every field but the target and
// the source field. Too few values end the run: with a message, unless a single copy run has
// used its values up exactly.
bool QelEditView::MergeStringVariables(LinkTextStream* sourceField) {
  std::vector<std::string> values;
  while (static_cast<int>(values.size()) < runState.variableCount &&
         !runState.variableValues.IsEmpty()) {
    values.push_back(TakeFirst(runState.variableValues));
  }
  if (HasError()) return EndMerge();
  if (static_cast<int>(values.size()) < runState.variableCount) {
    if (runState.distributionKind != 0 || !values.empty()) WarningBox("字串變數資料不足");
    runState.finished = true;
    return false;
  }
  QELTextStreamList& streams = document.GetStreams();
  for (Object* o = streams.First(); o != nullptr; o = streams.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    if (field == runState.targetField || field == sourceField) continue;
    if (!ReplaceStringVariables(*field, values)) break;
  }
  return !HasError() || EndMerge();
}

bool QelEditView::ReplaceStringVariables(LinkTextStream& field,
                                         const std::vector<std::string>& values) {
  std::int32_t first = 0, last = 0;
  int number = 0;
  if (!FindStringVariable(field, 0, first, last, number)) return true;
  if (!SaveForPrint(&field)) return false;
  do {
    const std::size_t at = static_cast<std::size_t>(number - 1);
    const std::string value = at < values.size() ? values[at] : std::string();
    if (!field.ReplaceText(first, last, value.c_str())) return false;
    if (value.empty()) last = first - 1;
  } while (FindStringVariable(field, last, first, last, number));
  return true;
}

// The changed fields back into their hosts and laid out again (the others kept their
// layout), the last page on its paper; no page keeps an image of the document before.
void QelEditView::FinishMerge() {
  static_cast<void>(document.PushEmbeddedFields());
  for (LinkTextStream* field : savedForPrint) field->LayoutAll(document.GetFontData());
  runState.lastPageFit = document.GetStreams().FitLastPage(document.GetFontData());
  printPass.lastPaperForLastPage = runState.lastPageFit;
  if (runState.previewShown) Invalidate();
  document.ReleasePageImages(0, false);
  MarkEmptyFieldFrames();
}

// --- prints by named holder ------------------------------------------------------------------

bool QelEditView::NextCopyListRecipient() {
  if (runState.finished || runState.cancelled) return false;
  // The holder of the copy just printed is used up only now that it has printed.
  if (PrintedForHolder(runState.recipientPhase)) {
    StringList& printed = runState.recipientPhase == recipient_phase::kCopyHolders
                              ? runState.copyHolders
                              : runState.fileHolders;
    if (!printed.IsEmpty()) printed.DeleteAt(0);
  }
  runState.recipientPhase =
      HolderPhase(printSettings.copyClassStamp, runState.copyHolders.IsEmpty());
  runState.lastPageFit = document.GetStreams().FitLastPage(document.GetFontData());
  printPass.lastPaperForLastPage = runState.lastPageFit;
  printPass.copyClass = CopyClassOfPhase(runState.recipientPhase);
  const char* copyHolder = runState.copyHolders.GetAt(0);
  const char* fileHolder = runState.fileHolders.GetAt(0);
  printPass.holders = {true, copyHolder != nullptr ? copyHolder : "",
                       fileHolder != nullptr ? fileHolder : ""};
  const StringList& list = runState.recipientPhase == recipient_phase::kCopyHolders
                               ? runState.copyHolders
                               : runState.fileHolders;
  return !list.IsEmpty();
}

// --- the document given back ---------------------------------------------------------------

void QelEditView::HideSignatureForPrint() {
  if (!runState.noSignature) return;
  LinkTextStream* signature = document.FindField("落款");
  if (signature == nullptr) return;
  if (!SaveForPrint(signature)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return;
  }
  signature->Clear();
  static_cast<void>(document.PushEmbeddedStream(signature));
  signature->LayoutAll(document.GetFontData());
}

void QelEditView::FillDraftDistribution() {
  if (!electronicExchange) return;
  char kind[80] = {};
  document.GetFixedText("公文文別", kind, sizeof kind);
  int at = 0;
  if (QELFileData::FindSubstring(kind, "稿", at))
    static_cast<void>(document.FillDistributionList(false, true));
}

void QelEditView::RestoreMergedDocument() {
  if (electronicExchange) document.ClearExchangePrintFields();
  for (LinkTextStream* field : savedForPrint) field->RestoreSavedCopy(document.GetFontData());
  savedForPrint.clear();
  static_cast<void>(document.PushEmbeddedFields());
  if (runState.lastPageFit) {
    document.GetStreams().RelayoutLastPage(document.GetFontData());
    runState.lastPageFit = false;
  }
}

// --- string variables and private units ----------------------------------------------------

int QelEditView::CountStringVariables() {
  int highest = 0;
  QELTextStreamList& streams = document.GetStreams();
  for (Object* o = streams.First(); o != nullptr; o = streams.Next(o)) {
    auto* field = static_cast<LinkTextStream*>(o);
    std::int32_t from = 0, first = 0, last = 0;
    int number = 0;
    while (FindStringVariable(*field, from, first, last, number)) {
      if (number > highest) highest = number;
      from = last;
    }
  }
  return highest;
}

bool QelEditView::LoadStringVariableValues() {
  StringList& values = runState.variableValues;
  values.DeleteAll();
  std::int32_t added = 0;
  const auto add = [&](const std::string& value) {
    ++added;
    static_cast<void>(values.Add(value.c_str()));
  };
  StringList& sources = runState.variableSources;
  for (std::int32_t i = 0; const char* source = sources.GetAt(i); ++i) {
    const std::string entry = source;
    if (entry.size() <= kSourceNameAt) continue;
    const std::string kind = entry.substr(0, kSourceKindBytes);
    const std::string name = entry.substr(kSourceNameAt);
    if (kind == "文字欄") {
      for (const std::string& run :
           RecipientRuns(document.FindField(name.c_str()), kVariableValueBytes)) {
        add(run);
      }
    } else if (kind == "詞庫欄") {
      EachPhrase(name, add);
    } else if (kind == "文字檔") {
      // An empty line is a value of one blank.
      const auto line = [&](const std::string& text) { add(text.empty() ? " " : text); };
      if (!ReadSourceLines(name, kVariableValueBytes, line)) return false;
    }
  }
  if (added != values.GetCount()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  return true;
}

std::string QelEditView::FindUnitPostcode(const std::string& name) {
  StringList& units = document.GetMultiTargetFields();
  return GetPrivateUnit(units, FindPrivateUnit(units, name)).postcode;
}

std::string QelEditView::FindUnitAddress(const std::string& name) {
  StringList& units = document.GetMultiTargetFields();
  return GetPrivateUnit(units, FindPrivateUnit(units, name)).address;
}
