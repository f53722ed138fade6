// The field-text file of output format 5: every non-empty field of the document under its
// name, the document number split into its issue word and number.
#pragma once

class BaseFileIO;
class LinkTextStream;
class QELFileData;

/// Writes the file; it is replaced only when written whole. False, with the reason pending,
/// otherwise.
[[nodiscard]] bool WriteIssueNumberFile(const char* path, QELFileData& document);

/// Writes the lines of one field: its name and "：", then its text; the document number as
/// "發文字：" with the text before "字第" and "發文號：" with the text after it (the whole
/// text without "字第"). False when a write failed.
[[nodiscard]] bool WriteIssueNumberParts(BaseFileIO& file, LinkTextStream& field);
