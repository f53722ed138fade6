// The items of the right-button menus of the document view and the form view in each
// situation, as data: the view fills a pop-up menu from them. An item of id 0 is a separator
// line.
#pragma once

#include <vector>

namespace context_menu {

enum class Situation {
  MarkedBlock,  ///< text editing with a marked block
  Editing,      ///< text editing without a block
  OverObject,   ///< not editing, the pointer over an object of the page
  Nothing,      ///< not editing, nothing under the pointer
};

/// The kind of the object under the pointer (OverObject only).
enum class ObjectKind { Other, Table, Figure, OleObject };

struct Item {
  unsigned id = 0;
  const char* text = "";  ///< Big5
};

/// The items in order; `canPaste` when the clipboard holds text the view can paste.
std::vector<Item> Items(Situation situation, ObjectKind object, bool canPaste);
/// The form view's items: its text menu names fields, an empty spot only closes the window.
std::vector<Item> FormItems(Situation situation, ObjectKind object, bool canPaste);

}  // namespace context_menu
