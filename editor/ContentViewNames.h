// The names the page-content views share with their callers: open modes, timers, status panes,
// the caret's text kinds, the tool windows' notifications, and the command ids callers ask the
// views for by the view's own name (QelEditView::kUndo reads better beside the view's calls).
// The views derive from it, so every name is reached as before through the view's class.
#pragma once

#include "base/KeyCode.h"
#include "editor/CaretPlace.h"
#include "editor/CommandIds.h"

struct ContentViewNames {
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
  // Status panes: the pointer's position, the mode, insert or overwrite.
  static constexpr int kPositionPane = 0;
  static constexpr int kModePane = 2;
  static constexpr int kInsertPane = 4;
  // Caret stream kinds.
  static constexpr int kFieldStream = CaretPlace::kFieldStream;
  static constexpr int kCellStream = CaretPlace::kCellStream;
  static constexpr int kLineStream = CaretPlace::kLineStream;
  /// The message id of window activation, answered by each view's EvActivate.
  static constexpr unsigned kActivateMessage = 0x0006;
  /// The key code of a typed text's characters.
  static constexpr KeyCode kTypedCharacter = 32;
  // Notifications of the tool windows: a dictionary chosen, a phrase typed, a symbol typed.
  static constexpr int kNotifyDictionary = cmd::kSwitchDictionary;
  static constexpr int kNotifyPhrase = cmd::kPhrasePick;
  static constexpr int kNotifySymbol = cmd::kSymbolPick;
  // Commands and modes.
  static constexpr int kTextEditing = cmd::kTextEditing;
  static constexpr unsigned kActualSizeCommand = cmd::kActualSize;
  static constexpr unsigned kWholePageCommand = cmd::kWholePage;
  static constexpr int kZoomBox = cmd::kZoomBox;
  static constexpr int kChineseFontBox = cmd::kChineseFontBox;  ///< tool bar boxes report as
  static constexpr int kSizeBox = cmd::kSizeBox;                ///< their commands
  static constexpr int kSingleRepeat = cmd::kSingleRepeat;
  static constexpr int kRegionRepeat = cmd::kRegionRepeat;
  static constexpr int kMoveObject = cmd::kMoveObject;
  /// The page move; in print preview it moves the paper's print offsets instead.
  static constexpr int kPrintPreviewMove = cmd::kMovePage;
  static constexpr int kUndo = cmd::kUndo;
  static constexpr int kRedo = cmd::kRedo;
};
