// The XML exchange file (*.di): the export entry, the envelope (declaration, dated comment,
// DOCTYPE with the attachment and roster entities), the copies of the attachment files
// beside it, the recipient name list (*.lst), and the attachment and attribute elements.
#pragma once

#include <string>
#include "exchange/FieldsNotCarried.h"

class BaseFileIO;
class LinkList;
class QELFileData;

/// The file as the clerk knows it, in the notice of the fields it does not carry.
inline constexpr const char* kXmlFileTitle = "XML交換檔";

/// Room of the rename buffer that the kind 7 writer may fill with "DS;..." names.
constexpr int XmlRenameBufferSize = 256;

/// Writes the document as an XML exchange file at `path`, with the attachments declared and
/// copied beside it when asked, and the recipient roster entity when `rosterName` is given.
/// The file is written whole into a temporary file beside the target and put in place only
/// when everything succeeded; otherwise the target is left as it was and the reason is
/// pending. With `writeList`, after a sound export for all recipients, the recipient name
/// list goes beside it (the path with the extension "lst"). The document is never changed.
/// `carried`, when given, receives the fields whose text the file holds (those of every file
/// of a package written so far, when a package's state is active), the attachment list when
/// their files are declared.
[[nodiscard]] bool ExportXML(QELFileData& document, const char* path, bool withAttachments,
                             bool writeList, const char* rosterName,
                             CarriedFields* carried = nullptr);

/// The recipient name list that ExportXML with `writeList` writes beside `path`: the path's
/// base name with the extension "lst"; empty when none goes (the document names a single
/// recipient) or the path does not fit.
std::string XmlRecipientListPath(QELFileData& document, const char* path);

/// Writes everything from the XML declaration to the root's end tag. Attachment files are
/// copied into `outputDirectory` (never over another file); `title` goes into the dated
/// comment. `renameBuffer` (XmlRenameBufferSize bytes, first byte 1, or null) receives the
/// new name of a kind 7 file. False with the reason pending when anything failed.
[[nodiscard]] bool WriteXmlDocument(QELFileData& document, const char* outputDirectory,
                                    const char* title, BaseFileIO& file, LinkList* dtd,
                                    bool withAttachments, const char* rosterName,
                                    char* renameBuffer);

/// The recipient name list: each recipient field's heading and its names, each name once.
/// The file is replaced only when written whole.
[[nodiscard]] bool WriteXmlRecipientList(QELFileData& document, const char* path);

/// The element 附件: the field's text and the entity names of the attachments declared by
/// the export in progress.
[[nodiscard]] bool WriteAttachmentElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                          const char* parentPath, const char* name,
                                          const char* key);
/// An empty element carrying the field's text in its attribute.
[[nodiscard]] bool WriteAttributeElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                                         const char* parentPath, const char* name, const char* key);
