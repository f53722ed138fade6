// qelview's application object: the frame with its client, status bar and one tool bar, the
// frame menus 20100-20102, the five recent files, help and About, the openers of document
// and form windows, and the end of a request's run. It stands behind the views as their
// EditorHost.
#pragma once

#include <memory>
#include <string>

#include "editor/ui/MdiEditorHost.h"

namespace platform {
class TDecoratedMDIFrame;
class THarbor;
class TMDIClient;
class TMenu;
class TWindow;
}  // namespace platform

namespace qelview {

class QelMDIChild;
class QelMDIClient;

class QelApp : public MdiEditorHost {
 public:
  /// The program's title: the frame's caption.
  static constexpr char kTitle[] = "Zavon公文文案卷檢視系統";

  /// Reads the recent files from the settings; no window yet.
  QelApp();
  ~QelApp() override;
  QelApp(const QelApp&) = delete;
  QelApp& operator=(const QelApp&) = delete;

  /// The application of the run; null when none was made.
  static QelApp* Current();

  /// Builds the client, the frame with menu 20100, its status bar and tool bar, shows the
  /// frame (maximised unless `showState` is 0 or 7) and registers the file types. False when
  /// a window cannot be made.
  [[nodiscard]] bool InitMainWindow(int showState);
  QelMDIClient* GetClient() const { return client_; }
  /// The active window; null when none.
  QelMDIChild* GetActiveChild() const;

  /// Menu 20100 (kind 0), 20101 (1) or 20102 (2) on the frame; the first call also builds
  /// the tool bar.
  void SetFrameMenu(int kind);

  // --- openers (QelAppOpeners.cpp) ---
  /// The request's window: the run record's input file in the document or the form view.
  /// False when no window was made for it (the run then has nothing to wait for).
  bool OpenRequestWindow();
  /// A document window of input format `format` (0 a document, 1 and 15 tagged text; other
  /// formats are not read here and open nothing); a document already open comes to the top
  /// instead. False when no window shows the file.
  bool OpenDocumentFile(int format, const char* path, const char* title, const char* paper);
  /// A form window (an empty form without a path), acting on the request's view mode;
  /// false when no window shows the form as asked.
  bool OpenTableFile(int kind, const char* path, const char* title);

  // --- recent files (QelAppRecent.cpp) ---
  /// The recent files at the end of the "檔案" menu (nothing in a request's run).
  void PreProcessMenu(platform::TMenu& menu) override;

  // --- the end of the run ---
  /// The frame's close question: the print queue, then help and the recent files.
  bool CanClose();

  // --- idle work: the background print queue ---
  /// The frame's idle turn: its windows', then, while idle work is on, the print queue's;
  /// true asks for another turn.
  bool IdleAction(bool windowsWantMore);
  /// A child went and none is active: a request's run ends, with 0 when the requested
  /// window did what was asked.
  void ChildWindowGone();
  /// Whether the requested window did what was asked.
  void SetRequestSucceeded(bool succeeded) { requestSucceeded_ = succeeded; }

  // EditorHost: the view's road to the application.
  /// Fields 0, 1 and 3: the status bar's three text fields; 2: its message.
  void SetStatusText(int field, const char* text) override;
  void SetFrameMenu(int kind, int menuId) override;
  void NoteUserInput() override;
  /// The merge files' types build the document from their data; every other type is read
  /// as the document program reads it.
  [[nodiscard]] bool ImportDocumentFile(QELFileData& document, int type, const char* path,
                                        const EdiImportOptions& edi, bool sgmlText) override;

 private:
  /// Documents and forms open in this program from the desktop.
  static void RegisterFileTypes();
  void SetupResponseTable();
  void BuildToolBar();
  /// 2201 and 2210: qelview's help page, by the program that opens pages.
  void CmHelp();
  void CmAbout();
  void OpenRecentDocument(const RecentFileTarget& target) override;
  void OpenRecentForm(const RecentFileTarget& target) override;
  platform::TMDIClient* ChildClient() const override;
  ViewMDIChild* MakeChild(platform::TWindow& view) override;

  std::unique_ptr<platform::THarbor> harbor_;
  QelMDIClient* client_ = nullptr;
  bool toolBarBuilt_ = false;
  bool requestSucceeded_ = false;
};

}  // namespace qelview
