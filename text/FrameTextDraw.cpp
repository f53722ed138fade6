// Drawing a laid-out frame text: its words and hyphens, the shading and block-attribute lines
// behind them, the whole text as a barcode, and the editors' outline of the frame.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/draw/DrawTypes.h"
#include "render/FontAttr.h"
#include "render/GDI.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace {

constexpr BaseGDI::Colour kBlack = 0x000000;
// The low eight bits of the block attribute are looked at, one per line type; a bit's number is
// the type passed to DrawBlockLine.
constexpr int kBlockBits = 8;
constexpr int kStrikeThrough = 3;
constexpr int kDoubleStrikeThrough = 4;

/// An inclusive box growing to hold the boxes added to it.
struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // A run must start from its first word's box: joining into a default Box would pull in the point
  // 0, 0.
  void Join(const Box& other) {
    x1 = std::min(x1, other.x1);
    y1 = std::min(y1, other.y1);
    x2 = std::max(x2, other.x2);
    y2 = std::max(y2, other.y2);
  }
};

/// Consecutive words of one shading.
struct ShadeRun {
  bool open = false;
  int pattern = 0;
  std::uint32_t colour = 0;
  Box box;
};

/// Consecutive words carrying one block-attribute bit.
struct LineRun {
  bool open = false;
  Box box;
  // The largest word size in the run, which sets the line thickness; the two fields below hold the
  // last word's size and line position, to tell when a struck run must break.
  int size = 0;
  int lastSize = 0;
  int lastCross = 0;
};

/// The alignment of a barcode's characters under its bars for a line alignment: right for
/// aligned end, centred for centred and distributed lines, else left.
int BarcodeAlignment(int lineAlign) {
  if (lineAlign == FrameTextWord::kAlignEnd) return 2;
  if (lineAlign == FrameTextWord::kCentred || lineAlign == FrameTextWord::kDistribute) return 1;
  return 0;
}

}  // namespace

// Says whether anything is drawn behind a word: a shade colour or one of the low eight attribute
// bits (mask 255). DrawDecorations returns early on it and the repaint code widens its area on it,
// so a new decoration must be counted here too.
bool FrameText::Decorated(const BaseWord& word) {
  return word.GetShadeColor() != BaseWord::kNoShadeColor ||
         (word.GetBlockAttr() & ((1 << kBlockBits) - 1)) != 0;
}

void FrameText::Draw(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last, bool invert) {
  // The not-printed mark holds back the text only on output other than the screen.
  if (!gdi.IsScreen() && IsNotPrinted()) return;
  DrawRange(gdi, dx, dy, first, last, true, invert);
  // The hyphens run by decreasing owner index: those of the range are one stretch.
  std::int32_t from = -1;
  std::int32_t to = -1;
  // With hyphens owned by words 40, 25, 12 and 3 and a range of 10 to 30, owner 40 is skipped, 25
  // sets from to 1, 12 sets to to 2, and 3 ends the loop.
  for (std::int32_t i = 0; i < additional.GetCount(); ++i) {
    const auto* hyphen = dynamic_cast<const FrameAdditionalWord*>(additional.GetWord(i));
    if (hyphen == nullptr) continue;
    const std::int32_t owner = hyphen->GetOwnerIndex();
    if (owner < first) break;
    if (owner > last) continue;
    if (from < 0) from = i;
    to = i;
  }
  if (from >= 0) additional.DrawRange(gdi, dx, dy, from, to, true, invert);
}

