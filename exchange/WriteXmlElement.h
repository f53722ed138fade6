// The generic element writer of the XML exchange file: walks an element's content model in
// the DTD, writes one start and one end tag per element and fills each leaf with the part of
// a document field that the field map and the element's path choose. Both variants write
// raw bytes without line ends.
#pragma once

class BaseFileIO;
class LinkList;
class QELFileData;

/// A child of the root element. `name` carries its occurrence mark ("?", "*", "+"); `key`
/// is the field map key (root name and child name). False when the DTD has no record of the
/// element, a required field is missing (after the warning box), a scratch copy cannot be
/// made or a child fails; otherwise whether the end tag was written.
[[nodiscard]] bool WriteXmlElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                   const char* parentPath, const char* name, const char* key);
/// An element below a root child; as WriteXmlElement.
[[nodiscard]] bool WriteXmlSubElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                      const char* parentPath, const char* name, const char* key);
