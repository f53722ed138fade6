// What an exchange export says when it refuses a document holding something its file has no
// place for: the file is not written rather than written without it.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// The names as the messages list them, "甲、乙".
std::string JoinedNames(const std::vector<std::string>& names);

/// "<format>不能夾帶附件，無法存成<format>：" with each attachment's file name (the
/// description of an entry that names no file); empty when the document has none.
std::string AttachmentRefusalText(QELFileData& document, const char* format);
