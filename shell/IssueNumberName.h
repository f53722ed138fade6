// Issue numbers name files: the transfer list, the XML exchange file and the lines of the
// FTP script. Only a number that cannot leave its directory or add a command may do so.
#pragma once

#include <string_view>

/// True for a non-empty text of ASCII letters, digits and "-" only.
bool IsPlainIssueNumber(std::string_view number);
