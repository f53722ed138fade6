// The fields a document holds text in that its papers have no cell for: an imported file may
// carry fields the paper lacks, whose text the document keeps but no page shows.
#pragma once

#include <string>
#include <vector>

class LinkTextStream;
class QELFileData;

/// The main fields holding words of the document's own, in the document's order: fields
/// embedded in a template's text and fields taken over from a template aside, whose words
/// the template has.
std::vector<const LinkTextStream*> FieldsHoldingText(QELFileData& document);

/// Shows the lead followed by the names joined by the separator in the warning box; nothing
/// when there is no name.
void WarnOfFields(const std::string& lead, const std::vector<std::string>& names,
                  const char* separator = "、");

/// The main fields holding words (FieldsHoldingText) that no loaded paper in use (first,
/// continuation, last and page papers) has a cell for, in the document's order. Empty when
/// no paper is loaded.
std::vector<std::string> FieldsWithoutCell(QELFileData& document);

/// Says which fields (FieldsWithoutCell) the papers have no cell for, in the warning box;
/// nothing when there is none.
void ReportFieldsWithoutCell(QELFileData& document);
