// The registered dialog resources, kept by id for the life of the program.
#include "platform/ui/DialogResourceTable.h"

#include <map>
#include <memory>
#include <utility>

#include "platform/StateReset.h"

namespace platform {
namespace {

std::map<int, std::unique_ptr<DialogResource>>& Resources() {
  static std::map<int, std::unique_ptr<DialogResource>> resources;
  return resources;
}

[[maybe_unused]] const bool kResetRegistered =
    RegisterStateReset("dialog resources", [] { Resources().clear(); });

}  // namespace

bool DialogResourceTable::Register(std::string_view utf8Text, std::string& error) {
  auto resource = std::make_unique<DialogResource>();
  if (!DialogResource::Parse(utf8Text, *resource, error)) return false;
  const int id = resource->id;
  Resources()[id] = std::move(resource);
  return true;
}

const DialogResource* DialogResourceTable::Find(int id) {
  const auto found = Resources().find(id);
  return found != Resources().end() ? found->second.get() : nullptr;
}

}  // namespace platform
