// The field file of the exchange: every field between a line "<name>" and a line "</name>",
// its text in between plain (characters and line ends) or in the text engine's tagged form
// (indents as full-width blanks, lines wrapped after 70 bytes, paragraph ends as empty lines).
#pragma once

class QELFileData;

/// Every main field that holds words or is bound to a frame, but none taken over from an
/// attached template; the file is replaced only after a sound write. Refused, nothing
/// written and the attachments named by file name, when the document has attachments,
/// which the file has no place for. False with the error posted.
[[nodiscard]] bool ExportTaggedText(QELFileData& document, const char* path, bool plain);
/// Each block "<name>" ... "</name>" (or the end of the file) into the field of that name,
/// made when missing and emptied first; lines outside blocks are passed over, and a line
/// inside a block that begins with "<" but does not end it is text. False when a field cannot
/// be had or its text cannot be read, the fields read so far kept.
[[nodiscard]] bool ImportTaggedText(QELFileData& document, const char* path, bool plain);
