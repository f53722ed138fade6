// The content of the root element of an XML exchange file: every child that the DTD declares
// for the root, in order, each handed to its writer (the generic element writer, the subject,
// section and item-list writers, or the party and number writers), each followed by an empty
// line.
#pragma once

class BaseFileIO;
class LinkList;
class QELFileData;
class XMLForm;

/// Writes the root's children from the document's fields into the file. The roster name
/// (null for none) makes the 受文者 of the XML kinds up to 4 point to the roster. False at the
/// first child whose writer fails or whose line cannot be written (a document number the
/// writer cannot read is shown as "發文字號資料有誤"); nothing more is written then.
[[nodiscard]] bool WriteRootContent(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                    const char* rootName, XMLForm* root, const char* rosterName);
