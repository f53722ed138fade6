// The raster: creation, conversion between raster types, scaling, rotation and the image
// record.
#include "render/BaseImage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "render/ImagePalette.h"
#include "render/ImagePixels.h"
#include "render/ImageStream.h"
#include "render/NearColorIndex.h"

namespace {

constexpr const char* kZeroSize = "影像大小為零";
constexpr const char* kWrongType = "影像形態不對";
constexpr const char* kBadRange = "指定縮放的範圍不正確";
// Index 0 is black and index 1 is white, which fits the conversion to one bit, where a bright
// pixel sets its bit.
constexpr unsigned char kBlackWhite[6] = {0, 0, 0, 255, 255, 255};
constexpr unsigned char kWhite[3] = {255, 255, 255};

// The result points into the row or the palette and is not a copy, so it holds only while those
// bytes stay unchanged. A palette pixel with index 5 gives the three bytes at palette + 15.
const unsigned char* ColourAt(const unsigned char* row, int type, int rowBytes, int x,
                              const unsigned char* palette) {
  if (type == IMAGE_24BIT) return row + 3 * x;
  return palette + 3 * GetPixel(row, type, rowBytes, x);
}

unsigned LuminanceOf(const unsigned char* rgb) { return Luminance(rgb[0], rgb[1], rgb[2]); }

// How many palette indexes a pixel of the type can hold.
int IndexRange(int type) { return type == IMAGE_1BIT ? 2 : type == IMAGE_8BIT ? 256 : 16; }

// Cuts towards zero, so 2.7 becomes 2 and -2.7 becomes -2. Rotate uses it for box corners, but
// needs floor for source pixels.
int Trunc(float value) { return static_cast<int>(value); }

// The extent of the box {0, a, b, a + b} along one axis.
int Extent(int a, int b) { return std::max({0, a, b, a + b}) - std::min({0, a, b, a + b}); }

}  // namespace

