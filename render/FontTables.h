// The program's font tables: the Chinese fonts and all fonts of the machine in name order,
// their defaults, and the screen measures, set up by InitGraphics (the font lists at first use).
#pragma once

#include <vector>

#include "render/FontEntry.h"
#include "render/FontTable.h"

namespace platform {
struct FontFaceInfo;
}

/// The global font state. One instance per program (GetFontTables); tests reset it.
struct FontTables {
  FontTable chinese;
  FontTable allFonts;
  int defaultChinese = 0;
  int defaultEnglish = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  int dpiX = 96;
  int dpiY = 96;
  int systemFontHeight = 0;
  int systemFontWidth = 0;
};

/// Counts of the two enumeration passes.
struct FontCounts {
  int chinese = 0;
  int all = 0;
};

FontTables& GetFontTables();
/// Empties the tables and forgets the measures, as before start-up. For tests.
void ResetGraphics();

/// Records the screen, hands the tables to the footnote-font look-up and sets the temporary
/// directory (the per-user one); the tables are built from the installed fonts, and their
/// defaults chosen, when they are first read. False with error 1 when no desktop is
/// available.
bool InitGraphics();
/// The same from a given list of faces (InitGraphics gives the installed ones).
bool InitGraphicsFrom(const std::vector<platform::FontFaceInfo>& faces);

/// The enumeration callbacks: the first pass counts, the second inserts. Both skip faces
/// whose name starts with '@' (vertical variants) and always ask for more (1).
int count_font_no(const platform::FontFaceInfo& face, FontCounts& counts);
int get_font_name(const platform::FontFaceInfo& face, FontTables& tables);

int GetChineseFontCount();
/// The face name; the empty text for an index outside the table.
const char* GetChineseFontName(int index);
/// The entries in order; null when there are none.
const FontEntry* GetChineseFontTable();
int GetFontCount();
const char* GetFontName(int index);
const FontEntry* GetFontTable();
int GetDefaultChineseFont();
int GetDefaultEnglishFont();

/// A font index read from a file or the clipboard, made safe: the index itself when it lies
/// in the table, else the table's default font.
int ClampChineseFontIndex(int index);
int ClampFontIndex(int index);

/// The first Chinese font whose name holds the text and not "外字", else the fallback.
int FindChineseFontPart(const char* text, int fallback);
/// The first font of the all-fonts table whose name holds the text, else the fallback.
int FindFontPart(const char* text, int fallback);

/// The screen less 24 pixels of height.
void GetScreenSize(int& width, int& height);
void GetScreenDPI(int& x, int& y);
/// The stock fixed font's line height, measured at the first call.
int GetSystemFontHeight();
