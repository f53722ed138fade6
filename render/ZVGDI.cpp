/*
 * Turns drawing calls into a page record instead of painting them. Open writes a provisional
 * header and this machine's font tables, the drawing calls append an opcode with 16-bit arguments,
 * and Close adds the end record and rewrites the header with the bounds gathered on the way. The
 * calls share one argument buffer, filled just before each record is put out. The current font of
 * each width class, the path flag and the clip rectangle decide what is recorded and how far the
 * bounds grow.
 */
#include "render/ZVGDI.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "render/BaseImage.h"
#include "render/Bounds.h"
#include "render/FontTables.h"
#include "render/FontWidths.h"
#include "render/ImageData.h"
#include "render/LineDrawing.h"
#include "render/Site.h"
#include "render/ZVRecord.h"

namespace {

// A colour is stored as two 16-bit arguments, low half first: 0x00FF8040 becomes 0x8040 and
// 0x00FF.
std::int32_t Low(BaseGDI::Colour colour) { return static_cast<std::int32_t>(colour & 0xFFFF); }
std::int32_t High(BaseGDI::Colour colour) { return static_cast<std::int32_t>(colour >> 16); }

// Write failures are not checked call by call: the stream keeps its failure and Close
// reports it.
void Put(BaseFileIO& stream, std::int32_t value) {
  static_cast<void>(stream.WriteShort(static_cast<std::int16_t>(value)));
}

void PutFontTable(BaseFileIO& stream, const FontEntry* entries, int count) {
  for (int i = 0; i < count; ++i) static_cast<void>(entries[i].Write(stream));
}

// The state of a slot before its first font, so that a new recording records its first font.
// The direction value picks the slot, so the full-width one lacks the half-width flag.
FontAttr NoFont(bool halfWidth) {
  FontAttr attr;
  for (auto& value : attr.values) value = 0xFFFF;
  if (!halfWidth) attr[FontAttr::kDirection] &= ~FontAttr::kHalfWidth;
  return attr;
}

}  // namespace

ZVGDI::ZVGDI() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000) { SetScreen(false); }

// A recording still open is finished here, so a borrowed stream must outlive the recorder or be
// closed through it first.
ZVGDI::~ZVGDI() { static_cast<void>(Close()); }

bool ZVGDI::Create(const char* path) {
  File* file = new (std::nothrow) File(path);
  if (file == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!Open(file)) {
    delete file;
    return false;
  }
  // Set only now because Open clears the flag. When Open fails it has not taken the stream, so the
  // file is deleted above instead.
  ownStream = true;
  return true;
}

// Finishes any earlier recording first, even if the new stream then fails to open. The stream
// stays the caller's property.
bool ZVGDI::Open(BaseFileIO* newStream) {
  static_cast<void>(Close());
  if (newStream == nullptr || !newStream->Open("c")) return false;
  stream = newStream;
  ownStream = false;
  pathFlag = false;
  clipFlag = false;
  // The limits start inverted so that the first shape replaces them. A minX still at kNoMin means
  // that nothing has been drawn.
  minX = minY = kNoMin;
  maxX = maxY = -kNoMin;
  // Each file names its own fonts: the first font of a recording is always written.
  StoreCurrentFont(NoFont(false), kNoFontIndex);
  StoreCurrentFont(NoFont(true), kNoFontIndex);
  // Holds the place of the real header, whose values are known only at Close.
  WriteHeader(0, 0, 0, 0);
  Put(*stream, GetChineseFontCount());
  Put(*stream, GetFontCount());
  PutFontTable(*stream, GetChineseFontTable(), GetChineseFontCount());
  PutFontTable(*stream, GetFontTable(), GetFontCount());
  return true;
}

bool ZVGDI::Close() {
  if (stream == nullptr) return false;
  Put(*stream, zvrecord::kEnd);
  // An empty recording keeps its zero header. Otherwise the header is written again over the first
  // one, which has the same length: x from 100 to 350 gives origin 100 and width 250.
  if (minX != kNoMin && stream->Seek(0, 0) == 0) {
    WriteHeader(minX, minY, maxX - minX, maxY - minY);
  }
  const bool closed = stream->Close();
  if (ownStream) delete stream;
  stream = nullptr;
  ownStream = false;
  return closed;
}

// The size goes into the stream before the origin, the reverse of the parameter order.
void ZVGDI::WriteHeader(int x, int y, int width, int height) {
  static_cast<void>(stream->Write(zvrecord::kMagic, 2));
  Put(*stream, zvrecord::kVersion);
  Put(*stream, width);
  Put(*stream, height);
  Put(*stream, x);
  Put(*stream, y);
  static_cast<void>(stream->WriteLong(0));
}

