// The page-content view: what the document view and the form view share of editing tables,
// figures and their texts on a page. It knows nothing of document fields, papers or page
// numbers: the page it edits and the font table its texts lay out with are asked of the view
// that derives from it.
//
// The members are grouped by concern; each group names the file that holds its bodies.
#pragma once

#include <cstdint>
#include <string>

#include "editor/InsertionAttributes.h"
#include "editor/RepeatRecord.h"
#include "editor/ui/PrintWindow.h"

class BaseTextStream;
class DocData;
class FontData;
class FrameText;
class TableFrame;

class ContentEditView : public PrintWindow {
 public:
  // Open modes.
  static constexpr int kModeNormal = 0;
  static constexpr int kModeViewOnly = 2;    ///< the opener's read-only choice, or a print run
  static constexpr int kModeReadOnly = 3;    ///< read-only file; printing still allowed
  static constexpr int kModePrintClose = 4;  ///< print, then close (4 and 5)
  static constexpr int kModePrintClose2 = 5;
  static constexpr int kModeClose = 6;  ///< close after the set-up
  // Timers.
  static constexpr int kViewTimer = 1112;  ///< the poll of the page's objects
  static constexpr int kBackupTimer = 2010;
  // Status panes.
  static constexpr int kInsertPane = 4;
  // Editing modes (command ids).
  static constexpr int kTextEditing = 1501;
  // Caret stream kinds.
  static constexpr int kFieldStream = 2400;
  static constexpr int kCellStream = 2401;
  static constexpr int kLineStream = 2402;

  ContentEditView(platform::TWindow* parent, const char* title);
  ~ContentEditView() override;

  const InsertionAttributes& GetInsertionAttributes() const { return insertion; }
  /// The last repeatable modification; the format commands and the modes fill it.
  RepeatRecord& GetRepeatRecord() { return repeatRecord; }

 protected:
  /// The content of the page the view edits now; null when it has none.
  virtual DocData* GetPageContent() = 0;
  /// The font table the view's texts lay out with.
  virtual FontData* GetContentFonts() const = 0;

  // --- the edited element and the format new text takes ---
  int currentMode = kTextEditing;
  BaseTextStream* caretStream = nullptr;
  int caretKind = 0;
  std::int32_t caretIndex = 0;
  TableFrame* currentFrame = nullptr;  ///< the cell of a cell text at the caret
  InsertionAttributes insertion;
  RepeatRecord repeatRecord;

  // ======================================================================================
  // The status bar's texts (ContentEditViewStatus.cpp)
  // ======================================================================================
 public:
  /// The status pane of the mode.
  static constexpr int kModePane = 2;

  /// A text into a pane of the main frame's status bar.
  void ShowStatus(int pane, const char* text);
  /// The text of a command's menu item, cut at the tab and to `size`; empty without an
  /// application.
  void GetMenuText(int commandId, char* out, int size);

 protected:
  /// The menu text of `mode`; the repeat modes add the command they repeat.
  std::string ModeStatusText(int mode);
  /// The text mode's status text; false when the cache says nothing changed.
  bool TextModeStatus(std::string& text);
  /// The status text of `mode`: the caret's format in text editing, else the mode's menu
  /// text; false when text editing goes on with a format the status already shows.
  bool ModeStatus(int mode, std::string& text);
  /// The name the text mode's status shows after the sizes; false shows none.
  virtual bool CaretStatusName(std::string& /*name*/) const { return false; }

  /// The text mode's status as last shown: fonts, sizes and the caret's name.
  struct TextStatusCache {
    bool valid = false;
    int chineseFont = 0;
    int englishFont = 0;
    int size = 0;
    int wordSize = 0;
    std::string name;
  } statusCache;

  // ======================================================================================
  // The tool bar's boxes (ContentEditViewToolBar.cpp)
  // ======================================================================================
 public:
  // The tool bar's boxes, which report a change as their command.
  static constexpr int kChineseFontBox = 2360;
  static constexpr int kAsciiFontBox = 2361;
  static constexpr int kSizeBox = 2362;

  /// The tool bar's font boxes and size box follow the caret's format.
  void SyncFontBoxes();
  void SyncSizeBox();

  // ======================================================================================
  // Mark texts (ContentEditViewDraw.cpp)
  // ======================================================================================
 public:
  /// A text laid out in a frame's inner rectangle and format, or with only a line
  /// alignment without a frame; null with error 1 posted when out of memory. The caller's.
  FrameText* DrawFieldFrame(TableFrame* frame, const char* text, int lineAlignment);
};
