// The text word: format, geometry, object words and the scrambled binary record.
#include "text/BaseWord.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/LFSR.h"
#include "base/RunningSum.h"
#include "render/FontAttr.h"
#include "render/FontData.h"
#include "render/FontTables.h"
#include "render/FontWidths.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/Big5Code.h"
#include "text/FrameNameData.h"
#include "text/OleObject.h"
#include "text/RecordBytes.h"
#include "text/TextReadContext.h"
#include "text/WordPool.h"

namespace {

// Implements one word of the text: a 16-bit code with its format and position, and for some codes
// an owned object such as an image. The code decides how the object is cloned, drawn, written and
// read, so code and object have to change together. In binary form each record's code is scrambled
// with a key taken from the running checksum, and the word's fields are then added to that
// checksum. Words must therefore be read in the order they were written, from the same starting
// checksum. GetDirtyRect compares the current place with the one remembered from its last call to
// find what needs repainting.
constexpr const char* kTypeName = "文字";
constexpr std::uint32_t kRed = 0x0000FF;

/// The first output of a fresh register seeded with the running checksum: the key of the
/// code of the word that follows.
LFSR KeyRegister(std::int32_t checksum) {
  LFSR reg;
  reg.Seed(static_cast<std::uint32_t>(checksum));
  return reg;
}

/// Exactly n bytes into the record, or error 4 and false.
bool ReadExactly(BaseFileIO& stream, RecordBytes& record, int n) {
  if (record.ReadFrom(stream, n)) return true;
  PostError(ERR_READ);
  return false;
}

/// Bytes of a record after its form byte (or, in version 256, after its first int16).
int RecordRest(int version, bool longForm) {
  if (version == 256) return longForm ? 24 : 10;
  if (!longForm) return 6;
  const bool old = version <= 259;
  return 2 + 3 + (old ? 3 : 0) + (version >= 262 ? 6 : 0) + 4 + (old ? 2 : 0) + 1 + (old ? 1 : 0) +
         4 + (old ? 2 : 0);
}

// Clones the source as a T, using T's own copy method. Null comes back if the source is missing or
// of another type, if memory runs out, or if the copy fails; otherwise the caller owns the result.
template <class T>
T* NewCopy(Object* source, bool (T::*copy)(const T&)) {
  auto* from = dynamic_cast<T*>(source);
  if (from == nullptr) return nullptr;
  T* made = new (std::nothrow) T();
  if (made != nullptr && !(made->*copy)(*from)) {
    delete made;
    made = nullptr;
  }
  return made;
}

}  // namespace

// Takes ownership of `newObject`. A negative font asks for the default font of the code's kind.
// The eighth argument is not used.
BaseWord::BaseWord(int newCode, std::uint32_t newColor, int newFont, int newSize, int newScale,
                   int newStyle, int newDirection, std::uint32_t, Object* newObject)
    : object(newObject),
      color(newColor & 0xFFFFFF),
      code(static_cast<std::uint16_t>(newCode)),
      style(static_cast<std::uint16_t>(newStyle)) {
  if (newFont < 0) newFont = newCode >= 255 ? GetDefaultChineseFont() : GetDefaultEnglishFont();
  font = static_cast<std::int16_t>(newFont);
  SetSize(newSize);
  SetScale(newScale);
  // Relies on `object` being set already, because a word with an object drops its angle here.
  ApplyDirection(newDirection);
  prevRotation = rotation;
  // Comes last because ApplyDirection may have marked the word as changed.
  flags = 0;
}

BaseWord::BaseWord(int newCode, const BaseWord& source) {
  static_cast<void>(CopyFrom(source));
  code = static_cast<std::uint16_t>(newCode);
}

BaseWord::~BaseWord() = default;

void* BaseWord::operator new(std::size_t size) {
  // A size above the slot size, as a larger derived class would have, goes to the general heap
  // instead of the pool.
  if (size > WordPool::kSlotSize) return ::operator new(size);
  void* storage = WordPool::TakeSlot();
  if (storage == nullptr) throw std::bad_alloc();
  return storage;
}

void* BaseWord::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return WordPool::Allocate(size);
}

// The size is passed along because operator new chose the source of the storage by it.
void BaseWord::operator delete(void* storage, std::size_t size) noexcept {
  WordPool::Release(storage, size);
}