// Checks a size before anything is allocated. The type is tested before RowBytesFor is asked about
// it, and the byte total is formed in 64 bits so that a large product cannot wrap. Sizes that pass
// are later narrowed to 16-bit members, so kMaxSide has to stay within 32767.
bool BaseImage::CheckRaster(int newType, int newWidth, int newRowCount) {
  if (newWidth == 0 || newRowCount == 0) {
    PostErrorText(kZeroSize);
    return false;
  }
  if (newWidth < 0 || newRowCount < 0) {
    PostImageError(ERR_BAD_DATA);
    return false;
  }
  if (newType < IMAGE_1BIT || newType > IMAGE_24BIT) {
    PostErrorText(kWrongType);
    return false;
  }
  if (newWidth > kMaxSide || newRowCount > kMaxSide ||
      std::int64_t{RowBytesFor(newType, newWidth)} * newRowCount > kMaxRasterBytes) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

bool BaseImage::Create(int newType, int newWidth, int newRowCount,
                       const unsigned char* const* rowData, int count,
                       const unsigned char* source) {
  return Make(newType, newWidth, newRowCount, rowData, count, source, true);
}

// Leaves the pixels unset: they are whatever the memory held, or the previous image when its rows
// are reused. The caller has to write every row in full.
bool BaseImage::CreateToFill(int newType, int newWidth, int newRowCount, int count,
                             const unsigned char* source) {
  return Make(newType, newWidth, newRowCount, nullptr, count, source, false);
}

// Copies the palette aside, checks the size, then either refills the present rows or builds new
// ones, and sets the palette last. Any failure leaves the image empty; the old picture is not
// kept.
bool BaseImage::Make(int newType, int newWidth, int newRowCount,
                     const unsigned char* const* rowData, int count, const unsigned char* source,
                     bool clear) {
  // The palette may be this image's own storage, which SetPalette overwrites.
  unsigned char given[256 * 3];
  const unsigned char* from = nullptr;
  if (source != nullptr) {
    // For 1-bit the count is ignored and two entries are read, so a palette given for that type
    // must hold at least six bytes. SetPalette later takes the same six.
    const int entries = newType == IMAGE_1BIT ? 2 : std::clamp(count, 0, 256);
    std::memcpy(given, source, static_cast<std::size_t>(entries) * 3);
    from = given;
  }
  if (!CheckRaster(newType, newWidth, newRowCount)) {
    Free();
    return false;
  }
  const auto bytes = static_cast<std::size_t>(RowBytesFor(newType, newWidth));
  // Rows of the same count and length are kept: a page-sized raster made again for each page
  // costs more in fresh memory than in drawing. Rows given from this image make new ones.
  if (rows.Count() == newRowCount && static_cast<std::size_t>(rowBytes) == bytes &&
      rowData != rows.Data()) {
    for (int y = 0; y < newRowCount; ++y) {
      if (rowData != nullptr)
        std::memcpy(rows[y], rowData[y], bytes);
      else if (clear)
        std::memset(rows[y], 0, bytes);
    }
    // The row count and row length already match on this path, so only the type and width can
    // differ.
    type = static_cast<std::uint8_t>(newType);
    width = static_cast<std::int16_t>(newWidth);
  } else {
    // Given rows are copied over the new ones whole: clearing them first is a second pass.
    ImageRows fresh;
    const bool made = rowData != nullptr || !clear
                          ? fresh.AllocateToFill(newRowCount, static_cast<int>(bytes))
                          : fresh.Allocate(newRowCount, static_cast<int>(bytes));
    if (!made) {
      Free();
      return false;
    }
    // The given rows may belong to this image, so they are copied before Adopt replaces the
    // storage they lie in.
    if (rowData != nullptr)
      for (int y = 0; y < newRowCount; ++y) std::memcpy(fresh[y], rowData[y], bytes);
    Adopt(std::move(fresh), newType, newWidth, newRowCount);
  }
  SetPalette(newType, count, from);
  // For 8-bit pixels the count passed in gives way to the highest index used plus one: if the
  // largest pixel value is 37, the palette ends up with 38 entries.
  if (rowData != nullptr && newType == IMAGE_8BIT) CountPaletteFromPixels();
  return true;
}

void BaseImage::Free() {
  rows.Free();
  width = rowCount = paletteCount = 0;
  rowBytes = 0;
  type = 0;
}

// An empty source empties this image and counts as success. An 8-bit copy has its palette count
// taken from its pixels by Create, so it can be smaller than the source's count.
bool BaseImage::CopyFrom(const BaseImage& other) {
  if (&other == this) return true;
  if (other.rows.Count() == 0) {
    Free();
    return true;
  }
  return Create(other.type, other.width, other.rowCount, other.rows.Data(), other.paletteCount,
                other.palette);
}

// Takes over the rows and recomputes the row length, so the rows must have been allocated with
// RowBytesFor of the same type and width. The palette is left alone, and callers that need another
// one set it themselves.
void BaseImage::Adopt(ImageRows&& newRows, int newType, int newWidth, int newRowCount) {
  rows = std::move(newRows);
  type = static_cast<std::uint8_t>(newType);
  width = static_cast<std::int16_t>(newWidth);
  rowCount = static_cast<std::int16_t>(newRowCount);
  rowBytes = RowBytesFor(newType, newWidth);
}

// `source` must not overlap the image's own palette, because it is copied with memcpy; Make passes
// a separate copy for that reason.
void BaseImage::SetPalette(int newType, int count, const unsigned char* source) {
  const int limit = PaletteLimitFor(newType);
  if (newType == IMAGE_1BIT) {
    std::memcpy(palette, source != nullptr ? source : kBlackWhite, 6);
    paletteCount = 2;
    return;
  }
  count = std::clamp(count, 0, limit);
  // The default palette is loaded when there are no entries to copy. A count of 0 then means the
  // type's full limit, while a positive count without a source keeps that many default entries.
  if (count == 0 || source == nullptr) LoadDefaultPalette(palette);
  if (count > 0 && source != nullptr)
    std::memcpy(palette, source, static_cast<std::size_t>(count) * 3);
  paletteCount = static_cast<std::int16_t>(count == 0 ? limit : count);
}

// Reads one byte a pixel, so it suits 8-bit rows only. An image of nothing but zeros gets a count
// of 1.
void BaseImage::CountPaletteFromPixels() {
  int highest = 0;
  for (int y = 0; y < rowCount; ++y)
    for (int x = 0; x < width; ++x) highest = std::max(highest, int{rows[y][x]});
  paletteCount = static_cast<std::int16_t>(highest + 1);
}

// Tries the cheap ways first: nothing to do, a longer palette, or the same indexes in another bit
// layout. Otherwise it builds new rows and swaps them in, so a failed allocation leaves the pixels
// and type as they were.
bool BaseImage::Convert(int newType, int kind, int count, const unsigned char* newPalette) {
  if (newType < IMAGE_1BIT || newType > IMAGE_24BIT) {
    PostErrorText(kWrongType);
    return false;
  }
  if (rows.Count() == 0) {
    PostErrorText(kZeroSize);
    return false;
  }
  if (newPalette == nullptr) newPalette = palette;
  // Without a count the image's own is used. If that is 0 too, the default palette is loaded into
  // the image first, and a null `newPalette`, which now points there, picks up those 256 entries.
  if (count <= 0) {
    count = paletteCount;
    if (count == 0) {
      LoadDefaultPalette(palette);
      count = 256;
    }
  }
  count = std::min(count, PaletteLimitFor(newType));
  // A separate copy, since `newPalette` may be the image's own palette, which is still needed to
  // read the old pixels and is overwritten at the end.
  unsigned char target[256 * 3];
  std::memcpy(target, newPalette, static_cast<std::size_t>(count) * 3);
  const auto ownBytes = static_cast<std::size_t>(paletteCount) * 3;

  if (newType == type) {
    if (type == IMAGE_1BIT) return true;
    // When the old palette is the beginning of the new one, each index still means the same
    // colour, so only the palette grows and no pixel is touched.
    if (paletteCount < count && std::memcmp(palette, target, ownBytes) == 0) {
      std::memcpy(palette, target, static_cast<std::size_t>(count) * 3);
      paletteCount = static_cast<std::int16_t>(count);
      return true;
    }
  }
  const bool packedPlanar = (type == IMAGE_4BIT && newType == IMAGE_4BIT_PLANAR) ||
                            (type == IMAGE_4BIT_PLANAR && newType == IMAGE_4BIT);
  if (packedPlanar && count >= paletteCount && std::memcmp(palette, target, ownBytes) == 0)
    return Regroup(newType);

  // The index is shared, and ConvertRows looks colours up in it, so it has to be built from the
  // target palette just before that call.
  if (count > 0) NearColorIndex::Shared().Build(target, count);
  ImageRows fresh;
  // The rows must start cleared: ConvertRows writes only the set bits of a 1-bit image and writes
  // nothing when there are no palette entries.
  if (!fresh.Allocate(rowCount, RowBytesFor(newType, width))) return false;
  // Has to run before Adopt and the palette copy, because it reads the old rows, type and palette.
  ConvertRows(fresh, newType, kind, count);
  Adopt(std::move(fresh), newType, width, rowCount);
  std::memcpy(palette, target, static_cast<std::size_t>(count) * 3);
  paletteCount = static_cast<std::int16_t>(count);
  if (newType == IMAGE_8BIT) CountPaletteFromPixels();
  return true;
}

void BaseImage::ConvertRows(const ImageRows& target, int newType, int kind, int count) {
  const NearColorIndex& index = NearColorIndex::Shared();
  // Between palette types each old entry is looked up once instead of every pixel.
  const bool perEntry = kind == CONVERT_NEAREST && type != IMAGE_24BIT && newType != IMAGE_24BIT;
  int entryMap[256] = {};
  // Maps every index a pixel can hold, not just the first `paletteCount`, so a pixel beyond the
  // count still finds an entry.
  if (perEntry && newType != IMAGE_1BIT && count > 0)
    for (int e = 0; e < IndexRange(type); ++e)
      entryMap[e] = index.Lookup(palette[e * 3], palette[e * 3 + 1], palette[e * 3 + 2]);
  const int newRowBytes = RowBytesFor(newType, width);
  for (int y = 0; y < rowCount; ++y) {
    const unsigned char* source = rows[y];
    unsigned char* out = target[y];
    for (int x = 0; x < width; ++x) {
      const unsigned char* rgb = ColourAt(source, type, rowBytes, x, palette);
      if (newType == IMAGE_1BIT) {
        // The test is strictly greater: at 127 a luminance of 128 gives a set bit and 127 does
        // not, while a threshold of 0 sets every pixel that has any luminance.
        const unsigned threshold = kind == CONVERT_ANY_LIGHT ? 0
                                   : kind == CONVERT_DITHER  ? DitherThreshold(x, y)
                                                             : 127;
        if (LuminanceOf(rgb) > threshold) SetPixel(out, newType, newRowBytes, x, 1);
      } else if (newType == IMAGE_24BIT) {
        std::memcpy(out + 3 * x, rgb, 3);
      } else if (count > 0) {
        const int entry = perEntry ? entryMap[GetPixel(source, type, rowBytes, x)]
                                   : index.Lookup(rgb[0], rgb[1], rgb[2]);
        SetPixel(out, newType, newRowBytes, x, entry);
      }
    }
  }
}

// Rewrites each row in place through a scratch copy, which relies on both 4-bit layouts having the
// same row length. The scratch row is obtained before any pixel changes, so a failure leaves the
// image intact.
bool BaseImage::Regroup(int newType) {
  std::unique_ptr<unsigned char[]> scratch(
      new (std::nothrow) unsigned char[static_cast<std::size_t>(rowBytes)]);
  if (!scratch) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  for (int y = 0; y < rowCount; ++y) {
    std::memcpy(scratch.get(), rows[y], static_cast<std::size_t>(rowBytes));
    std::memset(rows[y], 0, static_cast<std::size_t>(rowBytes));
    for (int x = 0; x < width; ++x)
      SetPixel(rows[y], newType, rowBytes, x, GetPixel(scratch.get(), type, rowBytes, x));
  }
  // Changed only after the loop, as GetPixel reads the old layout by this member.
  type = static_cast<std::uint8_t>(newType);
  return true;
}

// Calling it twice restores the image, so a caller can swap for output and swap back.
void BaseImage::SwapRedBlue() {
  if (type != IMAGE_24BIT) return;
  for (int y = 0; y < rowCount; ++y)
    for (int x = 0; x < width; ++x) std::swap(rows[y][3 * x], rows[y][3 * x + 2]);
}

// Scales the part from (x0, y0) to (x1, y1), both corners included. The far corner is cut to the
// image and a new size of 0 becomes 1, but a negative start or an empty range is refused. The
// image changes only once all rows are made.
bool BaseImage::Scale(int newWidth, int newRowCount, int x0, int y0, int x1, int y1) {
  if (rows.Count() == 0) {
    PostErrorText(kZeroSize);
    return false;
  }
  if (newWidth == 0) newWidth = 1;
  if (newRowCount == 0) newRowCount = 1;
  x1 = std::min(x1, width - 1);
  y1 = std::min(y1, rowCount - 1);
  if (x0 < 0 || y0 < 0 || x1 < x0 || y1 < y0) {
    PostErrorText(kBadRange);
    return false;
  }
  ImageRows fresh;
  if (!CheckRaster(type, newWidth, newRowCount) ||
      !fresh.Allocate(newRowCount, RowBytesFor(type, newWidth)))
    return false;
  const int sw = x1 - x0 + 1;
  const int sh = y1 - y0 + 1;
  const bool runs = type == IMAGE_1BIT && newWidth >= 3 && sw < newWidth / 2;
  const auto newRowBytes = static_cast<std::size_t>(RowBytesFor(type, newWidth));
  int previous = -1;
  for (int k = 0; k < newRowCount; ++k) {
    // Picks the source row by proportion, in 64 bits: 3 rows enlarged to 6 are taken as 0, 0, 1,
    // 1, 2, 2, and 6 reduced to 3 as 0, 2, 4.
    const int source = y0 + static_cast<int>(std::int64_t{k} * sh / newRowCount);
    // A repeated source row is copied from the row just made. `previous` starts at -1, which no
    // source row equals, so row k - 1 exists here.
    if (source == previous) {
      std::memcpy(fresh[k], fresh[k - 1], newRowBytes);
      continue;
    }
    if (runs)
      ScaleRuns(rows[source], fresh[k], newWidth, x0, x1);
    else
      ScaleRow(rows[source], fresh[k], newWidth, x0, x1);
    previous = source;
  }
  Adopt(std::move(fresh), type, newWidth, newRowCount);
  return true;
}

// Samples the source pixels with an error term, as a line is drawn.
void BaseImage::ScaleRow(const unsigned char* source, unsigned char* target, int newWidth, int x0,
                         int x1) const {
  const int sw = x1 - x0 + 1;
  const int step = sw / newWidth;
  const int rest = sw % newWidth;
  const int newRowBytes = RowBytesFor(type, newWidth);
  // Five pixels reduced to three give step 1, rest 2 and a first error of 1, and the source pixels
  // taken are 0, 2 and 3.
  int error = 2 * rest - newWidth;
  int s = x0;
  for (int d = 0; d < newWidth; ++d) {
    if (type == IMAGE_24BIT)
      std::memcpy(target + 3 * d, source + 3 * s, 3);
    else
      SetPixel(target, type, newRowBytes, d, GetPixel(source, type, rowBytes, s));
    if (error < 0) {
      error += 2 * rest;
    } else {
      ++s;
      error += 2 * rest - 2 * newWidth;
    }
    // The extra step can pass the end: two pixels enlarged to four would reach pixel 2 after the
    // third, and the limit holds it at 1.
    s = std::min(s + step, x1);
  }
}

// Enlarging a 1-bit row by more than two: each run of set bits becomes one stretched run.
void BaseImage::ScaleRuns(const unsigned char* source, unsigned char* target, int newWidth, int x0,
                          int x1) const {
  const std::int64_t sw = x1 - x0 + 1;
  const std::int64_t w = newWidth;
  int x = x0;
  while (x <= x1) {
    while (x <= x1 && GetPixel(source, IMAGE_1BIT, rowBytes, x) == 0) ++x;
    const int j = x;
    while (x <= x1 && GetPixel(source, IMAGE_1BIT, rowBytes, x) != 0) ++x;
    if (x == j) break;
    // Both ends are rounded by the same formula. With 3 source pixels stretched to 9, a run of
    // just pixel 1 goes from (9 + 1) / 3 = 3 to (18 + 1) / 3 = 6.
    const auto from = static_cast<int>((w * (j - x0) + sw / 2) / sw);
    const auto to = static_cast<int>(std::min(w, (w * (x - x0) + sw / 2) / sw));
    SetBitRun(target, from, to);
  }
}

bool BaseImage::Rotate(int degrees) {
  // The remainder keeps the sign, so -90 stays -90 and becomes 270 on the next line. A full turn
  // succeeds even on an empty image.
  degrees %= 360;
  if (degrees < 0) degrees += 360;
  if (degrees == 0) return true;
  if (rows.Count() == 0) {
    PostErrorText(kZeroSize);
    return false;
  }
  const float c = CosDeg(degrees);
  const float s = SinDeg(degrees);
  const float w = width;
  const float r = rowCount;
  // A box of a pixel or two may truncate to nothing: it keeps one pixel.
  const int newWidth = std::max(1, Extent(Trunc(w * c), Trunc(-r * s)));
  const int newRowCount = std::max(1, Extent(Trunc(w * s), Trunc(r * c)));
  // The offsets shift the turned box so that its smallest corner lies at 0. An image 4 wide and 2
  // high turned by 90 gives a box 2 wide and 4 high with ox = 2 and oy = 0.
  const int ox = -std::min({0, Trunc(-r * s), Trunc(w * c), Trunc(w * c - r * s)});
  const int oy = -std::min({0, Trunc(r * c), Trunc(w * s), Trunc(w * s + r * c)});
  ImageRows fresh;
  if (!CheckRaster(type, newWidth, newRowCount) ||
      !fresh.Allocate(newRowCount, RowBytesFor(type, newWidth)))
    return false;
  // Called only after the allocation has succeeded, because it may add an entry to the palette.
  const int background = RotationBackground();
  const int newRowBytes = RowBytesFor(type, newWidth);
  for (int y = 0; y < newRowCount; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      // Pixel centres are turned back into the source, so that quarter turns move every
      // pixel exactly and no edge row is lost or doubled.
      const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(ox);
      const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(oy);
      // Floor is needed here: -0.3 must become -1 and count as outside, where a plain cast would
      // give 0 and repeat the edge pixel. In the 4 x 2 quarter turn, target (0, 0) has dx = -1.5
      // and dy = 0.5 and takes source (0, 1).
      const int sx = static_cast<int>(std::floor(dx * c + dy * s));
      const int sy = static_cast<int>(std::floor(dy * c - dx * s));
      const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < rowCount;
      if (type == IMAGE_24BIT)
        std::memcpy(fresh[y] + 3 * x, inside ? rows[sy] + 3 * sx : kWhite, 3);
      else
        SetPixel(fresh[y], type, newRowBytes, x,
                 inside ? GetPixel(rows[sy], type, rowBytes, sx) : background);
    }
  }
  Adopt(std::move(fresh), type, newWidth, newRowCount);
  return true;
}

