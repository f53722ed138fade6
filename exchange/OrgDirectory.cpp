// The directory of the run and the one that knows no name.
#include "exchange/OrgDirectory.h"

#include "platform/StateReset.h"

namespace {

class NullOrgDirectory : public OrgDirectory {
 public:
  bool FindOrgData(const char*, OrgRecord&) override { return false; }
};

OrgDirectory* g_installed = nullptr;

// Static initialisation registers the reset, which only drops the pointer: the directory itself is
// not owned and is not deleted.
[[maybe_unused]] const bool kOrgDirectoryResetRegistered =
    platform::RegisterStateReset("organisation directory", [] { g_installed = nullptr; });

}  // namespace

OrgDirectory& GetOrgDirectory() {
  static NullOrgDirectory none;
  if (g_installed != nullptr) return *g_installed;
  return none;
}

// Passing the returned pointer to a second call restores the earlier state, even when it is null.
OrgDirectory* SetOrgDirectory(OrgDirectory* directory) {
  OrgDirectory* const previous = g_installed;
  g_installed = directory;
  return previous;
}
