// The benchmark inputs: pictures drawn from a fixed seed, coded by small encoders of our
// own (the BMP file and the image record by our writers), each read back once and compared
// with its picture before any figure is taken.
#include "render/bench/BenchImages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <vector>

#include "base/File.h"
#include "base/Memory.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "render/BaseImage.h"
#include "render/BlkFile.h"
#include "render/BmpFile.h"
#include "render/GifFile.h"
#include "render/PcxFile.h"
#include "render/ZviFile.h"

namespace {

constexpr int kPageWidth = 2480;  // A4 at 300 dots per inch
constexpr int kPageRows = 3508;
constexpr int kPictureWidth = 4000;
constexpr int kPictureRows = 3000;

struct Picture {
  int width = 0;
  int rows = 0;
  int channels = 1;  // 1: a grey (palette index) a pixel; 3: red, green, blue
  std::vector<unsigned char> pixels;
  unsigned char* Row(int y) { return pixels.data() + std::size_t(y) * width * channels; }
  const unsigned char* Row(int y) const {
    return pixels.data() + std::size_t(y) * width * channels;
  }
};

// A scanned page: lines of dark glyph strokes on white and a grey photograph with grain.
Picture GreyPage() {
  Picture page{kPageWidth, kPageRows, 1, std::vector<unsigned char>(kPageWidth * kPageRows, 255)};
  std::mt19937 random(2480);
  for (int top = 200; top + 40 < kPageRows - 200; top += 60) {
    if (top >= 1500 && top < 2300) continue;  // the photograph
    for (int x = 200; x < kPageWidth - 200;) {
      const int glyph = 14 + static_cast<int>(random() % 20);
      const bool space = random() % 6 == 0;
      const int tone = static_cast<int>(random() % 48);
      for (int y = top + 4; !space && y < top + 36; ++y)
        for (int gx = x; gx < x + glyph - 4 && gx < kPageWidth - 200; ++gx)
          if ((gx - x) % 7 < 2 || (y - top) % 11 < 2) page.Row(y)[gx] = tone;
      x += glyph;
    }
  }
  for (int y = 1500; y < 2300; ++y)
    for (int x = 300; x < kPageWidth - 300; ++x)
      page.Row(y)[x] = static_cast<unsigned char>(64 + (x + y) % 128 + random() % 4);
  return page;
}

// A colour picture: a sky of one colour a row, flat coloured boxes and a grainy photograph.
Picture ColourPicture() {
  Picture picture{kPictureWidth, kPictureRows, 3,
                  std::vector<unsigned char>(std::size_t(kPictureWidth) * kPictureRows * 3)};
  std::mt19937 random(4000);
  for (int y = 0; y < kPictureRows; ++y) {
    unsigned char* row = picture.Row(y);
    for (int x = 0; x < kPictureWidth; ++x) {
      unsigned char* p = row + 3 * x;
      if (y < 900) {
        p[0] = static_cast<unsigned char>(60 + y / 10);
        p[1] = static_cast<unsigned char>(120 + y / 12);
        p[2] = 230;
      } else if (x < 2000) {
        const int box = (x / 250 + y / 300) % 5;
        p[0] = static_cast<unsigned char>(40 * box + 30);
        p[1] = static_cast<unsigned char>(200 - 35 * box);
        p[2] = static_cast<unsigned char>(90 + 20 * box);
      } else {
        p[0] = static_cast<unsigned char>((x + y) / 24 + random() % 8);
        p[1] = static_cast<unsigned char>((x * 2 + y) / 40 + random() % 8);
        p[2] = static_cast<unsigned char>(y / 16 + random() % 8);
      }
    }
  }
  return picture;
}

// The page in black and white: 1 bit a pixel, set bits black, rows padded to whole bytes.
Picture BlackWhitePage(const Picture& grey) {
  const int rowBytes = (grey.width + 7) / 8;
  Picture page{grey.width, grey.rows, 1,
               std::vector<unsigned char>(std::size_t(rowBytes) * grey.rows)};
  for (int y = 0; y < grey.rows; ++y)
    for (int x = 0; x < grey.width; ++x)
      if (grey.Row(y)[x] < 128) page.pixels[std::size_t(y) * rowBytes + x / 8] |= 0x80 >> (x % 8);
  return page;
}

// The black-and-white page as scanned at 600 dots per inch: each pixel of the grey page two
// by two. Reading it takes long enough (some 30 ms) that what the disk adds, once a file,
// shows beside the noise of a loaded machine; the 300-dpi page took 5 to 10 ms.
Picture BlackWhiteScan() {
  const Picture grey = GreyPage();
  Picture doubled{2 * grey.width, 2 * grey.rows, 1,
                  std::vector<unsigned char>(std::size_t(4) * grey.pixels.size())};
  for (int y = 0; y < doubled.rows; ++y)
    for (int x = 0; x < doubled.width; ++x) doubled.Row(y)[x] = grey.Row(y / 2)[x / 2];
  return BlackWhitePage(doubled);
}

void PutShort(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

// LZW codes of 8-bit pixels, packed least significant bit first into 255-byte sub-blocks.
class GifEncoder {
 public:
  std::string Encode(const Picture& picture) {
    Clear();
    Emit(kClear);
    const std::size_t count = picture.pixels.size();
    int prefix = picture.pixels[0];
    for (std::size_t i = 1; i < count; ++i) {
      const int pixel = picture.pixels[i];
      const int found = child[std::size_t(prefix) * 256 + pixel];
      if (found != 0) {
        prefix = found;
        continue;
      }
      Emit(prefix);
      // The decoder's table is one entry behind: its width grows one code later.
      if (next < 4096) {
        child[std::size_t(prefix) * 256 + pixel] = static_cast<std::uint16_t>(next++);
        if (next > (1 << width) && width < 12) ++width;
      } else {
        Emit(kClear);
        Clear();
      }
      prefix = pixel;
    }
    Emit(prefix);
    Emit(kClear + 1);
    if (bitCount > 0) packed += static_cast<char>(bits & 0xFF);
    std::string out(1, '\x08');
    for (std::size_t at = 0; at < packed.size(); at += 255) {
      const std::string block = packed.substr(at, 255);
      out += static_cast<char>(block.size());
      out += block;
    }
    return out + '\0';
  }

 private:
  static constexpr int kClear = 256;

  void Clear() {
    child.assign(std::size_t(4096) * 256, 0);
    next = kClear + 2;
    width = 9;
  }
  void Emit(int code) {
    bits |= static_cast<std::uint32_t>(code) << bitCount;
    bitCount += width;
    while (bitCount >= 8) {
      packed += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      bitCount -= 8;
    }
  }

  std::vector<std::uint16_t> child;  // code of prefix * 256 + pixel; 0 for none
  int next = 0;
  int width = 9;
  std::uint32_t bits = 0;
  int bitCount = 0;
  std::string packed;
};

std::string GifBytes(const Picture& page) {
  std::string out = "GIF89a";
  PutShort(out, page.width);
  PutShort(out, page.rows);
  out += "\xF7";  // a global table of 256 entries
  out += std::string(2, '\0');
  for (int i = 0; i < 256; ++i) out += std::string(3, static_cast<char>(i));
  out += ',';
  PutShort(out, 0);
  PutShort(out, 0);
  PutShort(out, page.width);
  PutShort(out, page.rows);
  out += '\0';
  return out + GifEncoder().Encode(page) + ';';
}

// Runs of up to 63 equal bytes as a count byte (192 + n) and the value; lone bytes below
// 192 as themselves.
void PutRuns(std::string& out, const unsigned char* bytes, int n, int literalLimit) {
  for (int i = 0; i < n;) {
    int run = 1;
    while (i + run < n && run < 63 && bytes[i + run] == bytes[i]) ++run;
    if (run > 1 || bytes[i] > literalLimit) out += static_cast<char>(192 + run);
    out += static_cast<char>(bytes[i]);
    i += run;
  }
}

std::string PcxBytes(const Picture& picture) {
  const int lineBytes = (picture.width + 1) / 2 * 2;
  std::string out = "\x0A\x05\x01\x08";
  for (const int v : {0, 0, picture.width - 1, picture.rows - 1, 300, 300}) PutShort(out, v);
  out += std::string(48, '\0');
  out += std::string(1, '\0') + '\x03';
  PutShort(out, lineBytes);
  PutShort(out, 1);
  out += std::string(128 - out.size(), '\0');
  std::vector<unsigned char> plane(static_cast<std::size_t>(lineBytes));
  for (int y = 0; y < picture.rows; ++y)
    for (int k = 0; k < 3; ++k) {
      for (int x = 0; x < picture.width; ++x) plane[x] = picture.Row(y)[3 * x + k];
      PutRuns(out, plane.data(), lineBytes, 191);
    }
  return out;
}

std::string ZviBytes(const Picture& page) {
  std::string out("ZVI", 4);
  for (const int v : {256, page.width, page.rows, 14}) PutShort(out, v);
  out += std::string(1, '\0') + '\x01';  // coded rows
  const int rowBytes = (page.width + 7) / 8;
  std::string row;
  for (int y = 0; y < page.rows; ++y) {
    const unsigned char* bytes = page.pixels.data() + std::size_t(y) * rowBytes;
    if (y > 0 && std::equal(bytes, bytes + rowBytes, bytes - rowBytes)) {
      PutShort(out, 0);  // the row above again
      continue;
    }
    row.clear();
    PutRuns(row, bytes, rowBytes, 192);
    PutShort(out, 2 << 12 | static_cast<int>(row.size()));
    out += row;
  }
  return out;
}

std::string BlkBytes(const Picture& page) {
  std::string out;
  PutShort(out, page.width);
  PutShort(out, page.rows);
  return out + std::string(page.pixels.begin(), page.pixels.end());
}

bool MakeImage(const Picture& picture, int type, BaseImage& image) {
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < picture.rows; ++y) rows.push_back(picture.Row(y));
  unsigned char greys[256 * 3];
  for (int i = 0; i < 256 * 3; ++i) greys[i] = static_cast<unsigned char>(i / 3);
  return image.Create(type, picture.width, picture.rows, rows.data(), 256, greys);
}

// The bytes a writer of ours puts into a memory stream.
template <typename Writer>
std::string Written(Writer write) {
  Memory stream;
  std::string bytes;
  if (!stream.Open("c") || !write(stream)) return bytes;
  bytes.resize(static_cast<std::size_t>(stream.GetSize()));
  if (stream.Seek(0, 0) != 0 || stream.Read(bytes.data(), stream.GetSize()) != stream.GetSize())
    bytes.clear();
  return bytes;
}

std::string MakeBytes(BenchFormat format) {
  static const Picture page = GreyPage();
  static const Picture picture = ColourPicture();
  switch (format) {
    case BenchFormat::kGif:
      return GifBytes(page);
    case BenchFormat::kPcx:
      return PcxBytes(picture);
    case BenchFormat::kBmp:
      return Written([](BaseFileIO& stream) {
        BaseImage image;
        return MakeImage(picture, IMAGE_24BIT, image) && WriteBmpFile(image, stream, 300);
      });
    case BenchFormat::kZvi:
      return ZviBytes(BlackWhiteScan());
    case BenchFormat::kBlk:
      return BlkBytes(BlackWhiteScan());
    case BenchFormat::kRecord:
      return Written([](BaseFileIO& stream) {
        BaseImage image;
        return MakeImage(page, IMAGE_8BIT, image) && image.Write(stream);
      });
  }
  return {};
}

// The picture the bytes must read back as.
bool ReadsBack(BenchFormat format, const std::string& bytes) {
  Memory stream;
  BaseImage image;
  if (!stream.Open("c") || !stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) ||
      !stream.Open(nullptr) || !ReadBenchImage(format, image, stream))
    return false;
  const bool colour = format == BenchFormat::kPcx || format == BenchFormat::kBmp;
  const bool blackWhite = format == BenchFormat::kZvi || format == BenchFormat::kBlk;
  const Picture expected = colour ? ColourPicture() : blackWhite ? BlackWhiteScan() : GreyPage();
  const auto rowBytes = static_cast<std::size_t>(image.GetRowBytes());
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  if (width != expected.width || rows != expected.rows || rowBytes * rows != expected.pixels.size())
    return false;
  for (int y = 0; y < rows; ++y)
    if (!std::equal(image.GetRows()[y], image.GetRows()[y] + rowBytes,
                    expected.pixels.data() + rowBytes * y))
      return false;
  return true;
}

}  // namespace

