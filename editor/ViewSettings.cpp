#include "editor/ViewSettings.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/Settings.h"

namespace {

constexpr char kQel[] = "ZVQEL";

// One key and where its value lives; exactly one of the pointers is set.
struct Key {
  const char* section;
  const char* name;
  std::int16_t* number = nullptr;
  bool* flag = nullptr;
  std::int32_t* wide = nullptr;
  std::string* text = nullptr;
  int textSize = 0;  ///< buffer size of a text key, terminator included
};

Key Number(const char* name, std::int16_t& value) { return {kQel, name, &value}; }
Key Flag(const char* section, const char* name, bool& value) {
  return {section, name, nullptr, &value};
}
Key Flag(const char* name, bool& value) { return Flag(kQel, name, value); }
Key Text(const char* section, const char* name, std::string& value, int size) {
  return {section, name, nullptr, nullptr, nullptr, &value, size};
}

// The settings table of the view: the one list both Load and Write walk.
std::vector<Key> Keys(ViewSettings& s) {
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
      {kQel, "TextIndicateColor", nullptr, nullptr, &s.textIndicateColor},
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

void Read(const Key& key) {
  if (key.number) {
    static_cast<void>(GetSettingInt(key.section, key.name, *key.number));
  } else if (key.flag) {
    static_cast<void>(GetSettingBool(key.section, key.name, *key.flag));
  } else if (key.wide) {
    static_cast<void>(GetSettingLong(key.section, key.name, *key.wide));
  } else {
    std::vector<char> out(static_cast<std::size_t>(key.textSize));
    static_cast<void>(GetSetting(key.section, key.name, out.data(), key.textSize));
    *key.text = out.data();
  }
}

bool Store(const Key& key) {
  if (key.number) return SetSettingInt(key.section, key.name, *key.number);
  if (key.flag) return SetSettingBool(key.section, key.name, *key.flag);
  if (key.wide) return SetSettingLong(key.section, key.name, *key.wide);
  return SetSetting(key.section, key.name, key.text->c_str());
}

bool StoreNamed(const ViewSettings& settings, std::initializer_list<std::string_view> names) {
  ViewSettings copy = settings;
  bool stored = true;
  for (const Key& key : Keys(copy)) {
    if (names.size() == 0 || std::find(names.begin(), names.end(), key.name) != names.end()) {
      stored = Store(key) && stored;
    }
  }
  return stored;
}

}  // namespace

ViewSettings ViewSettings::Load() {
  ViewSettings settings;
  for (const Key& key : Keys(settings)) Read(key);
  settings.backupTiming = std::clamp(settings.backupTiming, kMinBackupMinutes, kMaxBackupMinutes);
  settings.scaleViewRate = std::max<std::int16_t>(settings.scaleViewRate, 0);
  return settings;
}

bool ViewSettings::Write() const { return StoreNamed(*this, {}); }

bool ViewSettings::WriteOnClose() const {
  return StoreNamed(*this, {"DictionEnable", "BakdataEnable", "DictionField"});
}
