// Stored font tables mapped to the local ones: for each FontEntry of a document or page
// record, the index of the local font that draws it.
#pragma once

#include "render/FontEntry.h"

/// For each of `count` stored entries, the local Chinese font: the same name, else a local
/// face of the same weight and style (細明 finds 明), else the default Chinese font. Every
/// index given out lies in the table (0 when it is empty).
void MapChineseFontTable(int count, const FontEntry* entries, int* indices);
/// The same for the all-fonts table: the same name, else a face of the same kind (Times,
/// Arial, Courier), else the default English font.
void MapFontTable(int count, const FontEntry* entries, int* indices);
