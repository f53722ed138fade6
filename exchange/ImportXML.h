// Reading a received XML exchange file (*.di) back into a document: the element texts go to
// the fields that the field map names for their element paths, with the headings, indents,
// separators and number forms that the document's layout needs; the attachment files that
// the file declares as entities are attached.
#pragma once

#include <string>
#include <vector>

#include "platform/XmlReader.h"

class LinkList;
class QELFileData;

/// One attachment declared by the file: the entity's name and its system literal.
struct XmlEntityDeclaration {
  std::string name;
  std::string literal;
};

/// Reads the file at `path` into the document (normally a new one made from a template).
/// The field map and the DTD the file names come from the document's system directory.
/// Character and predefined references are resolved; any other entity reference stays as
/// its text "&name;", and no entity is ever read. A file that is not well-formed (older
/// writers left a bare "&" or "<" in text) is read once more in the parser's recovery
/// mode. The result is true only when every text was read and every declared attachment
/// taken; otherwise the reason is shown, naming the file's full path and what the parser
/// could not read, and the texts read stay in the document. A file over the size or depth
/// bound, or with an entity that loops, is refused without recovery. `splitContactText`:
/// the contact element's "name：value" pieces go to the fields of those names (the document
/// program does this; the batch converter puts the whole text into the mapped field).
[[nodiscard]] bool ImportXML(QELFileData& document, const char* path, bool splitContactText = true);

/// Applies the events of one file (as the reader gave them, the file's root element first)
/// to the document. `complete` is false when the parse stopped at a fault: whatever the
/// events hold is placed, and the result is false with error 11. False also for an end tag
/// that names another element than the open one (but a 段落 end tag closing a section
/// opened as <段落 段名="…">) and for a file ending inside its root. A root of a form kind
/// goes to ReadXmlFormDocument.
[[nodiscard]] bool ReadXmlDocument(QELFileData& document, const char* directory,
                                   const std::vector<platform::XmlEvent>& events, bool complete,
                                   LinkList* dtd, bool splitContactText);

/// The reading of the kinds whose content is a form (joint-issue sheet, review sheet, the
/// two file catalogues, and with `roster` the recipient roster): each text goes to its
/// mapped field without headings, contact splitting or number conversions; the rows' texts
/// are separated by column-separator words. `finished` receives whether the root closed.
[[nodiscard]] bool ReadXmlFormDocument(QELFileData& document,
                                       const std::vector<platform::XmlEvent>& events, LinkList* dtd,
                                       bool roster, bool& finished);

/// Attaches the declared files to the document, each described by the entity's name. Only
/// a plain base name (no separator, no drive, not "." or "..") of a regular file in
/// `directory`, not a symbolic link, is taken. False when a declared file was not taken
/// (the first reason pending: error 33 with the path tried for a missing file) or memory
/// ran out (error 1); the other files are attached all the same.
[[nodiscard]] bool AttachXmlEntities(QELFileData& document,
                                     const std::vector<XmlEntityDeclaration>& entities,
                                     const char* directory);

/// Turns text marked with doubled parentheses, "((" … "))", into block-marked text: each
/// "((" pairs with the first "))" after it, the words between get block attribute 1 and the
/// marks are removed. A "))" without a "((" before it is left as it is.
[[nodiscard]] bool ApplyParenBlockMarks(QELFileData& document);
