// The icons of the program, by id: the system registers its pictures at start (any image
// format Qt reads; ours are XPM texts), and frames show theirs in their captions.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class IconResourceTable {
 public:
  /// Reads the picture and keeps it under `id`, replacing one kept before. False, with
  /// `error`, when it is no picture; nothing is kept then.
  [[nodiscard]] static bool Register(int id, std::string_view imageBytes, std::string& error);
  static bool Contains(int id);
};

}  // namespace platform
