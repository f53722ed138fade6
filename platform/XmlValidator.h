// Validation of an XML exchange file against the DTD its DOCTYPE names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/XmlReader.h"

namespace platform {

/// Checks the Big5 file at `big5Path` against the DTD that its DOCTYPE's system literal
/// names. The DTD is looked for only in `dtdDirectory`, by the last component of the literal
/// (after the last '/' or '\'), and read as Big5 like the file; parameter entities that the
/// DTD brings in come only by bare base name from that directory (those of the file's
/// internal subset are not read at all). Nothing is fetched from the network. `messages` receives
/// every message of the check (Big5,
/// "<source>:<line>: <text>"); true when the file is well-formed and valid.
[[nodiscard]] bool ValidateXml(std::string_view big5Path, std::string_view dtdDirectory,
                               std::vector<std::string>& messages,
                               std::size_t maxBytes = kXmlMaxBytes);

}  // namespace platform
