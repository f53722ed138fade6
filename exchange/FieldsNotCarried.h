// The fields an exchange file has no place for: a writer records the fields it took text
// from, and what it wrote otherwise than the document holds it, and the clerk or caller is
// told which fields holding text the file left out, which values it wrote as its code tables
// have them and which texts it cut to their room, so that a file that cannot carry everything
// (a signature, a field outside its records, the attachments) is still written, but never in
// silence.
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

/// What a writer tells of the file it wrote.
struct ExportReport {
  /// The fields whose text the file holds (the attachment list as kAttachmentListName).
  CarriedFields carried;
  /// Values written as the file's code tables have them, each as "速別「特急件」改為「普通件」".
  std::vector<std::string> recoded;
  /// Texts cut to their room in the file, each as the refusals of a text too long word it.
  std::vector<std::string> cut;
  /// Fields of several lines of which the file holds the first line alone.
  std::vector<std::string> firstLineOnly;
};

/// Adds what a package carries beside its exchange files: the attachment list, which its list
/// names and whose files go beside it, and the attachment note (附件, 附件說明), which goes
/// in the files of the recipients that receive the attachments.
void CarryPackageAttachments(CarriedFields& carried);

/// The fields holding text (FieldsHoldingText) that `carried` does not name, in the
/// document's order, the program's date and time stamps aside; then the attachment list
/// when the document has attachments and `carried` does not name it.
std::vector<std::string> FieldsNotCarried(QELFileData& document, const CarriedFields& carried);

/// Says in the warning box which fields (FieldsNotCarried) the file, named as the clerk
/// knows its kind (電子交換檔（EDI）, ...), did not carry, the attachment list followed by the
/// attachments' files; nothing when it carried all.
void ReportFieldsNotCarried(QELFileData& document, const char* file, const CarriedFields& carried);

/// ReportFieldsNotCarried, then a warning each for the values recoded, the texts cut and the
/// fields written in part that the report names.
void ReportExport(QELFileData& document, const char* file, const ExportReport& report);
