// The texts of the attachment manager: the list line of an attachment, the description a new
// attachment is given, and the descriptions the clerk may not give.
#pragma once

#include <cstdint>
#include <string>

/// The file-name part of the path, a blank and the description in brackets; an attachment
/// without a path starts with the blank.
std::string AttachmentLine(const char* path, const char* description);

/// "附件" and the Chinese numeral of `position` (1 for the first attachment).
std::string NewAttachmentDescription(std::int32_t position);

/// The warning that refuses a typed description, or null when it is accepted: an empty one,
/// and exactly "名單", which names the recipient list of a dispatch.
const char* DescriptionRefusal(const std::string& text);
