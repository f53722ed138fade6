// The registered dialog resources, kept by id for the life of the program.
#include "platform/ui/DialogResourceTable.h"

#include "platform/StateReset.h"
#include "platform/ui/ResourceRegistry_p.h"

namespace platform {
namespace {

ResourceRegistry<DialogResource>& Resources() {
  static ResourceRegistry<DialogResource> resources;
  return resources;
}

[[maybe_unused]] const bool kDialogResourceTableResetRegistered =
    RegisterStateReset("dialog resources", [] { Resources().Clear(); });

}  // namespace

bool DialogResourceTable::Register(std::string_view utf8Text, std::string& error) {
  return Resources().Register(utf8Text, error);
}

const DialogResource* DialogResourceTable::Find(int id) { return Resources().Find(id); }

}  // namespace platform
