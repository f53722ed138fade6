// The open exchange file (*.ofm) for document-management systems: the fields that the
// conversion table tca.nam names, under its two-character tags, as tagged Big5 text.
//
//   |#AJ02 CR LF                      the header: Big5 text
//   |#<tag>1<content> CR LF           one line per field, in the table's order
//   |%                                the end
//
// Inside a content "|@" separates names, "|<" begins a multi-line block, "|>" ends it and
// "|&" is a line end; a "|" of the text itself is written as the full-width "｜". A reader
// also takes the code form "|#<tag>0<code>" for the coded kinds 1 to 7.
#pragma once

#include "exchange/FieldsNotCarried.h"

class BaseFileIO;
class LinkList;
class QELFileData;

/// The file as the clerk knows it, in the notice of the fields it does not carry.
inline constexpr const char* kOfmFileTitle = "公文管理公開交換檔（OFM）";

/// Writes the file, which replaces `path` only when written whole; false with the error
/// pending when the table cannot be loaded, the document names no receiver in the table's
/// lists of names, or the file cannot be written. A name longer than the file's names, and a
/// document number longer than its parts' rooms, are cut to them; `report`, when given,
/// receives these and the fields whose text the file holds.
[[nodiscard]] bool ExportOFM(QELFileData& document, const char* path,
                             ExportReport* report = nullptr);
/// Reads the file into the document's fields; false with the error pending. The fields read
/// before a failure keep what was read.
[[nodiscard]] bool ImportOFM(QELFileData& document, const char* path);

/// The file's bytes for the table's entries; false when the stream fails or no receiver is
/// named. `report`, when given, receives the fields written and the texts cut.
[[nodiscard]] bool WriteOFM(QELFileData& document, BaseFileIO& stream, LinkList& table,
                            ExportReport* report = nullptr);
/// The fields of a file from the stream's position.
[[nodiscard]] bool ReadOFM(QELFileData& document, BaseFileIO& stream, LinkList& table);
