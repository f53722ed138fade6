// The application object of zvqel32: it owns the main frame with its MDI client and status
// bar, answers the menu commands that are not the document view's, steps the print queue in
// idle time, keeps the symbol row and the recent-file list, and stands behind the views as
// their EditorHost.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <memory>
#include <string>

#include "editor/ui/MdiEditorHost.h"
#include "shell/SymbolSet.h"

namespace platform {
class TCommandEnabler;
class TDecoratedMDIFrame;
class TMDIClient;
class TMenu;
class TStatusBar;
class TWindow;
}  // namespace platform

class MessageWindow;
class QRNFileData;
class QelMDIChild;
class QelMDIClient;

class QelApp : public MdiEditorHost {
 public:
  // --- start-up and frame (QelApp.cpp) ---
  /// Reads the symbol set and the recent files from the settings; no window yet.
  QelApp();
  ~QelApp() override;
  QelApp(const QelApp&) = delete;
  QelApp& operator=(const QelApp&) = delete;

  /// The application of the run; null when none was made.
  static QelApp* Current();

  /// Builds the MDI client, the frame with the menu of `menuKind` (as SetFrameMenu; menu
  /// 20100 when that one is not registered) and its status bar, and shows the frame as
  /// ShowMainWindow does; `show` false keeps it hidden until ShowMainWindow. False when a
  /// window cannot be made.
  [[nodiscard]] bool InitMainWindow(int showState, bool show = true, int menuKind = 0);
  /// Shows the frame: maximised unless `showState` is 0 (as it is) or 7 (minimised).
  void ShowMainWindow(int showState);
  QelMDIClient* GetClient() const { return client_; }
  platform::TStatusBar* GetStatusBar() const;

  /// Menu 20100 (kind 0), 20110 (1) or 20120 (2) on the frame, unless it shows that kind
  /// already; the first call also builds the control bars. Always 0.
  int SetFrameMenu(int kind);
  /// Fields 0, 1, 3, 4: the four text fields of the status bar; 2: its message.
  void SetStatusText(int field, const char* text) override;
  /// The frame activated again: the active child's view catches up with what changed
  /// meanwhile (papers on disk, text taken back from the outside editor).
  void ActivateActiveView();

  /// The frame's idle call: the print queue, then an outside caller's requested close.
  bool IdleAction(long idleCount);
  /// The frame's close question: every window, the print queue, then the closing steps.
  bool CanClose();
  /// Closes the program as the exit command does (the views may still ask to save).
  void ForceExit();

  /// The symbol set `index` (wrapping), moving on by `step` past empty sets.
  void SelectSymbolSet(int index, int step);
  const SymbolSet& GetSymbolSet() const { return symbols_; }

  // EditorHost: the view's road to the application.
  void SetFrameMenu(int kind, int menuId) override;
  void NoteUserInput() override;
  const SignatureSettings* GetSignature() const override;
  /// A document's (type 0) or template's (type 10) directory chosen by Save As is the one
  /// the file dialogs start in next.
  void RememberSaveDirectory(int type, const char* directory) override;
  /// The MDI client's table directory.
  std::string GetTableDirectory() const override;

  // --- help (QelAppHelp.cpp) ---
  bool ShowWebPage(const char* address);

  // --- commands (QelAppCommands.cpp) ---
  /// Fills the frame's response table: the application's commands and enablers, then the
  /// control bars' and the file managers'.
  void SetupResponseTable();
  /// The closing steps that end every run: help, floating windows, dictionary, online mark,
  /// recent files, bar layout.
  void RunClosingSteps();
  /// The shell file types of .qel, .nod and .qrn, opened by this program.
  static void RegisterShellFileTypes();
  static void UnregisterShellFileTypes();

 private:
  void CmExit();
  void CmSymbol(int n);
  void CmFloatingPick(unsigned command);
  void CmHelpContents();
  void CmHelpOnHelp();
  void CmInterpellationSample();
  void CmAbout();
  void OpenRecentDocument(const RecentFileTarget& target) override;
  void OpenRecentForm(const RecentFileTarget& target) override;
  void FindUserCommands();
  void FindEnablers();
  void CmChangeUser();
  void CmUserSettings();
  void CmSystemInfo();
  void CmUninstall();
  void CmTemplateUpdate();
  void CmConvertDosForms();
  /// One old form converted (its title shown meanwhile); false, shown, when it failed. An
  /// old form whose converted or kept name another file holds is left alone, and its line
  /// added to `skipped`.
  bool ConvertDosForm(const std::string& path, QRNFileData& form, std::string& skipped);
  void CmDocumentNatures();
  /// Copies the user database into a directory asked with `question`: 1 copied, 0 cancelled,
  /// -1 failed (shown).
  int BackupUserDatabase(const char* question);

