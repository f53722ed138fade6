// One element of a text: a character, a control mark or an embedded object that flows with
// the text, with its complete character format, its laid-out place in its frame and a record
// of where it was last drawn, so that only what changed is repainted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "base/Object.h"

class BaseFileIO;
class FontData;
class FrameTextWord;
class GDI;
class RecordBytes;
struct FontAttr;
struct TextReadContext;

class BaseWord : public Object {
 public:
  // Codes 0-31: control marks, never drawn.
  static constexpr int kBlockEnd = 2;    ///< end of a multi-line block
  static constexpr int kFrameBreak = 3;  ///< the rest continues in the next frame
  static constexpr int kPageBreak = 4;
  static constexpr int kTab = 9;
  static constexpr int kLineEnd = 13;  ///< paragraph end
  // 32-255 single-byte characters; then the object words.
  static constexpr int kImage = 256;          ///< ImageData
  static constexpr int kGraphFile = 257;      ///< ZVFile
  static constexpr int kOle = 258;            ///< OleObject
  static constexpr int kOverlayMarker = 259;  ///< a box showing "套表"
  static constexpr int kFrameName = 260;      ///< FrameNameData, a field-name box
  /// Double-byte characters from here on, lead byte in the high half.
  static constexpr int kFirstDoubleByte = 1024;
  static constexpr int kFullWidthSpace = 0xA140;

  static constexpr int kNotLaidOut = 0x7FFF;
  static constexpr std::uint32_t kNoShadeColor = 0xFFFFFF;
  /// Block attribute bit: the glyph colour is inverted.
  static constexpr std::uint8_t kInverse = 0x40;
  /// The nine angle bits of the direction word; the rest are effect flags.
  static constexpr std::uint16_t kAngleMask = 0x01FF;
  /// Record sizes.
  static constexpr int kShortRecord = 7;
  static constexpr int kLongRecord = 21;

  /// A font below 0 is the default font: the Chinese one for codes from 255 up, the English
  /// one below. Size and scale set the nominal and the current value. The word owns object.
  BaseWord(int code, std::uint32_t color, int font, int size, int scale, int style, int direction,
           std::uint32_t backColor, Object* object);
  /// Every attribute of the source (CopyFrom), with the given code.
  BaseWord(int code, const BaseWord& source);
  ~BaseWord() override;

