// The in-memory raster of the system: rows of pixels of one of five raster types with a
// palette of at most 256 colours; conversion, scaling, rotation and the image record.
#pragma once

#include <cstdint>

#include "base/Object.h"
#include "render/ImageRows.h"

class BaseFileIO;

/// Raster types, as stored in image and page records.
enum ImageType : int {
  IMAGE_1BIT = 0,         ///< 1 bit, bit 7 of byte 0 the first pixel
  IMAGE_4BIT = 1,         ///< two pixels a byte, the even one in the high nibble
  IMAGE_4BIT_PLANAR = 2,  ///< four planes of (width + 7) / 8 bytes, plane k holding bit k
  IMAGE_8BIT = 3,         ///< one palette index a byte
  IMAGE_24BIT = 4,        ///< red, green, blue bytes, no palette
};

/// Kinds of Convert.
enum ConvertKind : int {
  CONVERT_NEAREST = 0,    ///< nearest palette colour; to 1 bit: luminance above 127
  CONVERT_ANY_LIGHT = 1,  ///< to 1 bit: any colour brighter than black sets the bit
  CONVERT_DITHER = 2,     ///< to 1 bit: ordered dither
};

class BaseImage : public Object {
 public:
  /// The largest width and row count, and the largest raster in bytes (768 MiB): the
  /// 24-bit raster of 2^28 pixels, the most an image file's decoder reads.
  static constexpr int kMaxSide = 32767;
  static constexpr std::int64_t kMaxRasterBytes = std::int64_t{3} << 28;

  BaseImage() = default;
  ~BaseImage() override = default;
  BaseImage(const BaseImage&) = delete;
  BaseImage& operator=(const BaseImage&) = delete;

  /// Replaces the raster. Without row data the rows are zero. A type-3 image made from row
  /// data takes its palette count from its pixels. On failure the image is empty.
  bool Create(int type, int width, int rowCount, const unsigned char* const* rowData,
              int paletteCount, const unsigned char* palette);
  /// As Create without row data, the rows left as they come: for a reader that writes every
  /// row before any is read (clearing a fresh raster would touch it whole once more).
  bool CreateToFill(int type, int width, int rowCount, int paletteCount,
                    const unsigned char* palette);
  /// No raster; every count 0.
  void Free();
  bool CopyFrom(const BaseImage& other);

  void GetSize(int& pixelWidth, int& rows) const {
    pixelWidth = width;
    rows = rowCount;
  }
  int GetType() const { return type; }
  int GetRowBytes() const { return rowBytes; }
  /// Top row first; null when no raster is held.
  unsigned char* const* GetRows() const { return rows.Data(); }
  /// The storage of all 256 entries (red, green, blue); `count` receives the entries in use.
  unsigned char* GetPalette(int& count) {
    count = paletteCount;
    return palette;
  }
  const unsigned char* GetPalette(int& count) const {
    count = paletteCount;
    return palette;
  }

  /// To another raster type and palette (own palette when null; count 0: own count, else
  /// the default palette). The previous raster stays when it fails.
  bool Convert(int newType, int kind, int count, const unsigned char* newPalette);
  /// Type 4 only: red and blue bytes exchanged (the order of BMP files).
  void SwapRedBlue();
  /// Replaces the raster by pixels x0..x1, y0..y1 (inclusive) scaled to the new size.
  bool Scale(int newWidth, int newRowCount, int x0, int y0, int x1, int y1);
  /// Turns by whole degrees, clockwise as displayed; corners get the brightest colour.
  bool Rotate(int degrees);

  /// The image record: type, width, row count, palette count, palette, rows.
  bool Write(BaseFileIO& stream) const;
  bool Read(BaseFileIO& stream);

  /// Whether a raster of the type and size may be made; posts the reason when not.
  static bool CheckRaster(int type, int width, int rowCount);

  /// Becomes an image of the type, size and palette (`count` RGB triples) whose rows follow
  /// in the stream one after another without padding, read in a few large reads. False, the
  /// image empty and the reason posted, when the size is refused or the stream ends first.
  bool ReadRaster(int newType, int newWidth, int newRowCount, int count,
                  const unsigned char* palette, BaseFileIO& stream);

 private:
  bool Make(int newType, int newWidth, int newRowCount, const unsigned char* const* rowData,
            int count, const unsigned char* source, bool clear);
  void SetPalette(int newType, int count, const unsigned char* source);
  void CountPaletteFromPixels();
  bool Regroup(int newType);
  void ConvertRows(const ImageRows& target, int newType, int kind, int count);
  void ScaleRow(const unsigned char* source, unsigned char* target, int newWidth, int x0,
                int x1) const;
  void ScaleRuns(const unsigned char* source, unsigned char* target, int newWidth, int x0,
                 int x1) const;
  int RotationBackground();
  bool ReadRowBlock(BaseFileIO& stream);
  void Adopt(ImageRows&& newRows, int newType, int newWidth, int newRowCount);

  ImageRows rows;
  std::int16_t width = 0;
  std::int16_t rowCount = 0;
  std::int32_t rowBytes = 0;  // a 24-bit row of 32767 pixels needs more than int16
  std::int16_t paletteCount = 0;
  std::uint8_t type = 0;
  unsigned char palette[256 * 3] = {};
};
