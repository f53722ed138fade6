// The menu resources of the program, by id: the system registers its menu texts at start,
// and frames load their menus and keys from here.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/MenuResource.h"

namespace platform {

class MenuResourceTable {
 public:
  /// Reads a menu text and keeps it under its id, replacing one kept before. False, with
  /// `error`, when the text is wrong; nothing is kept then.
  [[nodiscard]] static bool Register(std::string_view utf8Text, std::string& error);
  /// The resource with the id; null when none is registered. Valid until the id is
  /// registered again.
  static const MenuResource* Find(int id);
};

}  // namespace platform