// There is no bounds check: a list must fit into args. The longest one here has the 14 values of a
// Bezier curve.
void ZVGDI::SetArgs(std::initializer_list<std::int32_t> values) {
  std::copy(values.begin(), values.end(), args);
}

// No argument count is written, so a reader must know it from the opcode; changing a count here
// changes the format. Without a stream the record is dropped.
void ZVGDI::PutRecord(int opcode, int count) {
  if (stream == nullptr) return;
  Put(*stream, opcode);
  for (int i = 0; i < count && i < kArgCount; ++i) Put(*stream, args[i]);
}

// Only the part inside the clip rectangle counts: with a clip from 0 to 100, a box from 80 to 150
// adds 80 to 100. A shape wholly outside leaves the bounds alone.
void ZVGDI::GrowBounds(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (clipFlag) {
    x1 = std::max(x1, clipX1);
    y1 = std::max(y1, clipY1);
    x2 = std::min(x2, clipX2);
    y2 = std::min(y2, clipY2);
    if (x1 > x2 || y1 > y2) return;
  }
  minX = std::min(minX, x1);
  minY = std::min(minY, y1);
  maxX = std::max(maxX, x2);
  maxY = std::max(maxY, y2);
}

void ZVGDI::SetFont(const FontAttr& given, int fontIndex) {
  FontAttr attr = given;
  // In mono text every colour but white is recorded as black, and this precedes the comparison so
  // that two such colours count as the same font.
  if (IsMonoText() && (attr.Colour() & 0xFFFFFF) != kWhite) {
    attr[FontAttr::kColourLow] = 0;
    attr[FontAttr::kColourHigh] = 0;
  }
  const int slot = attr.IsHalfWidth() ? 1 : 0;
  FontAttr current;
  int currentIndex = 0;
  GetCurrentFont(slot, current, currentIndex);
  // A font equal to the slot's current one in its low words adds no record, since 16 bits of each
  // value are all that is stored.
  if (attr.SameLowWords(current)) return;
  std::copy(attr.values, attr.values + FontAttr::kCount, args);
  PutRecord(zvrecord::kFont, FontAttr::kCount);
  // CharOut needs the cell size to grow the bounds, so it is kept for each slot.
  GetCharCellSize(attr, zvCellWidth[slot], zvCellHeight[slot]);
  StoreCurrentFont(attr, fontIndex);
}

void ZVGDI::CharOut(int x, int y, int code) {
  // A space leaves no record and does not widen the bounds.
  if (code == ' ') return;
  SetArgs({x, y, code});
  PutRecord(zvrecord::kChar, 3);
  // Codes from 256 up use the full-width slot, the same numbering as in SetFont.
  const int slot = code >= 256 ? 0 : 1;
  GrowBounds(x, y, x + zvCellWidth[slot], y + zvCellHeight[slot]);
}

void ZVGDI::FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
                    Colour colour2) {
  SetArgs(
      {x, y, width, height, pattern, mode, Low(colour), High(colour), Low(colour2), High(colour2)});
  PutRecord(zvrecord::kFillBox, 10);
  GrowBounds(x, y, x + width, y + height);
}

void ZVGDI::FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                     Colour colour2) {
  SetArgs({x1, y1, x2, y2, pattern, mode, Low(colour), High(colour), Low(colour2), High(colour2)});
  PutRecord(zvrecord::kFillRect, 10);
  GrowBounds(x1, y1, x2, y2);
}

BaseGDI::Colour ZVGDI::RecordedLineColour(Colour colour) const {
  return IsMonoLines() && (colour & 0xFFFFFF) != kWhite ? 0 : colour;
}

// Inside a path, lines are recorded with width and style 0, since they only outline the area to
// fill. Outside one, a line of width 0 is not recorded at all.
bool ZVGDI::LineWidthRecorded(int& width, int& style) const {
  if (pathFlag) {
    width = 0;
    style = 0;
    return true;
  }
  return width != 0;
}

void ZVGDI::DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                     int* dashIndex, int* dashRest) {
  colour = RecordedLineColour(colour);
  if (!LineWidthRecorded(width, style)) return;
  // The caller's dash counters are stored as they stand and not advanced; null pointers store 0.
  SetArgs({x1, y1, x2, y2, width, style, Low(colour), High(colour),
           dashIndex != nullptr ? *dashIndex : 0, dashRest != nullptr ? *dashRest : 0});
  PutRecord(zvrecord::kLine, 10);
  int left, top, right, bottom;
  ThickLineBounds(x1, y1, x2, y2, width, style, left, top, right, bottom);
  GrowBounds(left, top, right, bottom);
}

