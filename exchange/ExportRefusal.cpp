#include "exchange/ExportRefusal.h"

#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/QELFileData.h"

std::string JoinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : "、") + names[i];
  return text;
}

std::string AttachmentRefusalText(QELFileData& document, const char* format) {
  AdditionalDocList& attachments = document.GetAttachments();
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < attachments.GetCount(); ++i) {
    const AdditionalDoc& attachment = *attachments.GetAt(i);
    // An entry for an attachment sent on paper is lost as well: its description names it.
    const std::string file = PathFileName(attachment.GetFilePath(nullptr));
    const std::string description = attachment.GetDescription();
    names.push_back((attachment.HasFile() && !file.empty()) || description.empty() ? file
                                                                                   : description);
  }
  if (names.empty()) return {};
  return std::string(format) + "不能夾帶附件，無法存成" + format + "：" + JoinedNames(names);
}
