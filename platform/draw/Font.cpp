// Made fonts: the measures of a font, in device units, from its engine.
#include "platform/draw/Font.h"

#include <cmath>

#include "platform/Big5.h"
#include "platform/draw/FontCache.h"
#include "platform/draw/FontEngine_p.h"

namespace platform {
namespace {

int Whole(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

Font::Font(const FontSpec& spec) : engine_(FontCache::Engine(spec)) {}

Font::~Font() = default;

const Font& Font::StockFixed() {
  // Lives until the process ends: its Qt font engine must not go among the static
  // destructors, after parts of Qt are gone.
  static const Font* stock = new Font(FontSpec{16, 0, 0, 400, false, kAnsiCharSet,
                                               kFixedPitch | kFamilyModern, "Courier New"});
  return *stock;
}

const FontSpec& Font::Spec() const { return engine_->Spec(); }

std::string Font::Family() const { return engine_->Family().toStdString(); }

int Font::Advance(std::uint16_t big5Code) const {
  const char32_t ch = Big5ToUnicode(big5Code);
  if (ch == 0) return 0;
  return Whole(engine_->Advance(ch));
}

bool Font::HasGlyph(std::uint16_t big5Code) const {
  const char32_t ch = Big5ToUnicode(big5Code);
  return ch != 0 && engine_->Glyph(ch).carried;
}

Size Font::TextExtent(std::string_view big5Text) const {
  int width = 0;
  for (const char32_t ch : Big5ToUtf32(big5Text)) width += Whole(engine_->Advance(ch));
  return {width, CellHeight()};
}

int Font::CellHeight() const { return Whole(engine_->CellHeight()); }
int Font::Ascent() const { return Whole(engine_->Ascent()); }
int Font::AverageWidth() const { return Whole(engine_->AverageWidth()); }

}  // namespace platform