void ZVGDI::DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y,
                       int width, int style, Colour colour, int* dashIndex, int* dashRest) {
  colour = RecordedLineColour(colour);
  if (!LineWidthRecorded(width, style)) return;
  SetArgs({x1, y1, x2, y2, c1x, c1y, c2x, c2y, width, style, Low(colour), High(colour),
           dashIndex != nullptr ? *dashIndex : 0, dashRest != nullptr ? *dashRest : 0});
  PutRecord(zvrecord::kBezier, 14);
  int left, top, right, bottom;
  BezierBounds(x1, y1, x2, y2, c1x, c1y, c2x, c2y, width, style, left, top, right, bottom);
  GrowBounds(left, top, right, bottom);
}

void ZVGDI::DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
                    int style, Colour colour, int* dashIndex, int* dashRest) {
  colour = RecordedLineColour(colour);
  // The angles are normalised before they are compared, so an arc whose ends then coincide leaves
  // no record.
  NormalizeArcAngles(start, end);
  if (rx == ry) rotation = 0;
  if (start == end) return;
  if (!LineWidthRecorded(width, style)) return;
  SetArgs({cx, cy, rx, ry, start, end, rotation, width, style, Low(colour), High(colour),
           dashIndex != nullptr ? *dashIndex : 0, dashRest != nullptr ? *dashRest : 0});
  PutRecord(zvrecord::kArc, 13);
  int left, top, right, bottom;
  ArcBounds(cx, cy, rx, ry, start, end, rotation, width, style, left, top, right, bottom);
  GrowBounds(left, top, right, bottom);
}

void ZVGDI::DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                      ImageData* image) {
  // The stream is tested here because the palette and rows below are written to it directly, not
  // through PutRecord.
  if (width == 0 || height == 0 || image == nullptr || stream == nullptr) return;
  // Loading comes before the first write, so a failed image leaves no partial record.
  if (!image->Load()) return;
  int pixelWidth, rows;
  // The raster's own size, not the element's displayed one.
  static_cast<const BaseImage&>(*image).GetSize(pixelWidth, rows);
  SetArgs({x, y, width, height, reserved, image->GetType(), pixelWidth, rows, rotation});
  PutRecord(zvrecord::kImage, 9);
  int paletteCount = 0;
  const unsigned char* palette = std::as_const(*image).GetPalette(paletteCount);
  // After the nine arguments come the palette count, three bytes for each entry, the length of the
  // raster and its rows. 10 rows of 40 bytes give a length of 400.
  Put(*stream, paletteCount);
  static_cast<void>(stream->Write(palette, 3 * paletteCount));
  const int rowBytes = image->GetRowBytes();
  static_cast<void>(stream->WriteLong(rowBytes * rows));
  unsigned char* const* data = image->GetRows();
  for (int row = 0; row < rows && data != nullptr; ++row) {
    static_cast<void>(stream->Write(data[row], rowBytes));
  }
  GrowBounds(x, y, x + width, y + height);
}

// The six values of a begin record mean nothing to any reader; zeros keep the file free of
// whatever earlier records left in the buffer.
void ZVGDI::BeginPath() {
  // From here until FillPath, lines, curves and arcs are recorded as bare outlines.
  pathFlag = true;
  SetArgs({0, 0, 0, 0, 0, 0});
  PutRecord(zvrecord::kPath, 6);
}

void ZVGDI::CloseFigure() { PutRecord(zvrecord::kCloseFigure, 0); }

// Writes the same opcode as BeginPath. Playback tells the two apart only by their turn, so the
// calls must alternate.
void ZVGDI::FillPath(int pattern, int mode, Colour colour, Colour colour2) {
  pathFlag = false;
  SetArgs({pattern, mode, Low(colour), High(colour), Low(colour2), High(colour2)});
  PutRecord(zvrecord::kPath, 6);
}

void ZVGDI::SetClip(int x1, int y1, int x2, int y2) {
  SetArgs({x1, y1, x2, y2});
  PutRecord(zvrecord::kClip, 4);
  // Kept for GrowBounds, which expects ordered corners: with x1 greater than x2 no shape would
  // pass its test.
  clipX1 = x1;
  clipY1 = y1;
  clipX2 = x2;
  clipY2 = y2;
  clipFlag = true;
}

void ZVGDI::ResetClip() {
  PutRecord(zvrecord::kResetClip, 0);
  clipFlag = false;
}

// The object's storage follows in the site's bare form (its size, then its bytes); an object
// without a site has an empty storage (size 0).
void ZVGDI::DrawOleObject(int x1, int y1, int x2, int y2, Site* site) {
  // An object without area is not recorded. The stream is tested because the storage is written to
  // it directly after the record.
  if (x1 == x2 || y1 == y2 || stream == nullptr) return;
  SetArgs({x1, y1, x2, y2});
  PutRecord(zvrecord::kObject, 4);
  GrowBounds(x1, y1, x2, y2);
  static_cast<void>(site != nullptr ? site->Save(*stream, true) : stream->WriteLong(0));
}