// The brightest palette entry (the first of equal ones); white is appended when the
// palette has room and holds nothing as bright. 1-bit images keep their two entries.
int BaseImage::RotationBackground() {
  // The value is not used for 24-bit images, as Rotate writes white directly.
  if (type == IMAGE_24BIT) return 0;
  int brightest = 0;
  unsigned best = 0;
  for (int i = 0; i < paletteCount; ++i) {
    const unsigned luminance = LuminanceOf(palette + 3 * i);
    if (i == 0 || luminance > best) {
      best = luminance;
      brightest = i;
    }
  }
  if (type != IMAGE_1BIT && best < 255 && paletteCount < PaletteLimitFor(type)) {
    std::memcpy(palette + 3 * paletteCount, kWhite, 3);
    // White's index is the old count: with 5 entries it becomes entry 5 and the count 6.
    brightest = paletteCount++;
  }
  return brightest;
}

// The record is type, width, row count and palette count as shorts, then three bytes a palette
// entry, then the rows whole. Writing stops at the first failure, and Read expects the same order.
bool BaseImage::Write(BaseFileIO& stream) const {
  bool written = stream.WriteShort(type) && stream.WriteShort(width) &&
                 stream.WriteShort(rowCount) && stream.WriteShort(paletteCount);
  if (written && paletteCount > 0) written = stream.Write(palette, paletteCount * 3);
  for (int y = 0; written && y < rows.Count(); ++y) written = stream.Write(rows[y], rowBytes);
  return written;
}

