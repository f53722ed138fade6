// The SGML exchange file (*.di): a "<!DOCTYPE root dtd >" line, then for each element the DTD
// declares, in DTD order, a line end, its start tag and the text of the field of that name,
// wrapped after the character that takes a line past 70 bytes; no end tags but the root's,
// which closes the file. The SGML type of a document is its catalogue type, less one above 9;
// the types 3 to 7 and 9 to 11 can be written.
#pragma once

#include "exchange/FieldsNotCarried.h"

class BaseFileIO;
class LinkList;
class QELFileData;

/// The files as the clerk knows them, in the notice of the fields they do not carry.
inline constexpr const char* kSgmlFileTitle = "SGML交換檔";

/// The document's SGML type.
int GetSgmlType(QELFileData& document);

/// The root element and the elements of the DTD list whose fields hold words. Codes that are
/// no character (embedded objects) are left out. False when a write fails.
[[nodiscard]] bool WriteSgmlDocument(QELFileData& document, BaseFileIO& file, LinkList& dtd);
/// Sets 公文文別 to the root the first line names (but the root the 交辦 and 交議 notices
/// share, whose kind comes in an element), then reads each element after the first line into
/// the field of its name, made when missing and emptied first, up to the root's end tag; an
/// element the DTD does not declare is read too, so no text is lost. Each text comes back as
/// the writer had it: without the line ends of its wrapping and the one before the next tag.
/// False with error 11 when the file has no tag after its first line, a tag without a name,
/// or ends before the root's end tag, the text read so far kept.
[[nodiscard]] bool ReadSgmlDocument(QELFileData& document, BaseFileIO& file);

/// Writes the document against the DTD of its SGML type from the system directory; the file
/// is replaced only after a sound write. The file has no place for the attachments nor for a
/// field the DTD has no text element for: it is written without them, and `carried`, when
/// given, receives the fields whose text it holds. False with the error posted.
[[nodiscard]] bool ExportSGML(QELFileData& document, const char* path,
                              CarriedFields* carried = nullptr);
/// Reads an SGML exchange file that names a DTD lying in the system directory. False with
/// the error posted.
[[nodiscard]] bool ImportSGML(QELFileData& document, const char* path);

/// The other vendor's SGML file, which this program neither writes nor reads: false with
/// "尚未支援凌群SGML交換檔" posted.
[[nodiscard]] bool ExportOtherVendorSGML(QELFileData& document, const char* path);
[[nodiscard]] bool ImportOtherVendorSGML(QELFileData& document, const char* path);