// Expects `object` to be empty and `code` to be set already, as CopyFrom arranges. Codes without a
// clonable object succeed at once.
bool BaseWord::CloneObject(const BaseWord& source) {
  Object* made = nullptr;
  switch (source.code) {
    case kImage: {
      auto* from = dynamic_cast<ImageData*>(source.object.get());
      auto* image = from != nullptr ? new (std::nothrow) ImageData() : nullptr;
      if (image != nullptr && !image->CopyFrom(*from)) {
        delete image;
        image = nullptr;
      }
      made = image;
      break;
    }
    case kGraphFile:
      made = NewCopy<ZVFile>(source.object.get(), &ZVFile::CopyFrom);
      break;
    case kOle:
      made = NewCopy<OleObject>(source.object.get(), &OleObject::CopyFrom);
      break;
    case kFrameName:
      made = NewCopy<FrameNameData>(source.object.get(), &FrameNameData::Assign);
      break;
    default:
      return true;
  }
  if (made == nullptr) {
    // Without its object the word must not keep an object code, so it turns into a blank: a plain
    // space for a frame name, a full-width space for the others.
    code = source.code == kFrameName ? ' ' : kFullWidthSpace;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  object.reset(made);
  return true;
}

// Copies format, place and object. If the object cannot be cloned, the format is still copied, the
// word becomes a blank and the result is false.
bool BaseWord::CopyFrom(const BaseWord& source) {
  // Needed because the reset below would otherwise destroy the very object that is to be cloned.
  if (&source == this) return true;
  object.reset();
  code = source.code;
  // Must follow the assignment of `code`, since a failed clone replaces the code with a blank.
  const bool cloned = CloneObject(source);
  color = source.color;
  font = source.font;
  size = source.size;
  currentSize = source.currentSize;
  scale = source.scale;
  currentScale = source.currentScale;
  style = source.style;
  direction = source.direction;
  rotation = source.rotation;
  blockAttr = source.blockAttr;
  shade = source.shade;
  shadeColor = source.shadeColor;
  x = source.x;
  y = source.y;
  // The copy counts as already shown at its present place, so it is not dirty merely for having
  // been copied.
  prevX = x;
  prevY = y;
  prevRotation = rotation;
  prevWidth = source.prevWidth;
  prevHeight = source.prevHeight;
  flags = static_cast<std::uint8_t>(source.flags & ~kChanged);
  return cloned;
}

// --- code and object -----------------------------------------------------------------

void BaseWord::ReplaceCode(int newCode) {
  code = static_cast<std::uint16_t>(newCode);
  // Codes below 256 and those above index separate font lists. When a word changes kind, its font
  // number may not exist in the other list, and then falls back to font 0.
  const int fonts = code < 256 ? GetFontCount() : GetChineseFontCount();
  if (font >= fonts) font = 0;
  MarkChanged();
}

// If the code stays the same, nothing changes: the word keeps its present object and `newObject`
// is destroyed on return. Otherwise the old object is replaced, by nothing if `newObject` is null.
void BaseWord::SetCode(int newCode, std::unique_ptr<Object> newObject) {
  if (static_cast<std::uint16_t>(newCode) == code) return;
  ReplaceCode(newCode);
  object = std::move(newObject);
}

// Unlike SetCode, leaves the object in place.
void BaseWord::ChangeCode(int newCode) {
  if (static_cast<std::uint16_t>(newCode) != code) ReplaceCode(newCode);
}

void BaseWord::ReleaseBitmap(bool writeFirst) {
  if (code != kImage) return;
  if (auto* image = dynamic_cast<ImageData*>(object.get())) image->SwapOut(writeFirst);
}

// --- format --------------------------------------------------------------------------

void BaseWord::SetSizeWH(int width, int height) {
  const int larger = std::max(width, height);
  const int smaller = std::min(width, height);
  SetSize(larger);
  // A cell of size 0 would divide by zero below.
  if (larger == 0) {
    SetScale(100);
    return;
  }
  // The percentage rounded to the nearest integer, halves up.
  const int percent = (smaller * 200 + larger) / (2 * larger);
  // A height only slightly smaller can round to 100, as with 300 by 299; it is then stored as
  // plain 100, without the flag.
  SetScale(height < width && percent != 100 ? percent | 0x80 : percent);
}

// Narrows the current cell further, its height if bit 0x80 is set and its width otherwise. The
// stored size and scale stay as they are; factors of 100 or more do nothing.
void BaseWord::ApplyScale(int percent) {
  const int factor = percent & 0x7F;
  if (factor >= 100) return;
  // A square cell can take the percentage as it is, flag included.
  if (currentScale == 100) {
    currentScale = static_cast<std::uint8_t>(percent);
    return;
  }
  int w = 0;
  int h = 0;
  GetCellSize(w, h);
  if (percent & 0x80)
    h = h * factor / 100;
  else
    w = w * factor / 100;
  // The new cell is put back into the form of larger side plus percentage. A 20 by 40 cell with
  // its height halved becomes 20 by 20, so size 20 and scale 100; with its width halved it becomes
  // 10 by 40, so size 40 and scale 25. Equal sides are handled first, which also keeps a 0 by 0
  // cell away from the divisions.
  if (w == h) {
    currentSize = static_cast<std::int16_t>(w);
    currentScale = 100;
  } else if (w < h) {
    currentSize = static_cast<std::int16_t>(h);
    currentScale = static_cast<std::uint8_t>(w * 100 / h);
  } else {
    currentSize = static_cast<std::int16_t>(w);
    currentScale = static_cast<std::uint8_t>(h * 100 / w | 0x80);
  }
}

void BaseWord::ApplyDirection(int value) {
  // An object is never turned: only the effect flags stay.
  if (object != nullptr) value &= ~kAngleMask;
  const auto stored = static_cast<std::uint16_t>(value);
  if (stored != direction) {
    direction = stored;
    MarkChanged();
  }
  const int angle = direction & kAngleMask;
  // `direction` keeps the angle as given, while `rotation` is brought below 360: 370 gives 10.
  rotation = static_cast<std::int16_t>(angle < 360 ? angle : angle % 360);
}

void BaseWord::SetDirection(int value) { ApplyDirection(value); }

// --- geometry ------------------------------------------------------------------------

int BaseWord::GetExtent(int& width, int& height, FontData* fonts, bool uniformDigits) const {
  if (code < 32) {
    width = height = 0;
    return 0;
  }
  GetCellSize(width, height);
  int offset = 0;
  if (code < 256) {
    offset = fonts != nullptr ? fonts->CharWidth(code, font, width, uniformDigits)
                              : GetHalfCharWidth(code, font, width, uniformDigits);
  }
  // A turned word swaps its sides and has no offset.
  if (IsTurned()) {
    std::swap(width, height);
    return 0;
  }
  return offset;
}

void BaseWord::MakeFontSpec(FontAttr& attr, bool invert) const {
  attr = FontAttr{};
  attr[FontAttr::kStyle] = style;
  GetCellSize(attr[FontAttr::kWidth], attr[FontAttr::kHeight]);
  // Joins the effect flags of `direction` with the reduced angle, in place of the angle bits as
  // stored.
  std::int32_t turn = (direction & ~kAngleMask & 0xFFFF) | rotation;
  if (code < 256) turn |= FontAttr::kHalfWidth;
  attr[FontAttr::kDirection] = turn;
  attr[FontAttr::kFontIndex] = font;
  std::uint32_t colour = color;
  // The word's own inverse attribute and the `invert` argument cancel each other. With one of them
  // set, black 0x000000 turns into white 0xFFFFFF.
  if (((blockAttr & kInverse) != 0) != invert) colour ^= 0xFFFFFF;
  attr[FontAttr::kColourLow] = static_cast<std::int32_t>(colour & 0xFFFF);
  attr[FontAttr::kColourHigh] = static_cast<std::int32_t>(colour >> 16);
}

void BaseWord::MakeFontSpecWithAdvance(FontAttr& attr) const {
  MakeFontSpec(attr, false);
  // Called for its effect on the width slot, which receives the character's own width in place of
  // the cell's; the returned offset is not needed.
  if (code < 256) GetHalfCharWidth(code, font, attr[FontAttr::kWidth], false);
}

void BaseWord::GetBounds(int& width, int& height) const {
  if (code < 32) {
    width = height = 0;
    return;
  }
  FontAttr attr;
  MakeFontSpecWithAdvance(attr);
  GetCharCellSize(attr, width, height);
}

// Gives the rectangle to repaint, both corners inclusive, and then remembers the present state as
// the shown one. A second call without a change in between thus reports nothing, so the result has
// to be used. A word 10 wide that moved from x 100 to 105 gives 100 to 114, covering old and new
// place.
void BaseWord::GetDirtyRect(int& x1, int& y1, int& x2, int& y2) {
  int w = 0;
  int h = 0;
  GetBounds(w, h);
  const bool dirty = IsChanged() || w != prevWidth || h != prevHeight || x != prevX || y != prevY ||
                     rotation != prevRotation;
  // An empty result is marked by x1 > x2; it also stands when the word has changed but has no area
  // either before or now.
  x1 = y1 = 1;
  x2 = y2 = 0;
  if (dirty) {
    const bool drawnBefore = prevWidth > 0 && prevHeight > 0;
    const bool drawnNow = w > 0 && h > 0;
    if (drawnNow) {
      x1 = x;
      y1 = y;
      x2 = x + w - 1;
      y2 = y + h - 1;
    }
    if (drawnBefore) {
      const int px2 = prevX + prevWidth - 1;
      const int py2 = prevY + prevHeight - 1;
      if (drawnNow) {
        x1 = std::min<int>(x1, prevX);
        y1 = std::min<int>(y1, prevY);
        x2 = std::max(x2, px2);
        y2 = std::max(y2, py2);
      } else {
        // The word no longer takes any space, so just its old place has to be cleared.
        x1 = prevX;
        y1 = prevY;
        x2 = px2;
        y2 = py2;
      }
    }
  }
  prevX = x;
  prevY = y;
  prevWidth = static_cast<std::int16_t>(w);
  prevHeight = static_cast<std::int16_t>(h);
  prevRotation = rotation;
  flags = static_cast<std::uint8_t>(flags & ~kChanged);
}

// --- drawing -------------------------------------------------------------------------

void BaseWord::DrawOutline(GDI& gdi, int left, int top, int width, int height,
                           std::uint32_t colour) {
  // The frame runs one pixel inside the cell: for left 0 and width 10 it goes from 1 to 8.
  const int x1 = left + 1;
  const int y1 = top + 1;
  const int x2 = left + width - 2;
  const int y2 = top + height - 2;
  gdi.DrawLine(x1, y1, x2, y1, 1, 0, colour, nullptr, nullptr);
  gdi.DrawLine(x2, y1, x2, y2, 1, 0, colour, nullptr, nullptr);
  gdi.DrawLine(x2, y2, x1, y2, 1, 0, colour, nullptr, nullptr);
  gdi.DrawLine(x1, y2, x1, y1, 1, 0, colour, nullptr, nullptr);
}

void BaseWord::DrawObject(GDI& gdi, int dx, int dy) {
  int w = 0;
  int h = 0;
  GetCellSize(w, h);
  const int left = x + dx;
  const int top = y + dy;
  switch (code) {
    case kImage:
      if (auto* image = dynamic_cast<ImageData*>(object.get())) {
        // The word holds the valid position and size, so they are handed to the object before each
        // drawing. The position goes in without the offset, which Draw receives separately.
        image->SetPosition(x, y);
        image->SetSize(w, h);
        static_cast<void>(image->Draw(gdi, dx, dy));
      }
      break;
    case kGraphFile:
      if (auto* graph = dynamic_cast<ZVFile*>(object.get())) {
        graph->SetPosition(x, y);
        graph->SetSize(w, h);
        static_cast<void>(graph->Draw(gdi, dx, dy));
      }
      break;
    case kOle:
      if (auto* ole = dynamic_cast<OleObject*>(object.get())) {
        ole->SetPosition(x, y);
        ole->SetSize(w, h);
        static_cast<void>(ole->Draw(gdi, dx, dy));
      }
      break;
    case kOverlayMarker: {
      // Two characters share the width, so a cell under 4 in either direction is left empty.
      if (w < 4 || h < 4) return;
      FontAttr attr;
      attr[FontAttr::kWidth] = w / 2;
      attr[FontAttr::kHeight] = h;
      attr[FontAttr::kFontIndex] = GetDefaultChineseFont();
      gdi.SetFont(attr, GetDefaultChineseFont());
      gdi.DrawChar(left, top, Big5Code("套"));
      gdi.DrawChar(left + w / 2, top, Big5Code("表"));
      DrawOutline(gdi, left, top, w, h, 0);
      break;
    }
    case kFrameName:
      // The box of a frame name is a screen aid and is left out on other devices.
      if (gdi.IsScreen() && w > 1 && h > 1) DrawOutline(gdi, left, top, w, h, kRed);
      break;
    default:
      break;
  }
}

// --- binary form ---------------------------------------------------------------------

bool BaseWord::Write(BaseFileIO& stream, std::int32_t& checksum) const {
  RecordBytes record(stream);
  return WriteRecord(stream, checksum, record);
}

bool BaseWord::WriteRecord(BaseFileIO& stream, std::int32_t& checksum, RecordBytes& record) const {
  // The key must be taken before this word is added to the checksum, because the reader has to
  // decode the code before it can add it.
  LFSR reg = KeyRegister(checksum);
  const std::uint16_t key = reg.Next();
  const bool shortForm = HasShortRecord();
  const std::uint32_t c0 = color & 0xFF;
  const std::uint32_t c1 = color >> 8 & 0xFF;
  const std::uint32_t c2 = color >> 16 & 0xFF;
  // Each form at fixed offsets after what the caller put in front.
  if (shortForm) {
    unsigned char* p = record.Extend(kShortRecord);
    p[0] = 0;
    RecordBytes::PutShortAt(p + 1, code ^ key);
    RecordBytes::PutShortAt(p + 3, static_cast<std::uint16_t>(font));
    RecordBytes::PutShortAt(p + 5, static_cast<std::uint16_t>(size));
  } else {
    unsigned char* p = record.Extend(kLongRecord);
    p[0] = 1;
    RecordBytes::PutShortAt(p + 1, code ^ key);
    p[3] = static_cast<unsigned char>(c0);
    p[4] = static_cast<unsigned char>(c1);
    p[5] = static_cast<unsigned char>(c2);
    p[6] = blockAttr;
    p[7] = shade;
    RecordBytes::PutShortAt(p + 8, shadeColor & 0xFFFF);
    RecordBytes::PutShortAt(p + 10, shadeColor >> 16);
    RecordBytes::PutShortAt(p + 12, static_cast<std::uint16_t>(font));
    RecordBytes::PutShortAt(p + 14, static_cast<std::uint16_t>(size));
    p[16] = scale;
    RecordBytes::PutShortAt(p + 17, style);
    RecordBytes::PutShortAt(p + 19, direction);
  }
  // The sum uses the plain code, not the scrambled one, and is cut to 16 bits before it is added.
  // The dropped fields are summed too, with the values the reader will assume.
  const auto sum =
      static_cast<std::uint16_t>(c0 + c1 + c2 + code + static_cast<std::uint16_t>(font) +
                                 static_cast<std::uint16_t>(size) + scale + style + direction);
  AddToChecksum(checksum, sum);
  AddToChecksum(checksum, blockAttr + shadeColor + shade);
  return record.WriteTo(stream) && (!HoldsStoredObject() || WriteObject(stream));
}

// Does the work of the short branch of WriteRecord in `room`, memory the caller already has in the
// stream. It does not check the form, so the word must qualify for the short record. Bytes and
// sums must stay in step with WriteRecord.
bool BaseWord::WriteShortRecordAt(unsigned char* room, std::int32_t whole, BaseFileIO& stream,
                                  std::int32_t& checksum) const {
  const std::uint16_t key = KeyRegister(checksum).Next();
  room[0] = 0;
  RecordBytes::PutShortAt(room + 1, code ^ key);
  RecordBytes::PutShortAt(room + 3, static_cast<std::uint16_t>(font));
  RecordBytes::PutShortAt(room + 5, static_cast<std::uint16_t>(size));
  // The 100 is the scale that the short form implies; the other omitted fields add 0.
  AddToChecksum(checksum, static_cast<std::uint16_t>(code + static_cast<std::uint16_t>(font) +
                                                     static_cast<std::uint16_t>(size) + 100));
  AddToChecksum(checksum, kNoShadeColor);
  // The record has to be kept before the object is written, so that the object's bytes follow it.
  stream.KeepInPlace(whole);
  return !HoldsStoredObject() || WriteObject(stream);
}

bool BaseWord::WriteObject(BaseFileIO& stream) const {
  switch (code) {
    case kImage: {
      auto* image = dynamic_cast<ImageData*>(object.get());
      // A word whose code calls for an object but which has none, or one of another type, makes
      // the write fail.
      return image != nullptr && image->Write(stream);
    }
    case kGraphFile: {
      auto* graph = dynamic_cast<ZVFile*>(object.get());
      return graph != nullptr && graph->WriteToDocument(stream, 259);
    }
    case kOle: {
      auto* ole = dynamic_cast<OleObject*>(object.get());
      return ole != nullptr && ole->Write(stream);
    }
    default:
      return true;
  }
}

// Reads the fields of one record and adds them to the checksum. `form` is the form byte if the
// caller has read it already, or a negative value to have it read here.
bool BaseWord::ReadFields(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context, int form) {
  const int version = context.textVersion;
  LFSR reg = KeyRegister(checksum);
  const std::uint16_t key = reg.Next();
  RecordBytes record;
  bool longForm = false;
  if (version == 256) {
    // No form byte: a first value of 0 announces the short form, any other is the code.
    if (!ReadExactly(stream, record, 2)) return false;
    const auto marker = static_cast<std::uint16_t>(record.TakeApart().UShort() ^ key);
    longForm = marker != 0;
    if (!ReadExactly(stream, record, RecordRest(version, longForm))) return false;
    code = marker;
  } else {
    if (form < 0) {
      if (!ReadExactly(stream, record, 1)) return false;
      form = record.TakeApart().Byte();
    }
    if (form > 1) {
      PostError(ERR_BAD_DATA, kTypeName);
      return false;
    }
    longForm = form == 1;
    if (!ReadExactly(stream, record, RecordRest(version, longForm))) return false;
  }

  RecordBytes::Fields fields = record.TakeApart();
  // The short form of version 256 spends the first key on the zero marker, so its code is
  // scrambled with the register's second output.
  if (version == 256 && !longForm)
    code = static_cast<std::uint16_t>(fields.UShort() ^ reg.Next());
  else if (version != 256)
    code = static_cast<std::uint16_t>(fields.UShort() ^ key);
  const bool old = version <= 259;
  std::uint32_t c[3] = {0, 0, 0};
  blockAttr = 0;
  shade = 0;
  shadeColor = kNoShadeColor;
  if (longForm) {
    for (std::uint32_t& byte : c) byte = fields.Byte();
    // These three bytes are passed over to keep the later fields in line.
    if (old) fields.Skip(3);
    if (version >= 262) {
      blockAttr = fields.Byte();
      shade = fields.Byte();
      shadeColor = fields.Long();
    }
  }
  color = c[0] | c[1] << 8 | c[2] << 16;
  font = fields.Short();
  size = fields.Short();
  // Long records up to version 259 also store the current size, current scale and rotation. In the
  // other forms these follow from size, scale and direction.
  currentSize = longForm && old ? fields.Short() : size;
  scale = longForm ? fields.Byte() : 100;
  currentScale = longForm && old ? fields.Byte() : scale;
  style = longForm ? fields.UShort() : 0;
  direction = longForm ? fields.UShort() : 0;
  rotation = static_cast<std::int16_t>(longForm && old ? fields.Short() : direction & kAngleMask);
  std::uint32_t extra = 0;
  // The 4 bytes at the end of a version 256 record matter just for the sum.
  if (version == 256) extra = fields.UShort() + static_cast<std::uint32_t>(fields.UShort());

  std::uint32_t sum = c[0] + c[1] + c[2] + code + static_cast<std::uint16_t>(font) +
                      static_cast<std::uint16_t>(size) + scale + style + direction;
  // What enters the sum depends on the version. For old short records, too, the current size,
  // current scale and rotation count, with the values derived above.
  if (old)
    sum += static_cast<std::uint16_t>(currentSize) + currentScale +
           static_cast<std::uint16_t>(rotation) + extra;
  AddToChecksum(checksum, sum & 0xFFFF);
  if (version >= 262) AddToChecksum(checksum, blockAttr + shadeColor + shade);
  return true;
}

bool BaseWord::ReadObject(BaseFileIO& stream, const TextReadContext& context) {
  std::unique_ptr<Object> made;
  bool read = true;
  switch (code) {
    case kImage: {
      auto* image = new (std::nothrow) ImageData();
      // `made` owns the new object from here on, so a failed read frees it and leaves the word
      // without one.
      made.reset(image);
      int pageIndex = 0;
      read = image != nullptr && image->Read(stream, context.imageVersion, pageIndex);
      break;
    }
    case kGraphFile: {
      RecordBytes head;
      if (!ReadExactly(stream, head, 2)) return false;
      // A graph is preceded by a 16-bit value that must be 0; anything else is rejected as bad
      // data.
      if (head.TakeApart().UShort() != 0) {
        PostError(ERR_BAD_DATA, kTypeName);
        return false;
      }
      auto* graph = new (std::nothrow) ZVFile();
      made.reset(graph);
      read = graph != nullptr &&
             graph->ReadFromDocument(stream, context.chineseFontCount, context.chineseFontMap,
                                     context.englishFontCount, context.englishFontMap,
                                     context.graphVersion, context.paste);
      break;
    }
    case kOle: {
      auto* ole = new (std::nothrow) OleObject();
      made.reset(ole);
      read = ole != nullptr && ole->Read(stream, context.oleVersion);
      break;
    }
    default:
      return true;
  }
  if (!read) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  object = std::move(made);
  return true;
}

bool BaseWord::Read(BaseFileIO& stream, std::int32_t& checksum, const TextReadContext& context) {
  return ReadRecord(stream, checksum, context, -1);
}

// Checks the version before touching the stream, then reads the fields and the object. After a
// failure the fields may be partly filled, so the word should not be used.
bool BaseWord::ReadRecord(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context, int form) {
  object.reset();
  if (context.textVersion > TextReadContext::kTextVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (context.textVersion < TextReadContext::kOldestTextVersion) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  return ReadFields(stream, checksum, context, form) && FinishRead(stream, context);
}

// Short cut for a short record of the current version. `rest` points to the 6 bytes after the form
// byte, which the caller has already read. Version and form are not checked here, and the result
// and the sums must equal those of ReadFields for the same record.
bool BaseWord::ReadCurrentShortRecord(const unsigned char* rest, BaseFileIO& stream,
                                      std::int32_t& checksum, const TextReadContext& context) {
  static_assert(TextReadContext::kTextVersion >= 262, "the current form sums the shade");
  object.reset();
  const std::uint16_t key = KeyRegister(checksum).Next();
  RecordBytes::Fields fields(rest);
  const auto readCode = static_cast<std::uint16_t>(fields.UShort() ^ key);
  const std::int16_t readFont = fields.Short();
  const std::int16_t readSize = fields.Short();
  code = readCode;
  color = 0;
  font = readFont;
  size = currentSize = readSize;
  scale = currentScale = 100;
  style = direction = 0;
  rotation = 0;
  blockAttr = shade = 0;
  shadeColor = kNoShadeColor;
  AddToChecksum(checksum,
                static_cast<std::uint16_t>(readCode + static_cast<std::uint16_t>(readFont) +
                                           static_cast<std::uint16_t>(readSize) + 100));
  AddToChecksum(checksum, kNoShadeColor);
  return FinishRead(stream, context);
}

bool BaseWord::FinishRead(BaseFileIO& stream, const TextReadContext& context) {
  // Comes before the code is changed below, since the code as stored tells which object follows in
  // the stream.
  if (HoldsStoredObject() && !ReadObject(stream, context)) return false;
  // Old texts stored frame breaks as line feeds; a field-name box is not kept in files.
  if (context.textVersion < 258 && code == 10) code = kFrameBreak;
  if (code == kFrameName) code = ' ';
  // Font numbers of the source are translated to those in use here. This has to wait for the final
  // code: a frame name turned into a space uses the English map.
  if (context.HasFontMaps())
    font = static_cast<std::int16_t>(code < 256 ? context.MapEnglishFont(font)
                                                : context.MapChineseFont(font));
  x = y = prevX = prevY = kNotLaidOut;
  // A remembered size of 0 means not drawn yet, so the first GetDirtyRect covers the new place
  // alone.
  prevWidth = prevHeight = 0;
  prevRotation = rotation;
  flags = 0;
  return true;
}
