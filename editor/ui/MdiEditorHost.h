// What the application object of every program whose views live in MDI children does alike
// behind its views: it owns the main frame, keeps the recent files and the idle work's print
// queue, finds the child of a view, names and closes it, and opens a view in a new child.
// Each program derives its application from it for its own frame, menus and openers.
#pragma once

#include <string>

#include "editor/ui/EditorHost.h"
#include "shell/PrintQueueStatus.h"
#include "shell/RecentFileList.h"

namespace platform {
class TDecoratedMDIFrame;
class TMDIClient;
class TMenu;
class TResponseTable;
class TWindow;
}  // namespace platform

struct RecentFileTarget;
class ViewMDIChild;

class MdiEditorHost : public EditorHost {
 public:
  ~MdiEditorHost() override;
  MdiEditorHost(const MdiEditorHost&) = delete;
  MdiEditorHost& operator=(const MdiEditorHost&) = delete;

  platform::TDecoratedMDIFrame* GetMainWindow() const { return frame_; }
  RecentFileList& GetRecentFiles() { return recent_; }

  void EnableIdleWork(bool enable) { idleWork_ = enable; }
  bool IsIdleWorkEnabled() const { return idleWork_; }
  /// Whether help was shown since the start or the last close.
  bool WasHelpUsed() const { return helpUsed_; }
  /// Shows a help file, one of the old kind as the page of its name beside it.
  bool ShowHelpFile(const char* file);

  /// Steps the print queue once and shows "jobs (percent%)" in status field 3 when it
  /// changed; true while jobs remain.
  bool UpdatePrintQueueStatus();

  /// The closing child's caption into the recent files (nothing in an outside caller's run),
  /// shown at once in the frame's menu; `type` is the file type its view read its file as.
  void RememberRecentFile(const char* caption, int type = RecentFileList::kUnknownType);
  /// The menu the frame is about to show: the recent files go into it.
  virtual void PreProcessMenu(platform::TMenu& menu) = 0;
  /// Reopens recent file `index` (0 the newest) in a window of its kind; one no longer
  /// found is reported.
  void CmOpenRecentFile(int index);

  // EditorHost: what every program's application answers alike.
  bool HasApplication() const override { return true; }
  bool GetMenuText(int commandId, std::string& text) const override;
  void SetChildCaption(platform::TWindow& view, const char* caption) override;
  void CloseView(platform::TWindow& view) override;

 protected:
  /// Reads the recent files and installs itself as the views' host; no window yet.
  MdiEditorHost();

  /// The host installed before goes back, then the frame with every window in it; the
  /// derived destructor calls it first, before its own members go.
  void CloseFrame();
  /// The recent files' commands in the frame's response table.
  void AddRecentFileCommands(platform::TResponseTable& table);
  /// A recent document or form opened again by the program's own opener.
  virtual void OpenRecentDocument(const RecentFileTarget& target) = 0;
  virtual void OpenRecentForm(const RecentFileTarget& target) = 0;
  /// The client the views' children live in; null before the frame is made.
  virtual platform::TMDIClient* ChildClient() const = 0;
  /// A new child of the program's own kind around `view`, which it takes.
  virtual ViewMDIChild* MakeChild(platform::TWindow& view) = 0;
  /// The view in a new child, maximised when the active one is or there is none; a view
  /// that gave up while its child was made closes once the child stands.
  bool ShowInChild(platform::TWindow& view, int icon);
  /// The child that holds the view; null while it is being made.
  ViewMDIChild* ChildOfView(const platform::TWindow& view) const;
  /// The help file of that name in the system directory; without a system directory its
  /// error is shown.
  void ShowSystemHelp(const char* fileName);
  /// The close's question when print jobs wait: false when the user keeps the program
  /// open; else the queue is emptied.
  bool DropPrintQueue();

  platform::TDecoratedMDIFrame* frame_ = nullptr;
  bool idleWork_ = true;
  bool helpUsed_ = false;
  PrintQueueStatus queueStatus_;
  RecentFileList recent_;

 private:
  EditorHost* previousHost_ = nullptr;
  bool frameClosed_ = false;
  /// A view that asked to close while its child was being made.
  const platform::TWindow* closeAfterCreate_ = nullptr;
};
