/*
 * Moves the form view's settings between the settings store and a FormViewSettings value. Keys
 * ties each stored name to a member by reference, and both directions walk that list: Load reads
 * through it and then corrects the values, while the two writers pass it on with a choice of
 * names. A new setting needs its member and one entry in the list.
 */
#include "formeditor/FormViewSettings.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "editor/SettingKeys.h"
#include "editor/ViewSettings.h"

namespace {

using setting_keys::Key;

constexpr char kTable[] = "ZVTABLE";

// The key keeps hold of `value` itself, so the settings object must outlive the key.
Key Number(const char* name, std::int16_t& value) {
  return setting_keys::Number(kTable, name, value);
}
Key Flag(const char* name, bool& value) { return setting_keys::Flag(kTable, name, value); }

// The settings table of the view, in the order the view reads it: the one list both Load and
// Write walk.
std::vector<Key> Keys(FormViewSettings& s) {
  return {
      Flag("Ruler", s.ruler),
      Flag("CmLine", s.cmLine),
      Flag("PullerLine", s.pullerLine),
      Flag("DictionEnable", s.dictionEnable),
      Flag("AutoTimingBackup", s.autoTimingBackup),
      Number("BackupTiming", s.backupTiming),
      Flag("SaveBackup", s.saveBackup),
      Flag("SaveBackup2", s.saveBackup2),
      Number("ScaleViewRate", s.scaleViewRate),
      setting_keys::Text(kTable, "DictionField", s.dictionField, 80),
      Number("UndoLevel", s.undoLevel),
      Flag("ColorBlack", s.colorBlack),
      Flag("WordColorBlack", s.wordColorBlack),
      Flag("AddWordUndo", s.addWordUndo),
      Flag("DelWordUndo", s.delWordUndo),
      Flag("SaveFontData", s.saveFontData),
      Flag("PrintNamePath", s.printNamePath),
      Flag("PrintExternName", s.printExternName),
      Flag("RequestKeyword", s.requestKeyword),
      setting_keys::Flag("COMMON", "PEII", s.peii),
      Flag("AutoAdjustBracket", s.autoAdjustBracket),
      Flag("AutoFootnote", s.autoFootnote),
      Flag("ExtendFootnote", s.extendFootnote),
      Flag("AutoShrink", s.autoShrink),
  };
}

// Keys needs references it could write through, so a const object is copied first; the copy lives
// until the store is done. An empty `names` selects every key, as Write relies on.
bool StoreNamed(const FormViewSettings& settings, std::initializer_list<std::string_view> names) {
  FormViewSettings copy = settings;
  return setting_keys::StoreNamed(Keys(copy), names);
}

}  // namespace

FormViewSettings FormViewSettings::Load() {
  FormViewSettings settings;
  // Keys absent from the store leave the members at their defaults.
  setting_keys::ReadAll(Keys(settings));
  // A stored 0 becomes 1 minute and 2000 becomes 1440.
  settings.backupTiming = std::clamp(settings.backupTiming, ViewSettings::kMinBackupMinutes,
                                     ViewSettings::kMaxBackupMinutes);
  settings.scaleViewRate = std::max<std::int16_t>(settings.scaleViewRate, 0);
  // Must follow ReadAll, which may have turned it on; a later Write of this value stores it as
  // off.
  settings.saveFontData = false;
  return settings;
}

bool FormViewSettings::Write() const { return StoreNamed(*this, {}); }

bool FormViewSettings::WriteOnClose() const {
  return StoreNamed(*this, {"DictionEnable", "DictionField"});
}
