// Moving a text read under one name of a field onto the cell of another.
#include "docfile/ExchangeFieldsOnCells.h"

#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/PapersInUse.h"
#include "docfile/QELFileData.h"

namespace {

/// A field holding words of the document's own; a template's fields keep theirs in it.
bool HoldsOwnText(const LinkTextStream* field) {
  return field != nullptr && field->GetCount() > 0 && !field->HasSourceName() &&
         !field->IsImported();
}

/// The empty field of the first name a cell shows; null when none does or its field holds
/// text already.
LinkTextStream* ShownField(QELFileData& document, const std::vector<QRNPaper*>& papers,
                           const FieldNames& names) {
  for (const char* name : names) {
    if (!HaveCell(papers, name)) continue;
    LinkTextStream* field = document.GetField(name);
    return field != nullptr && field->GetCount() == 0 ? field : nullptr;
  }
  return nullptr;
}

/// The first field of a name no cell shows that holds text of its own.
LinkTextStream* UnseenField(QELFileData& document, const std::vector<QRNPaper*>& papers,
                            const FieldNames& names) {
  for (const char* name : names)
    if (LinkTextStream* field = document.FindField(name);
        HoldsOwnText(field) && !HaveCell(papers, name))
      return field;
  return nullptr;
}

/// The words of `from`, with their format, appended to `to`; false when one could not be
/// placed (it stays in `from`).
bool MoveWords(LinkTextStream& from, LinkTextStream& to, FontData* fonts) {
  while (from.GetCount() > 0) {
    BaseWord* word = from.RemoveWord(0);
    if (word == nullptr) return false;
    if (!to.InsertWord(to.GetCount(), word, fonts)) {
      if (!from.InsertWord(0, word, fonts)) delete word;
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::string> PutExchangeFieldsOnCells(QELFileData& document) {
  std::vector<std::string> moved;
  const std::vector<QRNPaper*> papers = LoadedPapersInUse(document.GetMainPapers());
  if (papers.empty()) return moved;
  for (const ExchangeField kind : ExchangeFields()) {
    const FieldNames& names = ExchangeFieldNames(kind);
    LinkTextStream* unseen = UnseenField(document, papers, names);
    if (unseen == nullptr) continue;
    LinkTextStream* shown = ShownField(document, papers, names);
    if (shown == nullptr) continue;
    if (MoveWords(*unseen, *shown, document.GetFontData())) moved.emplace_back(unseen->GetName());
    shown->Relayout(document.GetFontData());
    unseen->Relayout(document.GetFontData());
  }
  return moved;
}
