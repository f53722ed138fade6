// The attachments as the XML exchange file declares them: one unparsed entity per attachment
// that carries a file, named by its description when that is a valid name not taken yet,
// its notation by type, and the copy of its file beside the XML file.
#pragma once

#include <string>
#include <vector>

class QELFileData;
class XmlExportState;

struct XmlAttachmentEntity {
  std::string name;      ///< the entity name
  std::string fileName;  ///< the copy's name in the output directory
  std::string notation;
  int rank = -1;
};

/// The entity name of the recipient roster, which no attachment may take.
constexpr const char* XmlRosterEntity = "名單";

/// Whether the file name of every attachment that carries a file can stand in its entity's
/// declaration (IsXmlSystemLiteral, once a quotation mark has become "_"); false with error
/// 23 naming the path of the first that cannot. Checks only: nothing is written.
[[nodiscard]] bool CheckXmlAttachmentNames(QELFileData& document);

/// For each attachment with a file, in type order: its entity, with its file copied into
/// the output directory (an identical file there is reused; another file of that name is
/// never overwritten: the copy takes a free name). `title` is the XML file's own name,
/// which no copy takes. The copies made go into the state's list. False, with the reason
/// posted, when a name cannot be declared (CheckXmlAttachmentNames, before any copy), a file
/// is missing (error 33 with its path) or cannot be copied.
[[nodiscard]] bool PrepareXmlAttachments(QELFileData& document, const char* outputDirectory,
                                         const char* title, XmlExportState& state,
                                         std::vector<XmlAttachmentEntity>& entities);
