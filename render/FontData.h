// The optional glyph source of a document: fonts carried with the document. This system
// reads no such data, so a source never loads and every path through one falls through to
// the device's own fonts.
#pragma once

#include <string>

#include "base/Object.h"
#include "render/FontTable.h"

class BaseFileIO;

class FontData : public Object {
 public:
  /// What the device layer made for a slot.
  struct SlotFont {
    std::string face;
    int height = 0;
    int halfWidth = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
  };

  FontData() = default;
  ~FontData() override { Close(); }

  /// The document's font data and font tables: none can be read here; always false.
  bool Load(BaseFileIO& file);
  /// Notes the font made for a slot (0 full-width, 1 half-width); an index outside the
  /// source's table for that slot leaves the slot without a font.
  void SelectFont(int slot, int fontIndex, const SlotFont& font);
  /// Never draws: the device draws the character.
  bool DrawChar(int x, int y, int code);
  /// GetHalfCharWidth on the source's own all-fonts table.
  int CharWidth(int code, int fontIndex, int& size, bool uniformDigits);
  /// Forgets the current fonts.
  void Close();

  int GetCurrentFont(int slot) const;

 private:
  FontTable tables[2];
  int currentFont[2] = {-1, -1};
  SlotFont slotFont[2];
};
