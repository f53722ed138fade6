// A menu resource: a menu bar of popups with command items and lines, and the keys that
// stand for commands. Read from our own text form (UTF-8; texts become Big5):
//
//   # the frame menu with no document open
//   menu 20100
//   popup "File"                 a popup of the menu bar; its entries follow, up to "end"
//     item 1110 "&Open"          a command: its id (1 to 65535) and text ("&" marks the
//     separator                  mnemonic); a line
//     popup "Managers"           popups nest
//       item 1137 "Documents"
//     end
//   end
//   key Ctrl+O 1110              a key that stands for a command (AcceleratorTable::ParseKey
//   key Alt+F4 1170              names the keys); the first key of an item's command shows
//                                after its text
//
// Only popups stand on the menu bar. A command id appears in one item at most, a key once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/AcceleratorTable.h"

namespace platform {

class TMenu;

struct MenuResource {
  struct Entry {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    unsigned id = 0;             ///< items
    std::string text;            ///< Big5; items and popups
    std::vector<Entry> entries;  ///< popups
  };

  int id = 0;
  std::vector<Entry> entries;  ///< the popups of the menu bar
  std::vector<Accelerator> keys;

  /// Reads the text form. False with `error` ("line N: ...") on a mistake: an unknown word,
  /// a bad number or key, an unclosed quote or popup, an "end" without a popup, an item or
  /// line on the menu bar, a text with a character Big5 lacks, a command id or key used
  /// twice, no "menu" first.
  [[nodiscard]] static bool Parse(std::string_view utf8Text, MenuResource& out, std::string& error);

  /// A new menu of the entries; an item whose command has a key shows it after a tab.
  std::unique_ptr<TMenu> MakeMenu() const;
  AcceleratorTable MakeAccelerators() const { return AcceleratorTable(keys); }
};

}  // namespace platform