// Gathers neighbouring words into runs, one for the shading and one per attribute bit, and draws a
// run when it breaks, so a line passes unbroken through the spaces between words.
void FrameText::DrawDecorations(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  last = std::min(last, GetCount() - 1);
  first = std::max(first, 0);
  // Most texts have nothing behind their words: one look at each word settles it.
  bool any = false;
  for (std::int32_t i = first; i <= last && !any; ++i) any = Decorated(*GetWord(i));
  if (!any) return;
  ShadeRun shade;
  std::array<LineRun, kBlockBits> lines;
  const auto finishShade = [&] {
    // The boxes are inclusive; the fill stops short of its far corner.
    if (shade.open && shade.colour != BaseWord::kNoShadeColor)
      gdi.FillRect(shade.box.x1 + dx, shade.box.y1 + dy, shade.box.x2 + 1 + dx,
                   shade.box.y2 + 1 + dy, shade.pattern, 1, shade.colour, shade.colour);
    shade.open = false;
  };
  const auto finishLine = [&](int bit) {
    LineRun& run = lines[bit];
    if (run.open)
      DrawBlockLine(gdi, dx, dy, bit, run.box.x1, run.box.y1, run.box.x2, run.box.y2, run.size);
    run.open = false;
  };
  // Shading goes first, or the fill would cover the lines still open.
  const auto finishSegment = [&] {
    finishShade();
    for (int bit = 0; bit < kBlockBits; ++bit) finishLine(bit);
  };
  for (std::int32_t i = first; i <= last; ++i) {
    const BaseWord& word = *GetWord(i);
    // A segment start closes all runs, so no box spans two segments.
    if (i > first && dynamic_cast<const FrameTextWord*>(&word) != nullptr &&
        static_cast<const FrameTextWord&>(word).HasMark(FrameTextWord::kSegmentStart))
      finishSegment();
    int width = 0;
    int height = 0;
    word.GetBounds(width, height);
    // A word without an extent is skipped before the run tests, so unless it starts a segment it
    // neither breaks a run nor adds to it.
    if (width <= 0 || height <= 0) continue;
    Box box;
    word.GetPosition(box.x1, box.y1);
    box.x2 = box.x1 + width - 1;
    box.y2 = box.y1 + height - 1;
    if (shade.open && (shade.pattern != word.GetShade() || shade.colour != word.GetShadeColor()))
      finishShade();
    if (shade.open) {
      shade.box.Join(box);
    } else {
      // Unshaded words form runs too, which finishShade closes without drawing.
      shade = {true, word.GetShade(), word.GetShadeColor(), box};
    }
    const int size = word.GetCurrentSize();
    const int cross = IsHorizontal() ? box.y1 : box.x1;
    for (int bit = 0; bit < kBlockBits; ++bit) {
      LineRun& run = lines[bit];
      const bool carries = (word.GetBlockAttr() >> bit & 1) != 0;
      // A struck run keeps one height: it breaks where the size or the line position changes.
      const bool struck = bit == kStrikeThrough || bit == kDoubleStrikeThrough;
      // Types other than the two strikes run on through a size change: words of 20 and 36 give one
      // joined box and a line sized for 36.
      if (run.open && (!carries || (struck && (size != run.lastSize || cross != run.lastCross))))
        finishLine(bit);
      if (!carries) continue;
      if (run.open) {
        run.box.Join(box);
        run.size = std::max(run.size, size);
      } else {
        run = {true, box, size, size, cross};
      }
      run.lastSize = size;
      run.lastCross = cross;
    }
  }
  // Draws the runs still open at the end of the range.
  finishSegment();
}

void FrameText::DrawBlockLine(GDI& gdi, int dx, int dy, int type, int x1, int y1, int x2, int y2,
                              int size) {
  x1 += dx;
  x2 += dx;
  y1 += dy;
  y2 += dy;
  // Thickness follows the run's size, with floors for small text: size 72 gives 2, 4 and 6, size
  // 12 gives 1, 1 and 3.
  const int thin = std::max(size / 36, 1);
  const int normal = std::max(size / 18, 1);
  const int gap = std::max(size / 12, 3);
  const int midX = (x1 + x2) / 2;
  const int midY = (y1 + y2) / 2;
  const auto line = [&gdi](int ax, int ay, int bx, int by, int width) {
    gdi.DrawLine(ax, ay, bx, by, width, 0, kBlack, nullptr, nullptr);
  };
  // Lines across the box at one height (horizontal text) or one column position.
  const auto along = [&](int at, int width) {
    if (IsHorizontal()) {
      line(x1, at, x2, at, width);
    } else {
      line(at, y1, at, y2, width);
    }
  };
  const bool upward = direction == kBottomToTop;
  switch (type) {
    case 0:
      // The line lies below horizontal text, right of text running upward and left of the other
      // vertical text; type 2 takes the opposite side.
      along(IsHorizontal() ? y2 : upward ? x2 : x1 - normal + 1, normal);
      break;
    case 1:
      if (IsHorizontal()) {
        along(y2, thin), along(y2 + gap, thin);
      } else if (upward) {
        along(x2, thin), along(x2 + gap, thin);
      } else {
        along(x1 - thin + 1, thin), along(x1 - gap + 1, thin);
      }
      break;
    case 2:
      along(IsHorizontal() ? y1 - normal + 1 : upward ? x1 - normal + 1 : x2, normal);
      break;
    case kStrikeThrough:
      along(IsHorizontal() ? midY : midX, normal);
      break;
    case kDoubleStrikeThrough: {
      // The two lines straddle the middle: a gap of 6 puts them 3 before and 3 after it.
      const int at = (IsHorizontal() ? midY : midX) - gap / 2;
      along(at, thin), along(at + gap, thin);
      break;
    }
    case 5:
      if (IsHorizontal()) {
        gdi.DrawWaveLine(x1, y2 + gap, x2, y2 + gap, 2 * gap, thin, 0, kBlack, nullptr, nullptr);
      } else {
        // The wave keeps to the same side as type 0 but stands a gap away from the box.
        const int at = upward ? x2 + gap : x1 - gap + 1;
        gdi.DrawWaveLine(at, y1, at, y2, 2 * gap, thin, 0, kBlack, nullptr, nullptr);
      }
      break;
    case 6:
      // The box is inclusive; the fill stops short of its far corner.
      gdi.FillRect(x1, y1, x2 + 1, y2 + 1, 0, 1, kBlack, kBlack);
      break;
    case 7: {
      // The frame grows outward at the left and top by the line width less one; the four lines run
      // round from the top left corner and back to it.
      const int left = x1 - normal + 1;
      const int top = y1 - normal + 1;
      line(left, top, x2, top, normal);
      line(x2, top, x2, y2, normal);
      line(x2, y2, left, y2, normal);
      line(left, y2, left, top, normal);
      break;
    }
    default:
      break;
  }
}

