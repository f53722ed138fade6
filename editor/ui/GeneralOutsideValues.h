// The general settings that live outside a view's own settings, as the general settings dialog
// shows them (0 or 1): read before the dialog, stored after it by either view.
#pragma once

struct GeneralOutsideValues {
  char useLongFilename = 0;
  char openSaveFlag = 0;
  char useSystemDraw = 1;
  char useLogicUnit = 1;
  char printSeal = 0;
  char twoPagePrint = 0;

  /// The values in force.
  static GeneralOutsideValues Read();
  /// Stores them. The print units change only while no page waits in the background queue
  /// (pages queued were recorded in the old units); otherwise the warning says so and
  /// `oldLogicUnit` stays. False when a key could not be stored.
  [[nodiscard]] bool Write(char oldLogicUnit) const;
};
