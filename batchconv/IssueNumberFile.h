// The field-text file of output format 5: every non-empty field of the document under its
// name, the document number split into its issue word and number.
#pragma once

class BaseFileIO;
class QELFileData;

/// Writes the file; it is replaced only when written whole. False, with the reason pending,
/// otherwise.
[[nodiscard]] bool WriteIssueNumberFile(const char* path, QELFileData& document);

/// Writes the lines of one field; false when a write failed.
[[nodiscard]] bool WriteIssueNumberParts(BaseFileIO& file, QELFileData& document, int field);
