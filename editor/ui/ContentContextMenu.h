// The right-button menu of the page-content view: its items chosen by what lies under the
// pointer (the edited text, a marked block, an object) and whether the clipboard can paste.
#pragma once

class ContentEditView;

namespace platform {
class TMenu;
}

class ContentContextMenu {
 public:
  explicit ContentContextMenu(ContentEditView& owner) : view(owner) {}

  /// The menu at a page-area point, when the view allows one now.
  void Show(int x, int y);

 private:
  void Fill(platform::TMenu& menu, int x, int y);

  ContentEditView& view;
};
