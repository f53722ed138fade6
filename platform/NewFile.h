// A new file by its exact name, for callers that look for a free name and must not take a
// name that another process takes meanwhile.
#pragma once

#include <string_view>

namespace platform {

/// Creates the file with exclusive create: 1 when this call made it (empty, closed again),
/// 0 when something of that name exists already, -1 on any other failure.
[[nodiscard]] int CreateNewFile(std::string_view big5Path);

}  // namespace platform
