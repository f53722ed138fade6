// The tool bar's combo box.
#include "shell/ui/TComboBoxAsGadget.h"

#include <string_view>

#include "platform/draw/Font.h"
#include "render/FontTables.h"

namespace {

constexpr platform::Colour kWhite = 0xFFFFFF;
constexpr platform::Colour kBlack = 0x000000;
// The high byte of the three is blue and the low byte red, so 0xFF0000 is blue here.
constexpr platform::Colour kBlue = 0xFF0000;

platform::FontSpec ItemFont(const char* face, std::uint8_t charSet, int height, int width) {
  platform::FontSpec spec;
  spec.height = height;
  spec.width = width;
  spec.charSet = charSet;
  spec.face = face;
  return spec;
}

// The length of the run at the text's start that is all double-byte or all single-byte.
std::size_t RunLength(std::string_view text) {
  // The text must not be empty, since its first byte decides the kind of run.
  const bool wide = (static_cast<unsigned char>(text[0]) & 0x80) != 0;
  std::size_t n = 0;
  // A Big5 trail byte can lie below 0x80, so a wide step takes two bytes and tests only lead
  // bytes. For A4 40 41 the run is 2 long: the 40 is skipped as a trail byte and the 41 ends it. A
  // lone lead byte at the end counts as 1, which keeps the length within the text.
  while (n < text.size() && ((static_cast<unsigned char>(text[n]) & 0x80) != 0) == wide)
    n += wide && n + 1 < text.size() ? 2 : 1;
  return n;
}

}  // namespace

TComboBoxAsGadget::TComboBoxAsGadget(platform::TWindow* bar, int id, int width, int listHeight,
                                     unsigned style, int itemHeight, int textWidth)
    : ComboBox(bar, id, 0, 0, width, listHeight, style, 0),
      itemHeight_(itemHeight),
      textWidth_(textWidth) {}

void TComboBoxAsGadget::SetupWindow() {
  ComboBox::SetupWindow();
  if (itemHeight_ <= 0) return;
  platform::SetOwnerDraw(*this,
                         {[this](int) { return itemHeight_; },
                          [this](platform::DrawDevice& dc, const platform::OwnerDrawItem& item) {
                            DrawItem(dc, item);
                          }});
}

void TComboBoxAsGadget::Chose() {
  // Lowered even when nothing is selected, so the command's handler does not take this for typing.
  ComboTextTyped = 0;
  const int chosen = GetSelIndex();
  if (chosen >= 0) SetWindowText(GetString(chosen).c_str());
}

void TComboBoxAsGadget::Typed() { ComboTextTyped = 1; }

void TComboBoxAsGadget::ShowText(const char* big5Text) {
  const int item = FindExactString(big5Text);
  if (item >= 0) SetSelIndex(item);
  // Written after the selection, so the field ends with the given text even when no item matches.
  SetWindowText(big5Text);
}

// Double-byte runs in the Chinese font, single-byte runs in the English one, one after the
// other along the item, vertically centred.
void TComboBoxAsGadget::DrawItem(platform::DrawDevice& dc,
                                 const platform::OwnerDrawItem& item) const {
  const bool selected = (item.state & platform::ODS_SELECTED) != 0;
  // The background is filled before the index is tested, so an entry without a valid item still
  // gets its colour.
  dc.FillRect(item.rect, platform::Brush{.colour = selected ? kBlue : kWhite});
  if (item.index < 0 || item.index >= GetCount()) return;
  const std::string text = GetString(item.index);
  // The width is halved for both fonts because a font's width is that of a single-byte character,
  // half a Chinese one: a textWidth_ of 16 gives 8.
  const platform::Font chinese(ItemFont(GetChineseFontName(GetDefaultChineseFont()),
                                        platform::kChineseBig5CharSet, itemHeight_,
                                        textWidth_ / 2));
  const platform::Font english(ItemFont(GetFontName(GetDefaultEnglishFont()),
                                        platform::kAnsiCharSet, itemHeight_, textWidth_ / 2));
  dc.SetTextColor(selected ? kWhite : kBlack);
  // The space left over is split evenly: an item 20 high with 16 high text starts 2 below its top.
  const int top = item.rect.top + (item.rect.bottom - item.rect.top - itemHeight_) / 2;
  int x = item.rect.left + 2;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t n = RunLength(rest);
    const std::string_view run = rest.substr(0, n);
    // The run's font is selected before the text is measured, so x advances by the width really
    // drawn. RunLength gives at least 1, so the loop ends.
    dc.SelectFont((static_cast<unsigned char>(run[0]) & 0x80) != 0 ? &chinese : &english);
    dc.TextOut({x, top}, run);
    x += dc.GetTextExtent(run).width;
    rest.remove_prefix(n);
  }
  // Both fonts are locals that end with this method, so neither is left selected in the device.
  dc.SelectFont(nullptr);
}
