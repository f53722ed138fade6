// The fields an import filled whose text no page of the document shows, since no paper of
// the document has a cell of that name: the text stays in the document, unseen and unprinted,
// so the clerk is told which fields they are.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// The names of the document's fields that hold text, in the document's order.
std::vector<std::string> FilledFieldNames(QELFileData& document);

/// Those of `names` whose field holds text of which the laid-out document shows nothing.
/// Lays the document out first.
std::vector<std::string> UnplacedFields(QELFileData& document,
                                        const std::vector<std::string>& names);

/// The notice that names the fields; empty when there are none.
std::string UnplacedFieldsNotice(const std::vector<std::string>& names);
