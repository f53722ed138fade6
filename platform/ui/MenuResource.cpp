// The menu resource: its text read line by line, and menus made from it.
#include "platform/ui/MenuResource.h"

#include <utility>

#include "platform/ui/MenuResourceParser_p.h"
#include "platform/ui/TMenu.h"

namespace platform {
namespace {

std::string ItemText(const MenuResource::Entry& item, const std::vector<Accelerator>& keys) {
  for (const Accelerator& key : keys) {
    if (key.command == item.id) return item.text + "\t" + AcceleratorTable::KeyText(key);
  }
  return item.text;
}

std::unique_ptr<TMenu> Make(const std::vector<MenuResource::Entry>& entries,
                            const std::vector<Accelerator>& keys) {
  auto menu = std::make_unique<TMenu>();
  for (const MenuResource::Entry& entry : entries) {
    switch (entry.kind) {
      case MenuResource::Entry::Kind::Item:
        menu->AppendItem(entry.id, ItemText(entry, keys).c_str());
        break;
      case MenuResource::Entry::Kind::Separator:
        menu->AppendSeparator();
        break;
      case MenuResource::Entry::Kind::Popup:
        menu->AppendPopup(entry.text.c_str(), Make(entry.entries, keys));
        break;
    }
  }
  return menu;
}

}  // namespace

bool MenuResource::Parse(std::string_view utf8Text, MenuResource& out, std::string& error) {
  MenuResource result;
  MenuResourceParser parser(result);
  const auto line = [&parser](std::string_view text, std::string& message) {
    return parser.Line(text, message);
  };
  if (!ReadResourceLines(utf8Text, line, error) || !parser.Finish(error)) return false;
  out = std::move(result);
  return true;
}

std::unique_ptr<TMenu> MenuResource::MakeMenu() const { return Make(entries, keys); }

}  // namespace platform
