// The form view: one form (用紙表格, *.qrn) shown on its page in an MDI child and edited there.
// The view owns its form for the whole life of the window. It stands on the page-content
// view it shares with the document view (the caret in cell and figure texts, the format new
// text takes, the status texts, the tool bar's boxes) and reaches the program around it only
// through EditorHost.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <string>

#include "docfile/QRNFileData.h"
#include "editor/EnableSnapshot.h"
#include "editor/ui/ContentEditView.h"
#include "formeditor/FormViewRequest.h"
#include "formeditor/FormViewSettings.h"
#include "text/DefaultTextFormat.h"

class DictionFile;

namespace platform {
class TCommandEnabler;
}

class QrnEditView : public ContentEditView {
 public:
  // Editing modes (command ids).
  static constexpr int kDrawTable = 1201;
  /// The object poll's interval, in hundredths of a second.
  static constexpr int kObjectPollInterval = 1000;
  // The menu and the frame menu kind.
  static constexpr int kFormMenuKind = 2;
  static constexpr int kFormMenu = 20120;

  // ======================================================================================
  // Construction and set-up (QrnEditViewConstruction.cpp)
  // ======================================================================================
 public:
  /// Builds the view and loads its form. A form that cannot be read or that the user may
  /// not open shows its error and leaves the view not constructed; it closes in SetupWindow.
  QrnEditView(platform::TWindow* parent, const FormViewRequest& request);
  /// Stores the settings the view keeps up to date, releases the dictionary file.
  ~QrnEditView() override;

  /// The base set-up; the caption of the MDI child for a constructed view, else a close.
  void SetupWindow() override;
  /// Starts the timers; the print-and-close modes print and close, mode 6 closes.
  void Startup();
  void SetPrintCopies(int count) { copies = count; }
  /// An outside caller's print output: 0 printer, 1 and 2 image files.
  void SetPrintRequest(int outputType, int imageFormat, const char* path, int dpi);
  /// Without a document-management system the flag stays off and no document id is kept.
  void SetOdmaDocument(bool odma, const char* documentId);

  QRNFileData& GetForm() { return form; }
  const FormViewSettings& GetSettings() const { return settings; }
  int GetViewMode() const { return viewMode; }
  bool IsConstructed() const { return constructed; }
  bool IsStarted() const { return started; }
  bool IsModified() const { return modified; }
  bool IsChangedSinceSave() const { return changedSinceSave; }
  int GetCurrentMode() const { return currentMode; }
  int GetCopies() const { return copies; }
  const std::string& GetFilePath() const { return filePath; }

 private:
  void LoadDefaultFormat();
  void ApplySettings();
  /// Loads the source and checks access; false, after showing the error, when either fails.
  bool LoadForm();
  /// The view's commands and messages into the response table, before the page view's.
  void Find();
  void CloseView();

  // --- what the view holds ---
  FormViewRequest request;  ///< the opener's values, directory lists made absolute
  FormViewSettings settings;
  DefaultTextFormat defaultFormat;
  QRNFileData form;
  std::string filePath;
  std::string displayName;
  int viewMode = kModeNormal;
  bool constructed = false;
  bool started = false;
  bool closeRequested = false;
  bool modified = false;
  bool changedSinceSave = false;  ///< a timed backup holds edits the file lacks
  bool printing = false;
  // Print requests.
  int copies = 1;
  int printFileNameOption = 0;  ///< 1 prints the file name
  int outputType = 0;
  int imageFormat = 0;
  int imageDpi = 0;
  std::string imagePath;
  // The document-management system.
  bool odmaFlag = false;
  std::string odmaDocumentId;
  // The phrase dictionary.
  DictionFile* dictionFile = nullptr;
  bool dictionChanged = false;
  bool paletteWasOpen = false;

  // ======================================================================================
  // Caption, activation and modes (QrnEditViewTitle.cpp)
  // ======================================================================================
 public:
  /// The form's name and the caption: "[表格]" and the directory joined with the title, or
  /// "新表格:<n>" for an untitled form.
  void SetFileName(const char* title);
  const std::string& GetDisplayName() const { return displayName; }
  void Activated() override;
  /// The editing mode and its status text.
  void SetMode(int mode) override;

 private:
  void EvActivate();

  // ======================================================================================
  // Drawing (QrnEditViewDraw.cpp)
  // ======================================================================================
 public:
  void Draw(GDI& gdi) override;
  /// 0 prints no file name, 1 prints it in the cell "文案卷檔名" or below the content.
  void SetPrintFileNameOption(int option) { printFileNameOption = option; }
  int GetPrintFileNameOption() const { return printFileNameOption; }

 protected:
  DocData* GetPageContent() override { return &form; }
  FontData* GetContentFonts() const override { return form.GetFontTable(); }

 private:
  void DrawFileName(GDI& gdi, int dx, int dy);
  void PrintOffset(int& dx, int& dy) const;

  // ======================================================================================
  // Timers and the timed backup (QrnEditViewTimers.cpp)
  // ======================================================================================
 public:
  void TimerExpired(int id) override;
  /// The timed backup when the form changed; false when nothing was written.
  bool WriteTimedBackup();
  /// Where the timed backup goes: beside the file, or for an untitled form a name in the
  /// table directory that no file had, kept for the view's life.
  std::string TimedBackupFile();

 private:
  void StartTimers();
  std::string untitledBackup;

  // ======================================================================================
  // Saving, closing and the word count (QrnEditViewClose.cpp)
  // ======================================================================================
 public:
  /// 1112: the form into its file; an untitled form has none yet and saves nothing.
  bool Save();
  /// False while printing, or when the user cancels or a save fails.
  bool CanClose() override;
  /// The request file's WORD_NO lines rewritten with the form's character count; false when
  /// nothing was written.
  bool WriteWordCount();

  // ======================================================================================
  // Cell and figure texts (QrnEditViewText.cpp)
  // ======================================================================================
 public:
  /// The caret into the cell's text at the page point; false when no table is there.
  bool ClickText(int x, int y);
  /// A press in text editing puts the caret into the cell under it.
  void MouseInput(unsigned message, int x, int y, unsigned keyState) override;
  /// A key: the caret's text edited, the caret moved, or a character typed at the caret.
  void KeyInput(int character, KeyCode keyCode) override;
  static constexpr int kEndTextEditing = 1599;
  void CmEditText();  ///< 1501
  /// The phrase picker and the symbol palette type their picks at the caret.
  void Notify(int code, const char* text) override;
  void CmEndTextEditing();  ///< 1599 and Esc
  bool IsLocked() const override { return viewMode != kModeNormal; }

 protected:
  TypingRules GetTypingRules() const override;
  bool SetAddWordUndo(bool on) override;
  int GetFootnoteConvention() const override { return form.GetFootnoteType(); }
  void MarkModified() override { modified = true; }
  void EscapeKey() override { CmEndTextEditing(); }
  /// The start zoom of text editing.
  void PrepareTextEditing() override { ApplyScaleViewRate(); }
  int GetScaleViewRate() const override { return settings.scaleViewRate; }

  // ======================================================================================
  // Command enablers (QrnEditViewCommands.cpp)
  // ======================================================================================
 public:
  EnableSnapshot MakeEnableSnapshot();

 private:
  void FindCommandEnablers();
  void CeCommand(platform::TCommandEnabler& enabler);
};
