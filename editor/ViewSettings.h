// The document view's settings: every key the view reads when it is built, with its kind and
// the value that applies when the key is absent. Load and Write go through one list of keys,
// so a key cannot be read under one name and written under another.
#pragma once

#include <cstdint>
#include <string>

struct ViewSettings {
  // [ZVTABLE]
  std::string dictionField;  ///< phrase group of the caret's field, 79 bytes at most

  // [ZVQEL], 16-bit numbers
  std::int16_t ruler = 0;
  std::int16_t cmLine = 0;
  std::int16_t pullerLine = 0;
  std::int16_t dictionEnable = 1;
  std::int16_t bakdataEnable = 1;
  std::int16_t autoTimingBackup = 1;
  std::int16_t backupTiming = 2;  ///< minutes, kept within kMinBackupMinutes..kMaxBackupMinutes
  std::int16_t saveBackup = 1;
  std::int16_t saveSendQel = 1;
  std::int16_t saveBackup2 = 0;
  std::int16_t scaleViewRate = 0;  ///< percent; never negative
  std::int16_t undoLevel = 3;

  // [ZVQEL], flags
  bool colorBlack = true;
  bool wordColorBlack = true;
  bool addWordUndo = false;
  bool delWordUndo = false;
  bool backPrint = false;
  bool transQelNoYear = false;
  bool transQelNoNumber = true;
  bool savePaperData = false;
  bool imageBackground = false;
  bool drawLineSize0 = true;
  bool textIndicate = true;
  bool useDefaultFilename = false;
  bool noVariableText = false;
  bool autoAdjustBracket = true;
  bool tempSaveImage = false;
  bool transReqQelInfo = true;
  bool printNamePath = true;
  bool printExternName = false;
  bool requestKeyword = false;
  bool autoFootnote = true;
  bool extendFootnote = false;
  bool autoShrink = false;
  bool printCopy = false;
  bool printMultiName = false;
  bool backgroundPrint = true;
  bool serial11Flag = false;

  // [ZVQEL], other kinds
  std::int32_t textIndicateColor = 0xFFFF80;
  std::string textEditor;      ///< outside text editor program, 255 bytes at most
  std::string multiPaperName;  ///< 79 bytes at most

  // [COMMON] and [PRINT]
  bool peii = false;
  bool twopagePrint = false;

  static constexpr std::int16_t kMinBackupMinutes = 1;
  static constexpr std::int16_t kMaxBackupMinutes = 1440;

  /// Every key from the settings; absent keys keep the defaults above. Values out of range
  /// are brought into it: the backup interval to 1..1440 minutes (0 would back up at every
  /// tick, large values overflow the timer's interval), a negative zoom to 0.
  static ViewSettings Load();

  /// Stores every key into the settings (as the settings commands do). False when a value
  /// could not be stored.
  [[nodiscard]] bool Write() const;

  /// Stores the three keys the view keeps up to date while it lives: DictionEnable,
  /// BakdataEnable and DictionField.
  [[nodiscard]] bool WriteOnClose() const;

  friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};
