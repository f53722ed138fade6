// The installed recipient directory.
#include "shell/RecipientDirectory.h"

namespace {
// Only the pointer is kept, so whoever installs a directory must keep it alive until it is
// replaced.
RecipientDirectory* gDirectory = nullptr;
}  // namespace

RecipientDirectory* SetRecipientDirectory(RecipientDirectory* directory) {
  RecipientDirectory* previous = gDirectory;
  gDirectory = directory;
  return previous;
}

RecipientDirectory* GetRecipientDirectory() { return gDirectory; }
