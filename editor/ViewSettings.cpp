/*
 * Ties the fields of a settings object to named keys in the settings store, so that loading, the
 * full write and the smaller write at close share one table. Keys builds that table over the
 * object it is handed: reading fills the fields through it, and storing takes their values from
 * it. Load then brings two of the numbers into range, while Write and WriteOnClose differ only in
 * the key names they pass to StoreNamed.
 */
#include "editor/ViewSettings.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "editor/SettingKeys.h"

namespace {

using setting_keys::Key;
using setting_keys::Text;

constexpr char kQel[] = "ZVQEL";

// The value comes in as a non-const reference because the same entry fills the field on reading
// and supplies it on storing.
Key Number(const char* name, std::int16_t& value) {
  return setting_keys::Number(kQel, name, value);
}
Key Flag(const char* section, const char* name, bool& value) {
  return setting_keys::Flag(section, name, value);
}
Key Flag(const char* name, bool& value) { return Flag(kQel, name, value); }

// The settings table of the view: the one list both Load and Write walk.
std::vector<Key> Keys(ViewSettings& s) {
  // The entries refer to the fields of `s`, so `s` must outlive the vector.
  return {
      Text("ZVTABLE", "DictionField", s.dictionField, 80),
      Number("Ruler", s.ruler),
      Number("CmLine", s.cmLine),
      Number("PullerLine", s.pullerLine),
      Number("DictionEnable", s.dictionEnable),
      Number("BakdataEnable", s.bakdataEnable),
      Number("AutoTimingBackup", s.autoTimingBackup),
      Number("BackupTiming", s.backupTiming),
      Number("SaveBackup", s.saveBackup),
      Number("SaveSendQEL", s.saveSendQel),
      Number("SaveBackup2", s.saveBackup2),
      Number("ScaleViewRate", s.scaleViewRate),
      Number("UndoLevel", s.undoLevel),
      Flag("ColorBlack", s.colorBlack),
      Flag("WordColorBlack", s.wordColorBlack),
      Flag("AddWordUndo", s.addWordUndo),
      Flag("DelWordUndo", s.delWordUndo),
      Flag("Back_Print", s.backPrint),
      Flag("COMMON", "PEII", s.peii),
      Text(kQel, "TextEditor", s.textEditor, 256),
      Flag("TransQELNOYear", s.transQelNoYear),
      Flag("TransQELNONumber", s.transQelNoNumber),
      Flag("SavePaperData", s.savePaperData),
      Flag("ImageBackground", s.imageBackground),
      Flag("DrawLineSize0", s.drawLineSize0),
      Flag("TextIndicate", s.textIndicate),
      setting_keys::Wide(kQel, "TextIndicateColor", s.textIndicateColor),
      Flag("UseDefaultFilename", s.useDefaultFilename),
      Flag("NoVariableText", s.noVariableText),
      Flag("AutoAdjustBracket", s.autoAdjustBracket),
      Flag("TempSaveImage", s.tempSaveImage),
      Flag("TransReqQELInfo", s.transReqQelInfo),
      Flag("PrintNamePath", s.printNamePath),
      Flag("PrintExternName", s.printExternName),
      Flag("RequestKeyword", s.requestKeyword),
      Flag("AutoFootnote", s.autoFootnote),
      Flag("ExtendFootnote", s.extendFootnote),
      Flag("AutoShrink", s.autoShrink),
      Flag("PrintCopy", s.printCopy),
      Flag("PrintMultiName", s.printMultiName),
      Text(kQel, "MultiPaperName", s.multiPaperName, 80),
      Flag("BackgroundPrint", s.backgroundPrint),
      Flag("Serial11_Flag", s.serial11Flag),
      Flag("PRINT", "Twopage_Print", s.twopagePrint),
  };
}

bool StoreNamed(const ViewSettings& settings, std::initializer_list<std::string_view> names) {
  // Keys needs fields it can write to and `settings` is const, so the table is built over a local
  // copy that lives until the store is done.
  ViewSettings copy = settings;
  return setting_keys::StoreNamed(Keys(copy), names);
}

}  // namespace

ViewSettings ViewSettings::Load() {
  ViewSettings settings;
  setting_keys::ReadAll(Keys(settings));
  // Done after the read so that stored values are corrected too: 0 becomes 1 and 2000 becomes
  // 1440, while an absent key keeps its default of 2.
  settings.backupTiming = std::clamp(settings.backupTiming, kMinBackupMinutes, kMaxBackupMinutes);
  settings.scaleViewRate = std::max<std::int16_t>(settings.scaleViewRate, 0);
  return settings;
}

// An empty list of names stands for every key.
bool ViewSettings::Write() const { return StoreNamed(*this, {}); }

bool ViewSettings::WriteOnClose() const {
  // These must be spelled as in Keys; they carry no section, though DictionField lies in another
  // one than the other two.
  return StoreNamed(*this, {"DictionEnable", "BakdataEnable", "DictionField"});
}