 public:
  /// The client's remembered directories become the signed-in user's.
  void TakeUserDirectories();

  // --- MDI (QelAppMdi.cpp) ---
  /// The active document window; null when none.
  QelMDIChild* GetActiveChild() const;
  /// The menu the frame's loader hands over: the recent files and the extra manager item.
  void PreProcessMenu(platform::TMenu& menu) override;

  // --- openers (QelAppOpeners.cpp) ---
  void OpenDocumentWindow(int type, const char* path, const char* title, int outFormat,
                          const char* outFile) override;
  void OpenTableWindow(int type, const char* path, const char* title, int outFormat,
                       const char* outFile) override;
  /// The outside caller's window: the request's file, opened as its fields ask; a document's
  /// view hands back to the request's parameter file, which no other window is given. A
  /// frame left without a window gets its own menu back.
  void OpenRequestWindow();
  /// The kind of menu the request's window asks for: a frame built with it beforehand is
  /// found in place by the window's activation.
  static int RequestMenuKind();

 private:
  void OpenDocument(int type, const char* path, const char* title, int outFormat,
                    const char* outFile, const std::string& parameterFile);
  /// The form window; the view's word count goes to the parameter file when there is one.
  void OpenTable(int type, const char* path, const char* title, int outFormat, const char* outFile,
                 const std::string& parameterFile);
  /// The child with the caption: brought to the top, or "目前已有同類形之交換檔在編輯中" when
  /// not `bringToTop`; false when none is open.
  bool BringExistingWindow(const std::string& caption, bool bringToTop);
  platform::TMDIClient* ChildClient() const override;
  ViewMDIChild* MakeChild(platform::TWindow& view) override;

 public:
  // --- Control bars (QelAppControlBars.cpp) ---
  /// Builds the control bars: 0 all of them, 1 the symbols only.
  void BuildControlBars(int how);
  /// Stores the bars' places in the settings.
  void SaveControlBarLayout();
  /// The bars; null before the first build.
  class QelControlBars* GetControlBars() const {
    return controlBars_.get();
  }
  /// The font and size boxes of the tool bar.
  bool GetToolBoxText(int box, std::string& text) const override;
  void SetToolBoxText(int box, const char* text) override;

 private:
  /// The bars' commands in the frame's response table.
  void FindControlBarCommands();
  void CmIconBars();
  void CmSymbolSet(int step);
  void CmManagePapers();
  void CmManageBackups();
  // The bars are the frame's children and go with it; the deleter leaves them there.
  struct ControlBarsDeleter {
    void operator()(QelControlBars* bars) const;
  };
  std::unique_ptr<QelControlBars, ControlBarsDeleter> controlBars_;
  // --- end of Control bars ---

  // --- File managers (QelAppFileManagers.cpp) ---
 public:
  enum : unsigned {
    kCmDocumentManager = 1137,
    kCmFormManager = 1138,
    kCmDictionaryManager = 1140,
    kCmInterpellationManager = 1141,
    kCmTemplateManager = 1143
  };

 private:
  /// The file managers' commands in the frame's response table.
  void FindFileManagerCommands();
  /// The manager over the user's documents ("qel") or templates ("nod").
  void CmFileManager(const std::string& directories, const char* extension);
  /// The form file manager over the user's form directory.
  void CmFormManager();
  /// The reply documents' upload manager over the user's documents.
  void CmInterpellationManager();
  /// The dictionary files of the user's dictionary directory; the default dictionary is read
  /// again afterwards, as the manager may have changed its file.
  void CmDictionaryManager();
  // --- end of File managers ---

 private:
  QelMDIClient* client_ = nullptr;
  bool closed_ = false;  ///< the closing steps ran
  /// The message window of the DOS form conversion while it runs.
  MessageWindow* conversionWindow_ = nullptr;
  bool barsBuilt_ = false;
  int menuKind_ = -1;  ///< the kind of the frame's menu; -1 before the first
  SymbolSet symbols_;
};
