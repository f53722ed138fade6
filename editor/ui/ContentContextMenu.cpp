// The right-button menu: the situation under the pointer picks the view's items.
#include "editor/ui/ContentContextMenu.h"

#include "content/DocData.h"
#include "editor/ContextMenuItems.h"
#include "editor/ui/ContentEditView.h"
#include "platform/ClipboardStore.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "text/BaseTextStream.h"

// Nothing opens when the view refuses a menu at this moment. Otherwise the items are filled in
// first, then the menu is tracked; it is a local, so it is gone once Show returns.
void ContentContextMenu::Show(int x, int y) {
  if (!view.ContextMenuAllowed()) return;
  platform::TMenu menu;
  Fill(menu, x, y);
  int ax = 0, ay = 0, width = 0, height = 0;
  // The point is relative to the client area, so its origin is added: with an origin of (0, 30), a
  // click at (100, 50) opens the menu at (100, 80). The size is not used.
  view.GetClientArea(ax, ay, width, height);
  platform::TrackPopupMenu(menu, view, {ax + x, ay + y});
}

void ContentContextMenu::Fill(platform::TMenu& menu, int x, int y) {
  using context_menu::ObjectKind;
  using context_menu::Situation;
  const bool canPaste = platform::DesktopClipboard::Has(platform::kClipboardText) ||
                        platform::DesktopClipboard::Has(
                            platform::RegisterClipboardFormat(BaseTextStream::kFrameTextFormat));
  Situation situation = Situation::Nothing;
  ObjectKind object = ObjectKind::Other;
  // A text under edit takes precedence, so no object is looked for. A marked block counts wherever
  // the pointer is, even outside the block.
  if (view.tools.mode == ContentEditView::kTextEditing && view.caretPlace.text != nullptr) {
    situation = view.pendingBlock.text != nullptr ? Situation::MarkedBlock : Situation::Editing;
  } else if (DocData* page = view.GetPageContent(); page != nullptr) {
    Table* table = nullptr;
    GroupGraph* figure = nullptr;
    OleObject* ole = nullptr;
    ImageData* image = nullptr;
    ZVFile* graphFile = nullptr;
    // The hit test works in logical units. A hit on an image or a graphic file still gives
    // OverObject, but the kind stays Other.
    if (page->HitTest(view.ToLogicalX(x), view.ToLogicalY(y), table, figure, ole, image,
                      graphFile)) {
      situation = Situation::OverObject;
      // The later test wins when several pointers are set: an OLE object over a figure, a figure
      // over a table.
      if (table != nullptr) object = ObjectKind::Table;
      if (figure != nullptr) object = ObjectKind::Figure;
      if (ole != nullptr) object = ObjectKind::OleObject;
    }
  }
  for (const context_menu::Item& item : view.ContextItems(situation, object, canPaste)) {
    if (item.id == 0)
      menu.AppendSeparator();
    else
      menu.AppendItem(item.id, item.text);
  }
}