const char* BenchFormatName(BenchFormat format) {
  static constexpr const char* kNames[] = {"gif", "pcx", "bmp", "zvi", "blk", "record"};
  return kNames[static_cast<int>(format)];
}

bool BenchFormatFromName(const std::string& name, BenchFormat& format) {
  for (const BenchFormat f : {BenchFormat::kGif, BenchFormat::kPcx, BenchFormat::kBmp,
                              BenchFormat::kZvi, BenchFormat::kBlk, BenchFormat::kRecord})
    if (name == BenchFormatName(f)) {
      format = f;
      return true;
    }
  return false;
}

const std::string& BenchBytes(BenchFormat format) {
  static std::map<BenchFormat, std::string> made;
  const auto found = made.find(format);
  if (found != made.end()) return found->second;
  std::string bytes = MakeBytes(format);
  if (bytes.empty() || !ReadsBack(format, bytes)) {
    std::fprintf(stderr, "the %s input does not read back as its picture\n",
                 BenchFormatName(format));
    std::exit(2);
  }
  return made.emplace(format, std::move(bytes)).first->second;
}

std::string BenchFile(BenchFormat format, const std::string& dir) {
  static std::map<BenchFormat, std::string> written;
  const auto found = written.find(format);
  if (found != written.end()) return found->second;
  const std::string& bytes = BenchBytes(format);
  const std::string path = dir + "/render-bench." + BenchFormatName(format);
  File file(path.c_str());
  if (!file.Open("cd") || !file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) ||
      !file.Close())
    return {};
  return written.emplace(format, path).first->second;
}

std::string BenchDirectory() {
  const std::string work = platform::GetEnv("ZV_BENCH_WORK");
  return work.empty() ? platform::TempDirectory() : work;
}

bool ReadBenchImage(BenchFormat format, BaseImage& image, BaseFileIO& stream) {
  switch (format) {
    case BenchFormat::kGif:
      return ReadGifFile(image, stream);
    case BenchFormat::kPcx:
      return ReadPcxFile(image, stream);
    case BenchFormat::kBmp:
      return ReadBmpFile(image, stream);
    case BenchFormat::kZvi:
      return ReadZviFile(image, stream);
    case BenchFormat::kBlk:
      return ReadBlkFile(image, stream);
    case BenchFormat::kRecord:
      return image.Read(stream);
  }
  return false;
}
