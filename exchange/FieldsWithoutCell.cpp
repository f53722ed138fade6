/*
 * Finds the main fields whose words are the document's own and checks them against the cells of
 * the loaded papers. The same filter and the same warning box also serve the notice of fields an
 * exchange file left out.
 */
#include "exchange/FieldsWithoutCell.h"

#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/PapersInUse.h"
#include "docfile/QELFileData.h"

// The pointers are borrowed from the document's field list, so they hold only while those fields
// exist.
std::vector<const LinkTextStream*> FieldsHoldingText(QELFileData& document) {
  QELTextStreamList& fields = document.GetMainFields();
  std::vector<const LinkTextStream*> holding;
  for (std::int32_t i = 0; i < fields.GetCount(); ++i) {
    const auto* field = static_cast<LinkTextStream*>(fields.At(i));
    if (field->GetCount() == 0 || field->HasSourceName() || field->IsImported()) continue;
    holding.push_back(field);
  }
  return holding;
}

void WarnOfFields(const std::string& lead, const std::vector<std::string>& names,
                  const char* separator) {
  if (names.empty()) return;
  std::string text = lead;
  // The separator goes before each name but the first, so none trails at the end.
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : separator) + names[i];
  WarningBox(text.c_str());
}

std::vector<std::string> FieldsWithoutCell(QELFileData& document) {
  const std::vector<QRNPaper*> papers = LoadedPapersInUse(document.GetMainPapers());
  std::vector<std::string> names;
  // With no paper loaded there is nothing to compare with, so no field is reported.
  if (papers.empty()) return names;
  for (const LinkTextStream* field : FieldsHoldingText(document))
    if (!HaveCell(papers, field->GetName())) names.emplace_back(field->GetName());
  return names;
}

void ReportFieldsWithoutCell(QELFileData& document) {
  WarnOfFields("公文用紙沒有這些欄位，其文字保留在文卷中，但不印在用紙上：",
               FieldsWithoutCell(document));
}
