// The road from a document view up to the program around it: the application's status bar
// and frame menu, the MDI child that holds the view, the tool bar's font boxes and the window
// openers. The application installs its host at start; until then, and in programs that
// show a view without an application, the default host does nothing and answers "none".
// Every operation has a body here, so new operations can be added without touching hosts.
#pragma once

#include <string>

class QELFileData;
struct EdiImportOptions;
struct SignatureSettings;

namespace platform {
class TWindow;
}

class EditorHost {
 public:
  /// The file types of the opening calls below that the views tell apart.
  static constexpr int kDocumentType = 0;
  static constexpr int kTemplateType = 10;

  virtual ~EditorHost() = default;

  /// The process-wide host; never null (the default host when none is installed).
  static EditorHost& Current();
  /// Installs `host` (null restores the default) and returns the previous one, or null when
  /// the default was in place. The host is not owned.
  static EditorHost* Install(EditorHost* host);

  // --- the application ---
  /// Whether an application with a main frame stands behind the host.
  virtual bool HasApplication() const { return false; }
  /// A text into a pane of the main frame's status bar.
  virtual void SetStatusText(int /*pane*/, const char* /*text*/) {}
  /// The main frame takes the menu `menuId` of the editor kind `kind`.
  virtual void SetFrameMenu(int /*kind*/, int /*menuId*/) {}
  /// The text of a command's item in the main frame's menu, cut at the tab; false when the
  /// menu has no such item.
  virtual bool GetMenuText(int /*commandId*/, std::string& /*text*/) const { return false; }
  /// The user typed, or pressed or dragged a mouse button, in a view: the MDI client's
  /// quiet time starts again and the program's idle work waits.
  virtual void NoteUserInput() {}

  /// The signed-in user's signature and seals; null when nobody signed in.
  virtual const SignatureSettings* GetSignature() const { return nullptr; }

  // --- the MDI child ---
  /// The caption of the MDI child that holds `view`.
  virtual void SetChildCaption(platform::TWindow& /*view*/, const char* /*caption*/) {}
  /// The MDI child that holds `view` closes once the message at hand is done with, as a
  /// posted close does; the view may be deleted then.
  virtual void CloseView(platform::TWindow& /*view*/) {}

  /// Save As chose `directory` for a document (type 0) or a template (type 10): the MDI
  /// client proposes it next time.
  virtual void RememberSaveDirectory(int /*type*/, const char* /*directory*/) {}
  /// The directory forms and templates are chosen from; empty without an application.
  virtual std::string GetTableDirectory() const { return {}; }

  // --- the tool bar ---
  /// The text of the tool bar's box `box` (2360 Chinese font, 2361 ASCII font, 2362 size);
  /// false when the tool bar has no such box.
  virtual bool GetToolBoxText(int /*box*/, std::string& /*text*/) const { return false; }
  /// The box shows `text`; nothing when the tool bar has no such box.
  virtual void SetToolBoxText(int /*box*/, const char* /*text*/) {}

  // --- window openers ---
  /// A document window for the file of `type` at `path`; the output format and file are
  /// where its Save writes.
  virtual void OpenDocumentWindow(int /*type*/, const char* /*path*/, const char* /*title*/,
                                  int /*outFormat*/, const char* /*outFile*/) {}
  /// A form editor window for the form of `type` at `path`.
  virtual void OpenTableWindow(int /*type*/, const char* /*path*/, const char* /*title*/,
                               int /*outFormat*/, const char* /*outFile*/) {}
  /// Reads the file of `type` into the document, the fixed-record reader with `edi`, a tagged
  /// SGML file in its plain form when `sgmlText` (as the view's Save writes it). The default
  /// reads it through the file-type dispatch of the system's libraries; false with the error
  /// pending.
  [[nodiscard]] virtual bool ImportDocumentFile(QELFileData& document, int type, const char* path,
                                                const EdiImportOptions& edi, bool sgmlText);
};
