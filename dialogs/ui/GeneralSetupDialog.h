// The everyday options of both editors (dialog 242): what the page view shows, typing and
// undo, saving and backups, printing, on four tabs. The dialog itself keeps only the print
// station's directory in zvnux.ini; the runner stores the file-dialog choice and the footnote
// fonts after OK; the caller stores the rest.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/TDialog.h"

class ComboBox;

class GeneralSetupDialog : public platform::TDialog {
 public:
  enum {
    IDD_GENERAL_SETUP = 242,
    IDC_TABS = 500,
    IDC_SYSTEM_DRAW = 504,
    IDC_ZOOM = 506,
    IDC_ZOOM_SPIN = 508,
    IDC_FOOTNOTE_FONT = 510,
    IDC_FOOTNOTE_FONT_ENG = 512,
    IDC_UNDO_LEVELS = 519,
    IDC_UNDO_SPIN = 520,
    IDC_BACKUP_INTERVAL = 526,
    IDC_BACKUP_SPIN = 527,
    IDC_SAVE_FONT_DATA = 530,
    IDC_OPEN_SAVE = 534,
    IDC_PRINT_STATION = 541,
    IDC_BROWSE = 542,
  };
  static constexpr int kTabCount = 4;
  static constexpr int kMaxBackupInterval = 1440;
  /// Bytes of the print station's directory, its zero included.
  static constexpr int kPrintStationSize = 80;

  /// Every value the dialog shows; flags are 0 or 1.
  struct Values {
    char ruler = 0, autoTimingBackup = 0, saveBackup2 = 0, peii = 0, colorBlack = 0,
         saveFontData = 0, saveBackup = 0;
    std::int32_t zoom = 0, backupInterval = 1, undoLevels = 0;
    char autoAdjustBracket = 0, addWordUndo = 0, delWordUndo = 0, wordColorBlack = 0, gridLines = 0,
         pullerLine = 0, printNamePath = 0, requestKeyword = 0, useLongFilename = 0,
         openSaveFlag = 0, useSystemDraw = 0, autoFootnote = 0, extendFootnote = 0, autoShrink = 0,
         printExternName = 0, useLogicUnit = 0, printSeal = 0, twoPagePrint = 0;
    char footnoteFixFont = 0, footnoteFixFontEng = 0;
    int footnoteFont = 0, footnoteFontEng = 0;
  };

  GeneralSetupDialog(platform::TWindow* parent, const Values& values);

  /// What OK accepted.
  const Values& GetValues() const { return values; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void ShowTab(int tab);
  void Browse();
  /// False, with the warning shown, when a number is out of its range.
  bool NumbersValid();

  Values values;
  ComboBox* footnoteFonts;
  ComboBox* footnoteFontsEng;
};

/// The path of zvnux.ini in the Windows directory; empty when it does not fit.
std::string PrintStationSettingsPath();

/// True on OK: then every flag and number holds the dialog's value, and the file-dialog
/// choice and the four footnote-font settings are stored. The 29 values are those of
/// GeneralSetupDialog::Values in that order but `saveSendQel`, which is passed on unread.
[[nodiscard]] bool RunGeneralSetupDialog(
    platform::TWindow* parent, char* ruler, char* autoTimingBackup, char* saveBackup2, char* peii,
    char* colorBlack, char* saveFontData, char* saveBackup, char* saveSendQel, std::int32_t* zoom,
    std::int32_t* backupInterval, std::int32_t* undoLevels, char* autoAdjustBracket,
    char* addWordUndo, char* delWordUndo, char* wordColorBlack, char* gridLines, char* pullerLine,
    char* printNamePath, char* requestKeyword, char* useLongFilename, char* openSaveFlag,
    char* useSystemDraw, char* autoFootnote, char* extendFootnote, char* autoShrink,
    char* printExternName, char* useLogicUnit, char* printSeal, char* twoPagePrint);
