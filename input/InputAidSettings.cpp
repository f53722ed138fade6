// Preferences of the input aids: the boolean switches kept in the settings cache and the
// footnote fonts resolved once per run against the drawing layer's font tables.
#include "input/InputAidSettings.h"

#include <string>
#include <utility>

#include "base/Big5View.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "platform/StateReset.h"

namespace {

constexpr const char* kOpenSave = "ZVOpenSave";
constexpr const char* kOpenSaveFlag = "OpenSaveFlag";
constexpr const char* kSpecialCode = "SpecialCode";
constexpr const char* kFixFont = "FootnoteFixFont";
constexpr const char* kFixFontEng = "FootnoteFixFonteng";
constexpr int kFaceNameSize = 80;  // face names are kept to 79 bytes

// One footnote font: the table it indexes, the key naming it, and the index once resolved.
struct FootnoteFont {
  const char* key;
  FootnoteFontTable table;
  int index = -1;
};

FootnoteFont gChineseFont{"FootnoteFont", {}};
FootnoteFont gEnglishFont{"FootnoteFonteng", {}};

[[maybe_unused]] const bool kInputAidSettingsResetRegistered =
    platform::RegisterStateReset("footnote fonts", &ResetInputAidSettings);

bool ReadFlag(const char* section, const char* key) {
  bool flag = false;
  GetSettingBool(section, key, flag);
  return flag;
}

int EntryCount(const FootnoteFontTable& table) { return table.count ? table.count() : 0; }

std::string EntryName(const FootnoteFontTable& table, int index) {
  return table.name ? table.name(index) : std::string();
}

int FindExactName(const FootnoteFontTable& table, int count, const char* stored) {
  for (int i = 0; i < count; ++i) {
    if (EntryName(table, i) == stored) return i;
  }
  return -1;
}

// The first face whose name holds "外字" as whole characters.
int FindUserCharacterFont(const FootnoteFontTable& table, int count) {
  for (int i = 0; i < count; ++i) {
    if (FindTextNoCase(EntryName(table, i).c_str(), "外字", nullptr)) return i;
  }
  return -1;
}

int Resolve(FootnoteFont& font) {
  const int count = EntryCount(font.table);
  if (count <= 0) return 0;
  if (font.index >= 0) return font.index;
  char stored[kFaceNameSize];
  GetSetting(kSpecialCode, font.key, stored, kFaceNameSize);
  int index = stored[0] != '\0' ? FindExactName(font.table, count, stored) : -1;
  if (index < 0) index = FindUserCharacterFont(font.table, count);
  if (index < 0) index = font.table.defaultIndex ? font.table.defaultIndex() : 0;
  font.index = index;
  return index;
}

void Store(FootnoteFont& font, int index) {
  if (index < 0 || index >= EntryCount(font.table)) return;
  const std::string name = EntryName(font.table, index);
  const std::size_t length = Big5View(name).CutLength(kFaceNameSize - 1);
  // A face name that the file could not give back is kept for this run only.
  static_cast<void>(SetSetting(kSpecialCode, font.key, name.substr(0, length).c_str()));
  font.index = index;
}

}  // namespace

bool GetOpenSaveFlag() { return ReadFlag(kOpenSave, kOpenSaveFlag); }

// A flag is always a writable setting; a failed write of the file is posted by the flush.
void SetOpenSaveFlag(bool flag) {
  static_cast<void>(SetSettingBool(kOpenSave, kOpenSaveFlag, flag));
}

bool GetFootnoteFixFont() { return ReadFlag(kSpecialCode, kFixFont); }

void SetFootnoteFixFont(bool flag) {
  static_cast<void>(SetSettingBool(kSpecialCode, kFixFont, flag));
}

bool GetFootnoteFixFontEng() { return ReadFlag(kSpecialCode, kFixFontEng); }

void SetFootnoteFixFontEng(bool flag) {
  static_cast<void>(SetSettingBool(kSpecialCode, kFixFontEng, flag));
}

int GetFootnoteFontIndex() { return Resolve(gChineseFont); }

void SetFootnoteFontIndex(int index) { Store(gChineseFont, index); }

int GetFootnoteFontEngIndex() { return Resolve(gEnglishFont); }

void SetFootnoteFontEngIndex(int index) { Store(gEnglishFont, index); }

void SetFootnoteFontTables(FootnoteFontTable chinese, FootnoteFontTable allFonts) {
  gChineseFont.table = std::move(chinese);
  gChineseFont.index = -1;
  gEnglishFont.table = std::move(allFonts);
  gEnglishFont.index = -1;
}

void ResetInputAidSettings() { SetFootnoteFontTables({}, {}); }
