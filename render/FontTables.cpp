// Start-up of the fonts: the two tables filled from the installed faces in name order (at
// their first use), the default fonts, the screen measures and the temporary directory.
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
/// Set by InitGraphics: the font lists are filled from the installed fonts at their first
/// use, as listing every installed family is most of a program's start-up and a run that
/// draws no text never needs them.
bool gInstalledPending = false;

[[maybe_unused]] const bool kFontTablesResetRegistered =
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

void FillFontLists(FontTables& tables, const std::vector<platform::FontFaceInfo>& faces);

/// The tables, their font lists filled first when they are still pending.
FontTables& Tables() {
  if (gInstalledPending) {
    gInstalledPending = false;
    FillFontLists(gTables, platform::InstalledFonts());
  }
  return gTables;
}

// The footnote look-up reads the tables through Tables(), so that it fills pending lists too.
FootnoteFontTable DescribeChinese() {
  return {[] { return Tables().chinese.Count(); },
          [](int index) { return std::string(Tables().chinese.Name(index)); },
          [] { return Tables().defaultChinese; }};
}

FootnoteFontTable DescribeAll() {
  return {[] { return Tables().allFonts.Count(); },
          [](int index) { return std::string(Tables().allFonts.Name(index)); },
          [] { return Tables().defaultEnglish; }};
}

// The stock font is measured at its first ask (GetSystemFontHeight): a program that shows no
// window, the converter, never opens it.
void RecordDesktop(FontTables& tables) {
  const platform::DesktopMetrics screen = platform::GetScreenMetrics();
  tables.screenWidth = screen.width;
  tables.screenHeight = screen.height;
  tables.dpiX = screen.dpiX;
  tables.dpiY = screen.dpiY;
  tables.systemFontHeight = 0;
  tables.systemFontWidth = 0;
}

void FillFontLists(FontTables& tables, const std::vector<platform::FontFaceInfo>& faces) {
  FontCounts counts;
  for (const platform::FontFaceInfo& face : faces) count_font_no(face, counts);
  tables.chinese.Clear();
  tables.allFonts.Clear();
  tables.chinese.Reserve(counts.chinese);
  tables.allFonts.Reserve(counts.all);
  for (const platform::FontFaceInfo& face : faces) get_font_name(face, tables);

  tables.defaultChinese = ChooseDefaultChinese(tables.chinese);
  tables.defaultEnglish = ChooseDefaultEnglish(tables.allFonts);
  if (GetFootnoteFixFontEng()) tables.defaultEnglish = ClampFontIndex(GetFootnoteFontEngIndex());
}

/// What both starts do besides the font lists.
void StartGraphics(FontTables& tables, bool listsPending) {
  RecordDesktop(tables);
  gInstalledPending = listsPending;
  SetFootnoteFontTables(DescribeChinese(), DescribeAll());
  // Temporary files go to the per-user private directory, never to a fixed shared one.
  SetTempDirectory(platform::TempDirectory().c_str());
}

}  // namespace

FontTables& GetFontTables() { return Tables(); }

void ResetGraphics() {
  gTables = FontTables{};
  gInstalledPending = false;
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
  StartGraphics(gTables, false);
  FillFontLists(gTables, faces);
  return true;
}

bool InitGraphics() {
  // The screen alone: the desktop's measures would open the stock font, and with it the
  // font configuration, which a run that draws no text never needs.
  if (platform::GetScreenMetrics().width <= 0) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  gTables.chinese.Clear();
  gTables.allFonts.Clear();
  StartGraphics(gTables, true);
  return true;
}

int GetChineseFontCount() { return Tables().chinese.Count(); }
const char* GetChineseFontName(int index) { return Tables().chinese.Name(index); }
const FontEntry* GetChineseFontTable() { return Tables().chinese.Entries(); }
int GetFontCount() { return Tables().allFonts.Count(); }
const char* GetFontName(int index) { return Tables().allFonts.Name(index); }
const FontEntry* GetFontTable() { return Tables().allFonts.Entries(); }
int GetDefaultChineseFont() { return Tables().defaultChinese; }
int GetDefaultEnglishFont() { return Tables().defaultEnglish; }

int ClampChineseFontIndex(int index) {
  return Tables().chinese.IsValid(index) ? index : Tables().defaultChinese;
}

int ClampFontIndex(int index) {
  return Tables().allFonts.IsValid(index) ? index : Tables().defaultEnglish;
}

int FindChineseFontPart(const char* text, int fallback) {
  const int found = Tables().chinese.FindFirst(text, "外字");
  return found >= 0 ? found : fallback;
}

int FindFontPart(const char* text, int fallback) {
  const int found = Tables().allFonts.FindFirst(text);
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

int GetSystemFontHeight() {
  if (gTables.systemFontHeight == 0) {
    const platform::DesktopMetrics desktop = platform::GetDesktopMetrics();
    gTables.systemFontHeight = desktop.systemFontLineHeight;
    gTables.systemFontWidth = desktop.systemFontAverageWidth;
  }
  return gTables.systemFontHeight;
}