  // A word takes a slot of the word pool, not a heap allocation of its own; the sized
  // deletion tells the pool what a word of a derived class took.
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* storage, std::size_t size) noexcept;

  /// Copies the source's code, a clone of its object and every attribute; the drawn record
  /// becomes the copied place. When the object cannot be cloned the word becomes a space
  /// (full-width for images, graph files and OLE objects), error 1 is posted and the result
  /// is false; the attributes are still copied.
  bool CopyFrom(const BaseWord& source);

  /// Reads the word in the record form of the context's text version (256-263), replacing
  /// what it held. Errors: 17 ("文字") for a bad record, 1 for an element that cannot be
  /// read, 4 for a record cut short, 30 for a newer text version.
  [[nodiscard]] virtual bool Read(BaseFileIO& stream, std::int32_t& checksum,
                                  const TextReadContext& context);
  /// Writes the short or long record and the embedded element, adding to the checksum.
  [[nodiscard]] virtual bool Write(BaseFileIO& stream, std::int32_t& checksum) const;

  /// The word as a frame text's word (a FrameTextWord or a class of it), else null: what a
  /// dynamic_cast tells, at the cost of a call, for the paths that meet every word.
  virtual FrameTextWord* AsFrameTextWord() { return nullptr; }
  virtual const FrameTextWord* AsFrameTextWord() const { return nullptr; }

  // Code and object.
  int GetCode() const { return code; }
  /// A different code is stored (a font index out of range for it becomes 0), the old object
  /// is deleted and the given one taken; an unchanged code changes nothing and drops the
  /// given object.
  void SetCode(int newCode, std::unique_ptr<Object> newObject = nullptr);
  /// SetCode without touching the object.
  void ChangeCode(int newCode);
  Object* GetObject() const { return object.get(); }
  /// An image word lets its image drop its raster, written to a temporary file first when
  /// asked.
  void ReleaseBitmap(bool writeFirst);
  bool IsObjectCode() const { return code >= kImage && code <= kFrameName; }

  // Format. Setters mark the word changed when the value differs, unless said otherwise.
  void SetColor(std::uint32_t value) {
    value &= 0xFFFFFF;
    if (value == color) return;
    color = value;
    MarkChanged();
  }
  std::uint32_t GetColor() const { return color; }
  /// No storage: a value other than 0 only marks the word changed.
  void SetBackColor(std::uint32_t value) {
    if (value != 0) MarkChanged();
  }
  std::uint32_t GetBackColor() const { return 0; }
  void SetFont(int value) {
    if (value == font) return;
    font = static_cast<std::int16_t>(value);
    MarkChanged();
  }
  int GetFont() const { return font; }
  /// No storage: the slot is always -1.
  void SetFontSlot(int) {}
  int GetFontSlot() const { return -1; }
  /// Nominal and current size; no changed mark.
  void SetSize(int value) {
    size = static_cast<std::int16_t>(value);
    currentSize = size;
  }
  int GetSize() const { return size; }
  void SetCurrentSize(int value) { currentSize = static_cast<std::int16_t>(value); }
  int GetCurrentSize() const { return currentSize; }
  /// Size is the larger side; the scale byte takes the smaller as a rounded percentage, with
  /// bit 7 set when the height is the smaller.
  void SetSizeWH(int width, int height);
  /// Nominal and current scale byte; no changed mark.
  void SetScale(int value) {
    scale = static_cast<std::uint8_t>(value);
    currentScale = scale;
  }
  int GetScale() const { return scale; }
  void SetCurrentScale(int value) { currentScale = static_cast<std::uint8_t>(value); }
  int GetCurrentScale() const { return currentScale; }
  /// Composes a further scaling (below 100 %) into the current size and scale.
  void ApplyScale(int percent);
  void SetStyle(int value) {
    if (static_cast<std::uint16_t>(value) == style) return;
    style = static_cast<std::uint16_t>(value);
    MarkChanged();
  }
  int GetStyle() const { return style; }
  /// Words with an object keep only the effect flags: their angle bits are cleared, so that
  /// they stay upright. The rotation follows the angle.
  void SetDirection(int value);
  int GetDirection() const { return direction; }
  int GetDirectionAngle() const { return direction & kAngleMask; }
  /// Degrees mod 360; ignored for a word with an object; no changed mark.
  void SetRotation(int degrees) {
    if (object != nullptr) return;
    // A turn already within one circle, the usual case, needs no reduction.
    rotation = static_cast<std::int16_t>(
        degrees >= 0 && degrees < 360 ? degrees : (degrees % 360 + 360) % 360);
  }
  int GetRotation() const { return rotation; }
  /// Whether the rotation lies nearer 90 or 270 degrees than 0 or 180: the word's sides swap.
  /// Upright words, nearly all, take the first test only.
  bool IsTurned() const { return rotation != 0 && (rotation + 45) / 90 % 2 == 1; }
  void SetBlockAttr(int value) {
    if (static_cast<std::uint8_t>(value) == blockAttr) return;
    blockAttr = static_cast<std::uint8_t>(value);
    MarkChanged();
  }
  int GetBlockAttr() const { return blockAttr; }
  void SetShade(int pattern, std::uint32_t shadeColorValue) {
    if (static_cast<std::uint8_t>(pattern) == shade && shadeColorValue == shadeColor) return;
    shade = static_cast<std::uint8_t>(pattern);
    shadeColor = shadeColorValue;
    MarkChanged();
  }
  int GetShade() const { return shade; }
  std::uint32_t GetShadeColor() const { return shadeColor; }
  /// No changed mark.
  void SetPosition(int newX, int newY) {
    x = static_cast<std::int16_t>(newX);
    y = static_cast<std::int16_t>(newY);
  }
  void GetPosition(int& outX, int& outY) const {
    outX = x;
    outY = y;
  }
  bool IsChanged() const { return (flags & kChanged) != 0; }
  /// The place and bounds of the drawn record (see GetDirtyRect).
  void GetDrawnBox(int& outX, int& outY, int& width, int& height) const {
    outX = prevX;
    outY = prevY;
    width = prevWidth;
    height = prevHeight;
  }

  // Geometry.
  /// currentSize square, the width (bit 7 clear) or height narrowed by the scale percentage.
  void GetCellSize(int& width, int& height) const {
    width = currentSize;
    height = currentSize;
    // Most words keep their full cell: no scaling to work out.
    if (currentScale == 100) return;
    const int percent = currentScale & 0x7F;
    if (currentScale & 0x80)
      height = height * percent / 100;
    else
      width = width * percent / 100;
  }
  /// The advance box (a single-byte character's width from the fonts, null for the program's
  /// tables), sides swapped at 90 and 270 degrees; returns the side offset.
  int GetExtent(int& width, int& height, FontData* fonts, bool uniformDigits) const;
  /// The box of the rotated glyph cell.
  void GetBounds(int& width, int& height) const;
  /// The box to repaint (inclusive; empty as x1 = 1, x2 = 0), then the drawn record is
  /// brought up to date and the changed mark cleared.
  void GetDirtyRect(int& x1, int& y1, int& x2, int& y2);
  /// The drawing interface's format of the word; `invert` flips the colour once more.
  void MakeFontSpec(FontAttr& attr, bool invert) const;

  /// Draws an object word whose cell sits at its position plus (dx, dy).
  void DrawObject(GDI& gdi, int dx, int dy);

 protected:
  /// A blank word, every field at its initial value, for Read to fill.
  BaseWord() = default;
  /// Read, where a derived reader that reads its own fields in front of the record may take
  /// the form byte of a record after version 256 with them (one stream read less a word) and
  /// pass it as form; -1 reads it here.
  [[nodiscard]] bool ReadRecord(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context, int form);
  /// ReadRecord for a short record (form byte 0) of the current text version whose bytes
  /// after the form byte are at hand in `rest` (the stream stands after them): the same
  /// fields, checksum and result, without going through the record reader for any version.
  [[nodiscard]] bool ReadCurrentShortRecord(const unsigned char* rest, BaseFileIO& stream,
                                            std::int32_t& checksum, const TextReadContext& context);
  /// Write, where a derived writer has put its own fields in front of the base record in
  /// `record`: the whole goes to the stream with one write, then the embedded element.
  [[nodiscard]] bool WriteRecord(BaseFileIO& stream, std::int32_t& checksum,
                                 RecordBytes& record) const;
  /// Whether the word's record takes the short form: the format every plain word has.
  bool HasShortRecord() const {
    return color == 0 && scale == 100 && style == 0 && direction == 0 && blockAttr == 0 &&
           shade == 0 && shadeColor == kNoShadeColor;
  }
  /// WriteRecord for a word with a short record, in room the stream's block gave
  /// (RoomInPlace) after what the caller put in front: the record at `room`, then the whole
  /// `whole` bytes kept (KeepInPlace), then the embedded element.
  [[nodiscard]] bool WriteShortRecordAt(unsigned char* room, std::int32_t whole, BaseFileIO& stream,
                                        std::int32_t& checksum) const;

 private:
  static constexpr std::uint8_t kChanged = 0x01;

  void MarkChanged() { flags |= kChanged; }
  void ReplaceCode(int newCode);
  void ApplyDirection(int value);
  void MakeFontSpecWithAdvance(FontAttr& attr) const;
  [[nodiscard]] bool CloneObject(const BaseWord& source);
  /// Whether an object's own record follows the word's record (images, graph files, OLE).
  bool HoldsStoredObject() const { return code >= kImage && code <= kOle; }
  [[nodiscard]] bool WriteObject(BaseFileIO& stream) const;
  [[nodiscard]] bool ReadObject(BaseFileIO& stream, const TextReadContext& context);
  /// What every record read ends with once the fields are in: the element that follows an
  /// object word's record, the codes and fonts as this program keeps them, not laid out.
  [[nodiscard]] bool FinishRead(BaseFileIO& stream, const TextReadContext& context);
  [[nodiscard]] bool ReadFields(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context, int form);
  void DrawOutline(GDI& gdi, int left, int top, int width, int height, std::uint32_t colour);

  // Ordered by size, so that a frame word's own bytes fill the tail and the word takes 64
  // bytes, one cache line of the pool.
  std::unique_ptr<Object> object;
  std::uint32_t shadeColor = kNoShadeColor;
  std::uint32_t color = 0;  ///< 24-bit RGB
  std::uint16_t code = 0;
  std::int16_t font = 0;
  std::int16_t size = 0;
  std::int16_t currentSize = 0;
  std::uint16_t style = 0;
  std::uint16_t direction = 0;
  std::int16_t rotation = 0;
  std::int16_t x = kNotLaidOut;
  std::int16_t y = kNotLaidOut;
  std::int16_t prevX = kNotLaidOut;
  std::int16_t prevY = kNotLaidOut;
  std::int16_t prevWidth = 0;
  std::int16_t prevHeight = 0;
  std::int16_t prevRotation = 0;
  std::uint8_t scale = 100;
  std::uint8_t currentScale = 100;
  std::uint8_t blockAttr = 0;
  std::uint8_t shade = 0;
  std::uint8_t flags = 0;
};
