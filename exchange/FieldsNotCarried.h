// The fields an exchange file has no place for: a writer records the fields it took text
// from, and the clerk or caller is told which fields holding text the file left out, so that
// a file that cannot carry everything (a signature, a field outside its records) is still
// written, but never in silence.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// The name the document's attachment list goes by, as the tagged text names it; a writer
/// records it once it wrote the attachments' files.
inline constexpr const char* kAttachmentListName = "附件檔案";

/// The names of the fields whose text a writer put into its file, in any order; a name may
/// come more than once.
using CarriedFields = std::vector<std::string>;

/// The fields holding text (FieldsHoldingText) that `carried` does not name, in the
/// document's order, the program's date and time stamps aside; then the attachment list
/// when the document has attachments and `carried` does not name it.
std::vector<std::string> FieldsNotCarried(QELFileData& document, const CarriedFields& carried);

/// Says in the warning box which fields (FieldsNotCarried) the file, named as the clerk
/// knows its kind (電子交換檔（EDI）, ...), did not carry; nothing when it carried all.
void ReportFieldsNotCarried(QELFileData& document, const char* file, const CarriedFields& carried);
