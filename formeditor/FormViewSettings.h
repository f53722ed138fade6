// The form view's settings: every key the view reads when it is built, with the value that
// applies when the key is absent. Load and Write go through one list of keys, so a key cannot
// be read under one name and written under another. All keys live in [ZVTABLE] except PEII,
// which the document view shares in [COMMON].
#pragma once

#include <cstdint>
#include <string>

struct FormViewSettings {
  // The page view's aids.
  bool ruler = true;
  bool cmLine = false;      ///< the grid
  bool pullerLine = false;  ///< the cross-hair

  bool dictionEnable = false;
  bool autoTimingBackup = true;
  std::int16_t backupTiming = 2;  ///< minutes, kept within 1..1440 as the document view's
  bool saveBackup = true;
  bool saveBackup2 = false;
  std::int16_t scaleViewRate = 0;  ///< percent, 0 automatic; never negative
  std::string dictionField;        ///< the phrase dictionary's name shown, 79 bytes at most
  std::int16_t undoLevel = 3;
  bool colorBlack = true;
  bool wordColorBlack = true;
  bool addWordUndo = false;
  bool delWordUndo = false;
  bool saveFontData = false;  ///< read, then always off: forms are saved without fonts
  bool printNamePath = true;
  bool printExternName = false;
  bool requestKeyword = false;
  bool peii = false;  ///< [COMMON]
  bool autoAdjustBracket = true;
  bool autoFootnote = true;
  bool extendFootnote = false;
  bool autoShrink = false;

  /// Every key from the settings; absent keys keep the defaults above. The backup interval
  /// is brought into 1..1440 minutes (0 would back up at every poll), a negative zoom to 0,
  /// and fonts are never embedded.
  static FormViewSettings Load();

  /// Stores every key into the settings (as the settings commands do). False when a value
  /// could not be stored.
  [[nodiscard]] bool Write() const;

  /// Stores the two keys the view keeps up to date while it lives: DictionEnable and
  /// DictionField.
  [[nodiscard]] bool WriteOnClose() const;

  friend bool operator==(const FormViewSettings&, const FormViewSettings&) = default;
};
