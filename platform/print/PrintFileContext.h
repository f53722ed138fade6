// What a print run tells the file printer about the document it prints, so that the program's
// hook can choose the file: the platform only carries it from the run to the hook.
#pragma once

#include <string>

namespace platform {

struct PrintFileContext {
  std::string big5DocumentPath;   ///< the printed document's own file; "" when it has none
  std::string big5RequestedPath;  ///< the file the run was asked to write; "" when none
  bool unattended = false;        ///< nobody is there to answer a dialog
};

}  // namespace platform
