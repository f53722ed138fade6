// The general settings dialog over either view's settings: both name the values alike, so one
// call fills the dialog from them and copies what OK accepted back.
#pragma once

#include <algorithm>
#include <cstdint>

#include "dialogs/ui/GeneralSetupDialog.h"
#include "editor/ViewSettings.h"
#include "editor/ui/GeneralOutsideValues.h"
#include "editor/ui/PrintWindow.h"

/// Runs the dialog on the view's settings, its rulers, grid and cross-hair as shown and the
/// outside values; `saveFontData` and `spare` (a value the dialog passes on unread) go in and
/// out as they are. On OK the settings take the answers, the zoom and undo depth kept from
/// going negative and the backup interval within 1..1440 minutes; false on Cancel, the
/// settings untouched.
template <class Settings>
bool RunGeneralSetupOn(PrintWindow& view, Settings& s, GeneralOutsideValues& outside,
                       char& saveFontData, char& spare) {
  auto flag = [](auto value) -> char { return value ? 1 : 0; };
  char ruler = flag(view.IsRulerShown()), grid = flag(view.IsGridShown());
  char cross = flag(view.IsCrossHairShown());
  char autoBackup = flag(s.autoTimingBackup), backup2 = flag(s.saveBackup2);
  char peii = flag(s.peii), colorBlack = flag(s.colorBlack), saveBackup = flag(s.saveBackup);
  std::int32_t zoom = s.scaleViewRate, interval = s.backupTiming, levels = s.undoLevel;
  char bracket = flag(s.autoAdjustBracket), addUndo = flag(s.addWordUndo);
  char delUndo = flag(s.delWordUndo), wordBlack = flag(s.wordColorBlack);
  char namePath = flag(s.printNamePath), keyword = flag(s.requestKeyword);
  char footnote = flag(s.autoFootnote), extend = flag(s.extendFootnote);
  char shrink = flag(s.autoShrink), externName = flag(s.printExternName);
  if (!RunGeneralSetupDialog(&view, &ruler, &autoBackup, &backup2, &peii, &colorBlack,
                             &saveFontData, &saveBackup, &spare, &zoom, &interval, &levels,
                             &bracket, &addUndo, &delUndo, &wordBlack, &grid, &cross, &namePath,
                             &keyword, &outside.useLongFilename, &outside.openSaveFlag,
                             &outside.useSystemDraw, &footnote, &extend, &shrink, &externName,
                             &outside.useLogicUnit, &outside.printSeal, &outside.twoPagePrint)) {
    return false;
  }
  s.scaleViewRate = static_cast<std::int16_t>(std::clamp(zoom, 0, 32767));
  s.backupTiming = static_cast<std::int16_t>(std::clamp<std::int32_t>(
      interval, ViewSettings::kMinBackupMinutes, ViewSettings::kMaxBackupMinutes));
  s.undoLevel = static_cast<std::int16_t>(std::clamp(levels, 0, 32767));
  s.autoTimingBackup = autoBackup != 0;
  s.saveBackup2 = backup2 != 0;
  s.saveBackup = saveBackup != 0;
  s.peii = peii != 0;
  s.colorBlack = colorBlack != 0;
  s.autoAdjustBracket = bracket != 0;
  s.addWordUndo = addUndo != 0;
  s.delWordUndo = delUndo != 0;
  s.wordColorBlack = wordBlack != 0;
  s.printNamePath = namePath != 0;
  s.requestKeyword = keyword != 0;
  s.autoFootnote = footnote != 0;
  s.extendFootnote = extend != 0;
  s.autoShrink = shrink != 0;
  s.printExternName = externName != 0;
  s.ruler = ruler != 0;
  s.cmLine = grid != 0;
  s.pullerLine = cross != 0;
  return true;
}
