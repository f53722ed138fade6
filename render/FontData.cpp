// The glyph source: loads nothing, draws nothing, measures with its own (empty) tables.
#include "render/FontData.h"

#include "render/FontWidths.h"

bool FontData::Load(BaseFileIO&) { return false; }

void FontData::SelectFont(int slot, int fontIndex, const SlotFont& font) {
  if (slot < 0 || slot > 1) return;
  if (!tables[slot].IsValid(fontIndex)) {
    currentFont[slot] = -1;
    return;
  }
  currentFont[slot] = fontIndex;
  slotFont[slot] = font;
}

bool FontData::DrawChar(int, int, int) { return false; }

int FontData::CharWidth(int code, int fontIndex, int& size, bool uniformDigits) {
  return GetHalfCharWidthIn(tables[1], code, fontIndex, size, uniformDigits);
}

void FontData::Close() {
  currentFont[0] = -1;
  currentFont[1] = -1;
}

int FontData::GetCurrentFont(int slot) const {
  return slot == 0 || slot == 1 ? currentFont[slot] : -1;
}
