// The field file of the exchange: every field between a line "<name>" and a line "</name>",
// its text in between plain (characters and line ends) or in the text engine's tagged form
// (indents as full-width blanks, lines wrapped after 70 bytes, paragraph ends as empty lines).
#pragma once

#include "exchange/FieldsNotCarried.h"

class QELFileData;

/// The file as the clerk knows it, in the notice of the fields it does not carry.
inline constexpr const char* kTaggedSgmlFileTitle = "TolvarSGML交換檔";

/// Every main field that holds words or is bound to a frame, but none taken over from an
/// attached template; the file is replaced only after a sound write. The file has blocks for
/// fields alone: the attachments are left out, and `carried`, when given, receives the fields
/// written. False with the error posted.
[[nodiscard]] bool ExportTaggedText(QELFileData& document, const char* path, bool plain,
                                    CarriedFields* carried = nullptr);
/// Each block "<name>" ... "</name>" (or the end of the file) into the field of that name,
/// made when missing and emptied first; lines outside blocks are passed over, and a line
/// inside a block that begins with "<" but does not end it is text. False when a field cannot
/// be had or its text cannot be read, the fields read so far kept.
[[nodiscard]] bool ImportTaggedText(QELFileData& document, const char* path, bool plain);
