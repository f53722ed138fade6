// The fixed-record exchange file (*.edi): one document as 256-byte text records "OD01" to
// "OD08" (head, receivers, meeting, receiver texts, subject, explanation, attendees,
// attachments), each beginning with its type, the document number and a sequence.
#pragma once

#include "exchange/FieldsNotCarried.h"

class BaseFileIO;
class QELFileData;

/// Whether a document that names no receiver may be written: a file for its recipients
/// needs them, the document's own copy for a document-management system does not.
enum class EdiReceivers { kRequired, kOptional };

/// The file as the clerk knows it, in the notice of the fields it does not carry.
inline constexpr const char* kEdiFileTitle = "電子交換檔（EDI）";

/// Writes the document's file, which replaces `path` only when written whole. With a
/// receiver name that one name stands for all receivers, with the copy kind given (0 正本,
/// 1 副本); `receiverTexts` adds the receiver-text records, `longForm` the explanation
/// records (and drops the electronic-exchange mark of the receiver records). Errors of the
/// organisation-code database stay pending without failing the export. A text longer than
/// its place in the records is cut to it, and a value outside a code table (速別, 發文密等,
/// 公文性質, 公文文別) written as the code a reader takes it by; `report`, when given,
/// receives these and the fields whose text the file holds, the attachment list among them
/// when their files are written. Refused, nothing written and the reason pending, when with
/// receivers required the document names no receiver; false as well when the file cannot be
/// written.
[[nodiscard]] bool ExportEDI(QELFileData& document, const char* path, const char* receiver,
                             int copyKind, bool receiverTexts, bool longForm,
                             EdiReceivers receivers = EdiReceivers::kRequired,
                             ExportReport* report = nullptr);

/// How the import treats the word part of the document number.
struct EdiImportOptions {
  /// The first number of 1 to 100 becomes the footnote symbol of the convention.
  bool convertSymbolNumbers = false;
  /// ASCII digits of the word part and of the number become Chinese numerals.
  bool digitsToChinese = false;
  int footnoteConvention = 0;
};

/// Reads a file into the document's fields; false with the error pending. The fields read
/// before a failure keep what was read.
[[nodiscard]] bool ImportEDI(QELFileData& document, const char* path,
                             const EdiImportOptions& options);
/// Reads records from the stream's position to its end.
[[nodiscard]] bool ReadEDI(QELFileData& document, BaseFileIO& stream,
                           const EdiImportOptions& options);
