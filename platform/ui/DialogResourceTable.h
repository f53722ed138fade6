// The dialog resources of the program, by id: the system registers its resource texts at
// start, and dialogs find theirs when they are created.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/DialogResource.h"

namespace platform {

class DialogResourceTable {
 public:
  /// Reads a resource text and keeps it under its id, replacing one kept before. False,
  /// with `error`, when the text is wrong; nothing is kept then.
  [[nodiscard]] static bool Register(std::string_view utf8Text, std::string& error);
  /// The resource with the id; null when none is registered. Valid until the id is
  /// registered again.
  static const DialogResource* Find(int id);
};

}  // namespace platform
