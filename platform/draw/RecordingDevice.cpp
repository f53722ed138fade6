// The recording device: one readable line of text per drawing call.
#include "platform/draw/RecordingDevice.h"

#include <cstdio>

#include "platform/draw/Font.h"

namespace platform {
namespace {

// `digits` is the least width, not a limit: Hex(0xFF, 6) gives "0000FF", while Hex(0x1F600, 4)
// keeps all five digits. The buffer holds 15 characters and the terminating zero, so a larger
// width would be cut short.
std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string ColourText(Colour colour) { return "0x" + Hex(colour, 6); }

std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (const int value : values) {
    text += ' ';
    text += std::to_string(value);
  }
  return text;
}

std::string RectText(const Rect& r) { return Numbers({r.left, r.top, r.right, r.bottom}); }

std::string PenText(const Pen& pen) {
  switch (pen.style) {
    case PenStyle::Solid: return "solid" + Numbers({pen.width}) + " " + ColourText(pen.colour);
    case PenStyle::Dash:
      return "dash" + Numbers({pen.width}) + " " + ColourText(pen.colour);
    case PenStyle::Dot: return "dot" + Numbers({pen.width}) + " " + ColourText(pen.colour);
    // A null pen leaves out its width and colour, so null pens that differ only in those record
    // the same line.
    case PenStyle::Null: return "null";
  }
  // Reached only by a style that no case above names; it is written as its number.
  return "style" + Numbers({static_cast<int>(pen.style)});
}

std::string BrushText(const Brush& brush) {
  switch (brush.style) {
    case BrushStyle::Solid: return "solid " + ColourText(brush.colour);
    case BrushStyle::Null: return "null";
    case BrushStyle::Pattern: break;
  }
  std::string text = "pattern " + ColourText(brush.colour) + " " + ColourText(brush.background);
  for (const std::uint8_t row : brush.pattern) {
    text += ' ';
    text += Hex(row, 2);
  }
  return text;
}

// The pixels are not recorded: two bitmaps of the same size and depth give the same text.
std::string BitmapText(const Bitmap& bitmap) {
  return std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) + " " +
         std::to_string(bitmap.bitsPerPixel) + "bpp";
}

std::string RopName(Rop2 rop) {
  static const char* const kNames[] = {
      "black",   "notmergepen", "masknotpen", "notcopypen",  "maskpennot", "not",
      "xorpen",  "notmaskpen",  "maskpen",    "notxorpen",   "nop",        "mergenotpen",
      "copypen", "mergepennot", "mergepen",   "white"};
  // Codes start at 1 and the table at 0, so code 7 is kNames[6], "xorpen"; the names must stay in
  // code order. A code that IsValidRop2 refuses is written as a number and never indexes the
  // table.
  const int code = static_cast<int>(rop);
  return IsValidRop2(code) ? kNames[code - 1] : std::to_string(code);
}

std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xA4 would be negative and reach Hex as FFFFFFA4; as
    // unsigned it gives "A4".
    const auto byte = static_cast<unsigned char>(c);
    // Quotes and backslashes are escaped too, so a bare quote can only end the text and a
    // backslash can only start an escape. A newline becomes \x0A, which keeps one call on one
    // line.
    if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
      text += "\\x" + Hex(byte, 2);
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace

RecordingDevice::RecordingDevice(const DeviceCaps& caps) : caps_(caps) {}

void RecordingDevice::SetPen(const Pen& pen) { Add("pen " + PenText(pen)); }
void RecordingDevice::SetBrush(const Brush& brush) { Add("brush " + BrushText(brush)); }
void RecordingDevice::SetRop2(Rop2 rop) { Add("rop2 " + RopName(rop)); }
void RecordingDevice::SetClipRect(const Rect& rect) { Add("clip" + RectText(rect)); }
void RecordingDevice::ClearClip() { Add("clip none"); }

void RecordingDevice::Line(Point from, Point to) {
  Add("line" + Numbers({from.x, from.y, to.x, to.y}));
}
void RecordingDevice::Rectangle(const Rect& rect) { Add("rectangle" + RectText(rect)); }
void RecordingDevice::FillRect(const Rect& rect, const Brush& brush) {
  Add("fillrect" + RectText(rect) + " " + BrushText(brush));
}
void RecordingDevice::Ellipse(const Rect& box) { Add("ellipse" + RectText(box)); }

void RecordingDevice::PolyPolygon(std::span<const Point> points, std::span<const int> counts) {
  std::string line = "polypolygon";
  std::size_t at = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) line += " |";
    const int count = counts[i];
    // `at` never passes points.size(), so the subtraction cannot wrap. With 5 points and counts
    // {3, 3}, the second 3 exceeds the 2 left: the line ends in " | (3 points missing)", giving
    // the count asked for, and is still recorded.
    if (count < 0 || std::size_t(count) > points.size() - at) {
      line += " (" + std::to_string(count) + " points missing)";
      break;
    }
    for (const Point& p : points.subspan(at, std::size_t(count))) line += Numbers({p.x, p.y});
    at += std::size_t(count);
  }
  Add(std::move(line));
}

void RecordingDevice::SelectFont(const Font* font) {
  if (font == nullptr) {
    Add("font stock");
    return;
  }
  const FontSpec& spec = font->Spec();
  Add("font" +
      Numbers({spec.height, spec.width, spec.escapement, spec.weight, spec.italic ? 1 : 0,
               spec.charSet}) +
      " " + Hex(spec.pitchAndFamily, 2) + " " + Quoted(spec.face));
}

void RecordingDevice::SetTextColor(Colour colour) { Add("textcolor " + ColourText(colour)); }

void RecordingDevice::TextOut(Point at, std::string_view big5Text) {
  Add("text" + Numbers({at.x, at.y}) + " " + Quoted(big5Text));
}

Size RecordingDevice::GetTextExtent(std::string_view big5Text) {
  Add("textextent " + Quoted(big5Text));
  // The query is recorded like a drawing call, but code that advances by the measured width stays
  // where it was.
  return {};
}

void RecordingDevice::DrawBitmap(Point at, const Bitmap& bitmap) {
  Add("bitmap" + Numbers({at.x, at.y}) + " " + BitmapText(bitmap));
}

void RecordingDevice::StretchBitmap(const Rect& dest, const Bitmap& bitmap) {
  Add("stretchbitmap" + RectText(dest) + " " + BitmapText(bitmap));
}

void RecordingDevice::NumberedSymbolOut(Point at, const NumberedSymbol& symbol) {
  // Indexed by the value of `symbol.frame` without a check, so the names must follow the order of
  // its enumerators, and a new frame needs its name here.
  static const char* const kFrames[] = {"circled", "negativecircled", "squared",
                                        "parenthesised", "fullstop"};
  const char* numerals = symbol.numerals == SymbolNumerals::Chinese ? "chinese" : "digits";
  Add("symbol" + Numbers({at.x, at.y}) + " " + kFrames[static_cast<int>(symbol.frame)] + " " +
      numerals + Numbers({symbol.number}));
}

void RecordingDevice::UnicodeTextOut(Point at, std::u32string_view text) {
  std::string line = "unicode" + Numbers({at.x, at.y});
  // Four digits at least: U+3041, but U+1F600 for a character beyond 0xFFFF.
  for (const char32_t ch : text) line += " U+" + Hex(static_cast<unsigned>(ch), 4);
  Add(std::move(line));
}

std::string RecordingDevice::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace platform