bool BaseImage::Read(BaseFileIO& stream) {
  // Emptied first, so a failed read leaves an empty image and not the old one.
  Free();
  unsigned char head[8];
  if (!ReadBytes(stream, head, sizeof head)) return false;
  const int newType = ShortAt(head);
  const int newWidth = ShortAt(head + 2);
  const int newRowCount = ShortAt(head + 4);
  const int count = ShortAt(head + 6);
  // The count is checked before the palette is read, since `given` has room for 256 entries.
  if (newType < IMAGE_1BIT || newType > IMAGE_24BIT || count < 0 || count > 256) return false;
  unsigned char given[256 * 3] = {};
  if (!ReadBytes(stream, given, count * 3)) return false;
  // What an empty image writes reads back as an empty image.
  if (newWidth == 0 && newRowCount == 0) return true;
  return ReadRaster(newType, newWidth, newRowCount, count, given, stream);
}

bool BaseImage::ReadRaster(int newType, int newWidth, int newRowCount, int count,
                           const unsigned char* palette, BaseFileIO& stream) {
  Free();
  // The rows are not cleared first: the read fills them whole, or the image is freed. A file
  // is read by the kernel straight into them, and on a virtual machine rows cleared just
  // before took every page's fault a second time there: a 2480 x 3508 page read 40 % slower
  // from a file than from memory.
  if (!CheckRaster(newType, newWidth, newRowCount)) return false;
  const int newRowBytes = RowBytesFor(newType, newWidth);
  ImageRows fresh;
  // The stream is asked about the full size before the rows are allocated, so a refusal costs no
  // memory.
  if (!NeedBytes(stream, std::int64_t{newRowBytes} * newRowCount) ||
      !fresh.AllocateToFill(newRowCount, newRowBytes))
    return false;
  // Must come before the read, because ReadRowBlock works from the members set here.
  Adopt(std::move(fresh), newType, newWidth, newRowCount);
  // `palette` is the parameter here, not the member. The count from the record is kept for 8-bit
  // images too, without counting the pixels.
  SetPalette(newType, count, palette);
  return ReadRowBlock(stream);
}

bool BaseImage::ReadRowBlock(BaseFileIO& stream) {
  // The rows lie one after another: a few large reads instead of one a row, each a whole
  // number of rows of at most about 16 MB.
  const int rowsPerRead = std::max(1, (16 << 20) / rowBytes);
  // With rows of 7440 bytes one read takes 2255 rows, so 3508 rows need two reads, of 2255 and
  // 1253. A row longer than 16 MB is read on its own.
  for (int y = 0; y < rowCount; y += rowsPerRead) {
    const std::int32_t n = std::min(rowsPerRead, rowCount - y) * rowBytes;
    if (stream.Read(rows[y], n) != n) {
      // Rows left unread may hold what the memory held before: none of them is kept.
      Free();
      return false;
    }
  }
  return true;
}
