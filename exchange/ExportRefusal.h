// The words the exchange writers' messages share: lists of names and the attachments a
// document holds.
#pragma once

#include <string>
#include <vector>

class QELFileData;

/// The names as the messages list them, "甲、乙".
std::string JoinedNames(const std::vector<std::string>& names);

/// Each attachment of the document by its file's name (the description of an entry that
/// names no file, an attachment sent on paper), in the list's order.
std::vector<std::string> AttachmentFileNames(QELFileData& document);
