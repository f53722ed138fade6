// A document built from a merge file instead of loaded: the records of a list file into the
// frames of the papers' fields, or an award proposal or decision into the fields of a
// document with the standard wording. The document view calls it while it is made.
#pragma once

#include <string>

class QELFileData;

namespace qelview {

/// What a merge file holds: a list file, an award proposal or an award decision (the input
/// format less 14).
enum MergeKind { kMergeList = 0, kMergeAwardProposal = 2, kMergeAwardDecision = 3 };

/// Builds the document from the file of that kind; false when the file is missing or cannot
/// be read, ends inside its header, or is otherwise refused by its reader.
bool MergeDataFile(QELFileData& document, const std::string& path, int kind);

bool MergeListFile(QELFileData& document, const std::string& path);
bool MergeAwardProposal(QELFileData& document, const std::string& path);
bool MergeAwardDecision(QELFileData& document, const std::string& path);

/// The largest number of frames any field has on the paper of the page.
int MaxFieldItemCount(QELFileData& document, int page);

/// The value into frame `item` of the field on the paper of the page: nothing unless the
/// paper frames that field at least `item` times and the document has the field; the value
/// follows a frame break except in the first frame of page 1.
void FillFieldItem(QELFileData& document, int page, int item, const std::string& name,
                   const std::string& value);

}  // namespace qelview