// --- barcodes ---------------------------------------------------------------------------------

bool FrameText::DrawBarcode(int type, GDI& gdi, int dx, int dy, std::int32_t first,
                            std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, GetCount() - 1);
  // An empty range has nothing to encode and counts as success.
  if (last < first) return true;
  // Room for one byte more than a barcode takes, and a final line feed: a longer text is
  // refused whole rather than encoded cut short.
  char text[kMaxBarcodeText + 3];
  const std::int32_t stop = GetText(text, sizeof text, false, first, last, false);
  std::string_view value(text);
  if (!value.empty() && value.back() == '\n') value.remove_suffix(1);
  // Both tests are needed: stop shows that the buffer filled before the last word, and the size
  // test catches a text that fits the spare room yet exceeds the limit.
  if (stop <= last || value.size() > static_cast<std::size_t>(kMaxBarcodeText)) return false;
  // The GDI calls take the array itself, so the dropped line feed must also be cut off there.
  text[value.size()] = '\0';
  if (value.empty()) return true;
  const int left = x1 + dx;
  const int top = y1 + dy;
  const int width = x2 - x1;
  const int height = y2 - y1;
  // The first word alone gives font, size and alignment for the whole barcode; if it is not a
  // FrameTextWord, the frame's own alignment is used.
  const auto* word = dynamic_cast<const FrameTextWord*>(GetWord(first));
  FontAttr attr;
  GetWord(first)->MakeFontSpec(attr, false);
  gdi.SetFont(attr, attr[FontAttr::kFontIndex]);
  const int alignment = BarcodeAlignment(word != nullptr ? word->GetLineAlign() : lineAlign);
  const int size = GetWord(first)->GetSize();
  // The numbers are those passed by the wrappers below, so the two must change together; any other
  // is refused.
  switch (type) {
    case 0:
      return GDI::DrawBarcode39(gdi, left, top, width, height, text, size, false, alignment);
    case 1:
      return GDI::DrawEAN13(gdi, left, top, width, height, text, size, alignment);
    case 2:
      return GDI::DrawEAN8(gdi, left, top, width, height, text, size, alignment);
    case 3:
      return GDI::DrawUPCA(gdi, left, top, width, height, text, size, alignment);
    case 4:
      return GDI::DrawUPCE(gdi, left, top, width, height, text, size, alignment);
    case 5:
      return GDI::DrawInterleaved25(gdi, left, top, width, height, text, size, alignment);
    case 6:
      return GDI::DrawCodabar(gdi, left, top, width, height, text, size, alignment);
    case 7:
      return GDI::DrawCode128(gdi, left, top, width, height, text, size, alignment);
    default:
      return false;
  }
}

bool FrameText::DrawBarcode39(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(0, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcodeEan13(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(1, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcodeEan8(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(2, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcodeUpcA(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(3, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcodeUpcE(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(4, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcode25(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(5, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcodeCodabar(GDI& gdi, int dx, int dy, std::int32_t first,
                                   std::int32_t last) {
  return DrawBarcode(6, gdi, dx, dy, first, last);
}

bool FrameText::DrawBarcode128(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last) {
  return DrawBarcode(7, gdi, dx, dy, first, last);
}

void FrameText::DrawFrameOutline(GDI& gdi) {
  // Inverts the pixels under the outline, so drawing it a second time at the same place removes
  // it.
  gdi.SetROP2(static_cast<int>(platform::Rop2::Not));
  gdi.SetPenStyle(BaseGDI::kDottedPen);
  gdi.SetPenWidth(1);
  gdi.FrameRect(gdi.ToDeviceX(x1), gdi.ToDeviceY(y1), gdi.ToDeviceX(x2), gdi.ToDeviceY(y2));
  // The pen style and drawing mode are put back so that later drawing is solid and not inverted;
  // the pen width stays 1.
  gdi.SetPenStyle(BaseGDI::kSolidPen);
  gdi.SetROP2(BaseGDI::kCopyPen);
}
