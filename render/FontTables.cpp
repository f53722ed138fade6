// Start-up of the fonts: the two tables filled from the installed faces in name order, the
// default fonts, the screen measures and the temporary directory.
#include "render/FontTables.h"

#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "input/InputAidSettings.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "platform/draw/FontCatalog.h"

namespace {

FontTables gTables;

[[maybe_unused]] const bool kResetRegistered =
    platform::RegisterStateReset("font tables", &ResetGraphics);

bool IsVerticalVariant(const platform::FontFaceInfo& face) {
  return !face.name.empty() && face.name[0] == '@';
}

// A Chinese face: a Chinese name (one that starts with a double-byte character) whose
// half-width glyphs are half an em (or a cell) wide.
bool IsChineseFace(const platform::FontFaceInfo& face) {
  const bool chineseName = Big5View::CharLength(face.name.c_str()) == 2;
  const int twice = face.averageWidth * 2;
  return chineseName && (twice == face.emSize || twice == face.cellHeight);
}

std::uint8_t WidthRatio(const platform::FontFaceInfo& face) {
  if (face.emSize == 0) return 64;
  const int ratio = (face.averageWidth * 128 + face.emSize / 2) / face.emSize;
  return static_cast<std::uint8_t>(ratio < 1 ? 1 : ratio > 255 ? 255 : ratio);
}

int ChooseDefaultChinese(const FontTable& table) {
  const int found = table.FindFirst("細明");
  return found >= 0 ? found : 0;
}

int ChooseDefaultEnglish(const FontTable& table) {
  for (int i = 0; i < table.Count(); ++i) {
    if (std::strcmp(table.Name(i), "Arial") == 0) return i;
  }
  const int times = table.FindFirst("Times New Roman");
  return times >= 0 ? times : 0;
}

FootnoteFontTable Describe(const FontTable& table, const int& defaultIndex) {
  return {[&table] { return table.Count(); },
          [&table](int index) { return std::string(table.Name(index)); },
          [&defaultIndex] { return defaultIndex; }};
}

void RecordDesktop(FontTables& tables) {
  const platform::DesktopMetrics desktop = platform::GetDesktopMetrics();
  tables.screenWidth = desktop.width;
  tables.screenHeight = desktop.height;
  tables.dpiX = desktop.dpiX;
  tables.dpiY = desktop.dpiY;
  tables.systemFontHeight = desktop.systemFontLineHeight;
  tables.systemFontWidth = desktop.systemFontAverageWidth;
}

}  // namespace

FontTables& GetFontTables() { return gTables; }

void ResetGraphics() {
  gTables = FontTables{};
  SetFootnoteFontTables({}, {});
}

int count_font_no(const platform::FontFaceInfo& face, FontCounts& counts) {
  if (IsVerticalVariant(face)) return 1;
  if (IsChineseFace(face)) ++counts.chinese;
  ++counts.all;
  return 1;
}

int get_font_name(const platform::FontFaceInfo& face, FontTables& tables) {
  if (IsVerticalVariant(face)) return 1;
  FontEntry entry;
  entry.Set(face.charSet, face.pitchAndFamily, face.name.c_str());
  if (IsChineseFace(face)) tables.chinese.Insert(entry, WidthRatio(face));
  tables.allFonts.Insert(entry, WidthRatio(face));
  return 1;
}

bool InitGraphicsFrom(const std::vector<platform::FontFaceInfo>& faces) {
  FontTables& tables = gTables;
  RecordDesktop(tables);
  FontCounts counts;
  for (const platform::FontFaceInfo& face : faces) count_font_no(face, counts);
  tables.chinese.Clear();
  tables.allFonts.Clear();
  tables.chinese.Reserve(counts.chinese);
  tables.allFonts.Reserve(counts.all);
  for (const platform::FontFaceInfo& face : faces) get_font_name(face, tables);

  tables.defaultChinese = ChooseDefaultChinese(tables.chinese);
  tables.defaultEnglish = ChooseDefaultEnglish(tables.allFonts);
  SetFootnoteFontTables(Describe(tables.chinese, tables.defaultChinese),
                        Describe(tables.allFonts, tables.defaultEnglish));
  if (GetFootnoteFixFontEng()) tables.defaultEnglish = ClampFontIndex(GetFootnoteFontEngIndex());

  // Temporary files go to the per-user private directory, never to a fixed shared one.
  SetTempDirectory(platform::TempDirectory().c_str());
  return true;
}

bool InitGraphics() {
  if (platform::GetDesktopMetrics().width <= 0) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return InitGraphicsFrom(platform::InstalledFonts());
}

int GetChineseFontCount() { return gTables.chinese.Count(); }
const char* GetChineseFontName(int index) { return gTables.chinese.Name(index); }
const FontEntry* GetChineseFontTable() { return gTables.chinese.Entries(); }
int GetFontCount() { return gTables.allFonts.Count(); }
const char* GetFontName(int index) { return gTables.allFonts.Name(index); }
const FontEntry* GetFontTable() { return gTables.allFonts.Entries(); }
int GetDefaultChineseFont() { return gTables.defaultChinese; }
int GetDefaultEnglishFont() { return gTables.defaultEnglish; }

int ClampChineseFontIndex(int index) {
  return gTables.chinese.IsValid(index) ? index : gTables.defaultChinese;
}

int ClampFontIndex(int index) {
  return gTables.allFonts.IsValid(index) ? index : gTables.defaultEnglish;
}

int FindChineseFontPart(const char* text, int fallback) {
  const int found = gTables.chinese.FindFirst(text, "外字");
  return found >= 0 ? found : fallback;
}

int FindFontPart(const char* text, int fallback) {
  const int found = gTables.allFonts.FindFirst(text);
  return found >= 0 ? found : fallback;
}

void GetScreenSize(int& width, int& height) {
  width = gTables.screenWidth;
  height = gTables.screenHeight - 24;
}

void GetScreenDPI(int& x, int& y) {
  x = gTables.dpiX;
  y = gTables.dpiY;
}

int GetSystemFontHeight() { return gTables.systemFontHeight; }
