// The registered menu resources, kept by id for the life of the program.
#include "platform/ui/MenuResourceTable.h"

#include "platform/StateReset.h"
#include "platform/ui/ResourceRegistry_p.h"

namespace platform {
namespace {

ResourceRegistry<MenuResource>& Menus() {
  static ResourceRegistry<MenuResource> menus;
  return menus;
}

[[maybe_unused]] const bool kMenuResourceTableResetRegistered =
    RegisterStateReset("menu resources", [] { Menus().Clear(); });

}  // namespace

bool MenuResourceTable::Register(std::string_view utf8Text, std::string& error) {
  return Menus().Register(utf8Text, error);
}

const MenuResource* MenuResourceTable::Find(int id) { return Menus().Find(id); }

}  // namespace platform
