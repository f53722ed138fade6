/*
 * Turns a document's attachments into display names and joins name lists into one text; the first
 * result can feed the second.
 */
#include "exchange/ExportRefusal.h"

#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/QELFileData.h"

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string text;
  // The separator precedes each name but the first, so no names give an empty text.
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : "、") + names[i];
  return text;
}

std::vector<std::string> AttachmentFileNames(QELFileData& document) {
  AdditionalDocList& attachments = document.GetAttachments();
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
    const AdditionalDoc& attachment = *attachments.GetAt(i);
    const std::string file = PathFileName(attachment.GetFilePath(nullptr));
    const std::string description = attachment.GetDescription();
    // Without HasFile() a non-empty description wins even over a file name; with both empty an
    // empty string is added, keeping one element per attachment.
    names.push_back((attachment.HasFile() && !file.empty()) || description.empty() ? file
                                                                                   : description);
  }
  return names;
}
