// Station job files: header, records, landscape turn, fill levels, dashes, arrows, bitmaps
// and station fonts.
#include "render/ZvnuxGDI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/FileSystem.h"
#include "platform/StateReset.h"
#include "render/BaseImage.h"
#include "render/DashPattern.h"
#include "render/FontTables.h"
#include "render/FontWidths.h"
#include "render/ImageData.h"
#include "render/ImageGDI.h"
#include "render/ImagePalette.h"
#include "render/LineDrawing.h"
#include "render/StationFonts.h"
#include "render/StationPrinters.h"

namespace {

/// Station dots per 0.1 mm at one dot per inch.
constexpr double kDotsPerUnit = 0.003937007874015748;
constexpr int kEndRecord = -1;
/// How many fresh names a job may try before it gives up.
constexpr int kNameAttempts = 100;

// Record codes of a job file.
constexpr int kCharRecord = 0;
constexpr int kFontRecord = 1;
constexpr int kLineRecord = 2;
constexpr int kArcRecord = 3;
constexpr int kBoxRecord = 4;
constexpr int kCurveRecord = 5;
constexpr int kGroupRecord = 11;
constexpr int kCloseFigureRecord = 14;
constexpr int kBitmapRecord = 19;
constexpr int kPathRecord = 21;
constexpr int kRectRecord = 39;
constexpr int kPathAgainRecord = 48;
constexpr int kClipRecord = 53;
constexpr int kClipResetRecord = 54;

/// The job number of the next job file of this run.
int jobCounter = 0;

void ResetJobCounter() { jobCounter = 0; }

[[maybe_unused]] const bool kZvnuxGDIResetRegistered =
    platform::RegisterStateReset("station job counter", &ResetJobCounter);

int Trunc(double value) { return static_cast<int>(value); }

int ToDots(int value, int dpi) { return Trunc(value * dpi * kDotsPerUnit); }

/// The path without its extension.
std::string Stem(const std::string& path) { return path.substr(0, path.size() - 4); }

/// Flips every bit of a one-bit raster.
void Invert(BaseImage& image) {
  unsigned char* const* rows = image.GetRows();
  int width = 0;
  int count = 0;
  image.GetSize(width, count);
  for (int y = 0; y < count; ++y) {
    for (int i = 0; i < image.GetRowBytes(); ++i)
      rows[y][i] = static_cast<unsigned char>(~rows[y][i]);
  }
}

}  // namespace

ZvnuxGDI::ZvnuxGDI() : GDI(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 20000, 20000) { SetScreen(false); }

ZvnuxGDI::~ZvnuxGDI() { static_cast<void>(CloseJob()); }

bool ZvnuxGDI::Setup(const char* name, int printer, int paperIndex, int orientation, int binIndex,
                     int builtinPaper, int width, int height, int defaultOrientation,
                     int copyCount) {
  if (name != nullptr) {
    documentName.assign(name);
    // At most 24 bytes, never half a character.
    documentName.resize(Big5View(documentName).CutLength(kNameField - 1));
  }
  station = GetStationRecord(printer);
  if (station == nullptr) {
    PostErrorText("列印印表機不是Zavon網路印表機");
    return false;
  }
  GetStationPaper(printer, paperIndex, builtinPaper, binIndex, paper, bin);
  // A chosen paper has the station's printable size; without one the size given holds.
  if (paperIndex >= 0) static_cast<void>(GetStationPaperSize(paper, width, height));
  paperWidth = width;
  paperHeight = height;
  landscape = (orientation >= 0 ? orientation : defaultOrientation) == 1;
  if (copyCount > 0) copies = copyCount;
  return true;
}

bool ZvnuxGDI::OpenJob() {
  if (jobOpen) static_cast<void>(CloseJob());
  if (station == nullptr) return false;
  char slotName[16];
  std::snprintf(slotName, sizeof slotName, "prn%d%d%d", station->slot / 100 % 10,
                station->slot / 10 % 10, station->slot % 10);
  const std::string directory = GetStationDirectory() + "/" + slotName;
  // Each name is taken by an exclusive create, so no other program can slip a file in
  // between; a name whose finished form already lies there is given up for another.
  bool made = false;
  for (int attempt = 0; attempt < kNameAttempts && !made; ++attempt) {
    if (!platform::CreateUniqueFile(directory, "zv", ".ttt", jobPath)) break;
    made = !FileExists((Stem(jobPath) + ".tmp").c_str());
    if (!made) static_cast<void>(platform::DeleteFile(jobPath));
  }
  if (!made) {
    PostErrorText("無法建立列印資料檔");
    return false;
  }
  job.SetName(jobPath.c_str());
  if (!job.Open("cd")) {
    static_cast<void>(platform::DeleteFile(jobPath));
    return false;
  }
  jobOpen = true;
  inPath = false;
  jobFailed = false;
  fontCached[0] = fontCached[1] = false;
  Put({kMagic});
  unsigned char field[kNameField] = {};
  std::memcpy(field, documentName.data(),
              std::min<std::size_t>(documentName.size(), kNameField - 1));
  PutBytes(field, kNameField);
  Put({copies, paper, jobCounter, bin, 0, kVersion});
  ++jobCounter;
  return true;
}

bool ZvnuxGDI::CloseJob() {
  if (!jobOpen) return true;
  Put({kEndRecord});
  jobOpen = false;
  if (!job.Close()) jobFailed = true;
  if (!jobFailed) {
    const std::string finalPath = Stem(jobPath) + ".tmp";
    static_cast<void>(RemoveFile(finalPath.c_str(), false));
    if (!RenameFile(jobPath.c_str(), finalPath.c_str()) || !FileExists(finalPath.c_str())) {
      PostErrorText("無法建立列印資料檔");
      jobFailed = true;
    }
  }
  if (jobFailed) static_cast<void>(platform::DeleteFile(jobPath));
  return !jobFailed;
}

void ZvnuxGDI::Put(std::initializer_list<int> values) {
  if (!jobOpen) return;
  for (const int value : values) {
    if (!job.WriteShort(static_cast<std::int16_t>(value))) jobFailed = true;
  }
}

void ZvnuxGDI::PutBytes(const unsigned char* bytes, int count) {
  if (jobOpen && count > 0 && !job.Write(bytes, count)) jobFailed = true;
}

void ZvnuxGDI::TurnPoint(int& x, int& y) const {
  if (!landscape) return;
  const int turnedX = paperWidth - y;
  y = x;
  x = turnedX;
}

int ZvnuxGDI::GreyLevel(int pattern, Colour colour, bool turned) {
  if (turned) {
    static constexpr int kTurnedHatch[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 11, 10};
    if (pattern >= 0 && pattern <= 11) pattern = kTurnedHatch[pattern];
  }
  colour &= 0xFFFFFF;
  if (colour == kWhite) return 0;
  if (pattern > 0) return pattern + 1;
  if (colour == 0) return 1;
  const int luminance =
      static_cast<int>(Luminance(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
  const int darkness = Trunc((255 - luminance) * 0.3921568627450981);
  static constexpr int kLimits[] = {2, 10, 20, 40, 60, 80};
  for (int i = 0; i < 6; ++i) {
    if (darkness <= kLimits[i]) return i + 2;
  }
  return 8;
}

void ZvnuxGDI::FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
                       Colour) {
  const int level = GreyLevel(pattern, colour, landscape);
  if (landscape) {
    Put({kBoxRecord, paperWidth - y - height, x, height, width, level, mode});
  } else {
    Put({kBoxRecord, x, y, width, height, level, mode});
  }
}

void ZvnuxGDI::FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                        Colour) {
  const int level = GreyLevel(pattern, colour, landscape);
  if (landscape) {
    Put({kRectRecord, paperWidth - y2, x1, paperWidth - y1, x2, level, mode});
  } else {
    Put({kRectRecord, x1, y1, x2, y2, level, mode});
  }
}

BaseGDI::Colour ZvnuxGDI::StrokeColour(Colour colour) const {
  return IsMonoLines() && (colour & 0xFFFFFF) != kWhite ? 0 : colour;
}

void ZvnuxGDI::DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour,
                        int* dashIndex, int* dashRest) {
  TurnPoint(x1, y1);
  TurnPoint(x2, y2);
  if (inPath) {
    Put({kLineRecord, x1, y1, x2, y2, 0, 0, 1, 0});
    return;
  }
  if (width == 0) return;
  const int level = GreyLevel(0, StrokeColour(colour), landscape);
  int index = dashIndex != nullptr ? *dashIndex : 0;
  int rest = dashRest != nullptr ? *dashRest : 0;
  if (style >= 64) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const int length = Trunc(std::sqrt(dx * dx + dy * dy));
    if (length > 0) {
      const double k = static_cast<double>(width) / length;
      const int cutX = Trunc(dx * k) * 5;
      const int cutY = Trunc(dy * k) * 5;
      if (style & 0x80) {
        ArrowHead(x1, y1, x1 - x2, y1 - y2, 3 * width, level);
        x1 += cutX;
        y1 += cutY;
      }
      if (style & 0x40) {
        ArrowHead(x2, y2, x2 - x1, y2 - y1, 3 * width, level);
        x2 -= cutX;
        y2 -= cutY;
      }
    }
  }
  Dashes(x1, y1, x2, y2, width, style & 63, level, 0, index, rest);
  if (dashIndex != nullptr) *dashIndex = index;
  if (dashRest != nullptr) *dashRest = rest;
}

// A filled triangle with its tip at the point, 2 x size long and size wide.
void ZvnuxGDI::ArrowHead(int x, int y, int dx, int dy, int size, int level) {
  const int length = Trunc(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  if (length == 0) return;
  const double u = 2.0 * size / length;
  const int ax = Trunc(dx * u);
  const int ay = Trunc(dy * u);
  const int bx = Trunc(-dx * u);
  const int px = x - ax + ay / 4;
  const int py = y - ay + bx / 4;
  const int qx = x - ax - ay / 4;
  const int qy = y - ay - bx / 4;
  Put({kPathRecord, 0, 0});
  Put({kLineRecord, x, y, px, py, 0, 0, 1, 0});
  Put({kLineRecord, px, py, qx, qy, 0, 0, 1, 0});
  Put({kPathRecord, level, 1});
}

// The pattern runs on from (dashIndex, dashRest): the segment to start with and how much of
// it earlier pieces used; both are left where this piece ends.
void ZvnuxGDI::Dashes(int x1, int y1, int x2, int y2, int width, int style, int level, int curve,
                      int& dashIndex, int& dashRest) {
  int count = 0;
  const std::uint8_t* pattern = DashPattern(style, count);
  if (style == 0 || (style != 1 && pattern == nullptr)) {
    Put({kLineRecord, x1, y1, x2, y2, width, level, 1, curve});
    return;
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const int length = Trunc(std::sqrt(dx * dx + dy * dy));
  if (length == 0) return;
  if (style == 1) {
    const int third = width / 3;
    const int ox = third * (y2 - y1) / length;
    const int oy = -(third * (x2 - x1) / length);
    Put({kLineRecord, x1 + ox, y1 + oy, x2 + ox, y2 + oy, third, level, 1, curve});
    Put({kLineRecord, x1 - ox, y1 - oy, x2 - ox, y2 - oy, third, level, 1, curve});
    return;
  }
  const bool dots = style == 2 || style == 3;
  const auto segment = [&](int i) { return dots && i == 0 ? width : static_cast<int>(pattern[i]); };
  int index = dashIndex >= 0 ? dashIndex % count : 0;
  int used = std::clamp(dashRest, 0, segment(index));
  int position = 0;
  for (int guard = 0; guard < 100000; ++guard) {
    const int left = segment(index) - used;
    const int start = position - used;  // where the segment began, before this piece maybe
    if (position + left < length) {
      if (index % 2 == 0 && left > 0) {
        if (dots) {
          Dot(x1, y1, x2, y2, length, start + width / 2, width, level);
        } else {
          DashRecord(x1, y1, x2, y2, length, position, position + left, width, level, curve);
        }
      }
      position += left;
      used = 0;
      index = (index + 1) % count;
      continue;
    }
    if (index % 2 == 0 && !dots && length > position) {
      DashRecord(x1, y1, x2, y2, length, position, length, width, level, curve);
    }
    dashIndex = index;
    dashRest = used + (length - position);
    return;
  }
}

void ZvnuxGDI::DashRecord(int x1, int y1, int x2, int y2, int length, int from, int to, int width,
                          int level, int curve) {
  const auto along = [&](int a, int b, int d) {
    return a + static_cast<int>(static_cast<std::int64_t>(b - a) * d / length);
  };
  Put({kLineRecord, along(x1, x2, from), along(y1, y2, from), along(x1, x2, to), along(y1, y2, to),
       width, level, 1, curve});
}

// A dot whose segment began on an earlier piece has its centre before this piece's start.
void ZvnuxGDI::Dot(int x1, int y1, int x2, int y2, int length, int centre, int width, int level) {
  const int cx = x1 + static_cast<int>(static_cast<std::int64_t>(x2 - x1) * centre / length);
  const int cy = y1 + static_cast<int>(static_cast<std::int64_t>(y2 - y1) * centre / length);
  Put({kPathRecord, 0, 0});
  Put({kArcRecord, cx, cy, width / 2, width / 2, 0, 360, 0, 0, 0, 0, 0});
  Put({kPathRecord, level, 1});
}

void ZvnuxGDI::StyledPolyline(int* xs, int* ys, int count, int width, int style, int level,
                              int& dashIndex, int& dashRest) {
  int startDx = 0, startDy = 0, endDx = 0, endDy = 0;
  ArrowDirections(xs, ys, count, width, startDx, startDy, endDx, endDy);
  if (style & 0x80) ArrowHead(xs[0], ys[0], startDx, startDy, 3 * width, level);
  if (style & 0x40) ArrowHead(xs[count - 1], ys[count - 1], endDx, endDy, 3 * width, level);
  int first = 0;
  int last = count - 1;
  TrimPolylineEnds(xs, ys, count, width, style, first, last);
  const int dash = style & 63;
  if (dash == 1) {
    // Two polylines a third of the width to either side, across the tangent at each point.
    const int third = width / 3;
    std::vector<int> ox(static_cast<std::size_t>(count)), oy(static_cast<std::size_t>(count));
    for (int i = first; i <= last; ++i) {
      const int a = std::max(i - 1, first);
      const int b = std::min(i + 1, last);
      const double tx = xs[b] - xs[a];
      const double ty = ys[b] - ys[a];
      const double norm = std::sqrt(tx * tx + ty * ty);
      ox[static_cast<std::size_t>(i)] = norm > 0 ? Trunc(third * ty / norm) : 0;
      oy[static_cast<std::size_t>(i)] = norm > 0 ? -Trunc(third * tx / norm) : 0;
    }
    for (const int side : {1, -1}) {
      for (int i = first; i < last; ++i) {
        const auto s = static_cast<std::size_t>(i);
        Put({kLineRecord, xs[i] + side * ox[s], ys[i] + side * oy[s], xs[i + 1] + side * ox[s + 1],
             ys[i + 1] + side * oy[s + 1], third, level, 1, 1});
      }
    }
    return;
  }
  for (int i = first; i < last; ++i) {
    if (xs[i] == xs[i + 1] && ys[i] == ys[i + 1]) continue;
    Dashes(xs[i], ys[i], xs[i + 1], ys[i + 1], width, dash, level, 1, dashIndex, dashRest);
  }
}

void ZvnuxGDI::DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y,
                          int width, int style, Colour colour, int* dashIndex, int* dashRest) {
  TurnPoint(x1, y1);
  TurnPoint(x2, y2);
  TurnPoint(c1x, c1y);
  TurnPoint(c2x, c2y);
  if (inPath) Put({kCurveRecord, x1, y1, x2, y2, c1x, c1y, c2x, c2y, 0, 0, 0, 0});
  if (width == 0) return;
  const int level = GreyLevel(0, StrokeColour(colour), landscape);
  if (style == 0) {
    Put({kCurveRecord, x1, y1, x2, y2, c1x, c1y, c2x, c2y, width, level, 1, 1});
    return;
  }
  int index = dashIndex != nullptr ? *dashIndex : 0;
  int rest = dashRest != nullptr ? *dashRest : 0;
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = CubicPoints(x1, y1, x2, y2, 3 * (c1x - x1), 3 * (c1y - y1), 3 * (x2 - c2x),
                                3 * (y2 - c2y), xs, ys);
  StyledPolyline(xs, ys, count, width, style, level, index, rest);
  if (dashIndex != nullptr) *dashIndex = index;
  if (dashRest != nullptr) *dashRest = rest;
}

void ZvnuxGDI::DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
                       int style, Colour colour, int* dashIndex, int* dashRest) {
  TurnPoint(cx, cy);
  if (landscape) {
    if (rx == ry) {
      start += 90;
      end += 90;
    } else {
      rotation += 90;
    }
  }
  while (end > start + 360) end -= 360;
  while (start > end + 360) start -= 360;
  while (start < 0 || end < 0) {
    start += 360;
    end += 360;
  }
  if (rx == ry) rotation = 0;
  if (start == end) return;
  if (inPath) {
    Put({kArcRecord, cx, cy, rx, ry, start, end, rotation, 0, 0, 0, 0});
    return;
  }
  if (width == 0) return;
  const int level = GreyLevel(0, StrokeColour(colour), landscape);
  if (style == 0) {
    Put({kArcRecord, cx, cy, rx, ry, start, end, rotation, width, level, 1, 1});
    return;
  }
  int index = dashIndex != nullptr ? *dashIndex : 0;
  int rest = dashRest != nullptr ? *dashRest : 0;
  int* xs = nullptr;
  int* ys = nullptr;
  const int count = ArcPoints(cx, cy, rx, ry, start, end, rotation, 1, xs, ys);
  StyledPolyline(xs, ys, count, width, style, level, index, rest);
  if (dashIndex != nullptr) *dashIndex = index;
  if (dashRest != nullptr) *dashRest = rest;
}

void ZvnuxGDI::BeginPath() {
  if (inPath) Put({kPathAgainRecord});
  Put({kPathRecord, 0, 0});
  inPath = true;
}

void ZvnuxGDI::CloseFigure() {
  if (inPath) Put({kCloseFigureRecord});
}

void ZvnuxGDI::FillPath(int pattern, int mode, Colour colour, Colour) {
  if (!inPath) return;
  inPath = false;
  Put({kPathRecord, GreyLevel(pattern, colour, landscape), mode});
}

void ZvnuxGDI::SetClip(int x1, int y1, int x2, int y2) {
  if (landscape) {
    Put({kClipRecord, paperWidth - y2, x1, paperWidth - y1, x2});
  } else {
    Put({kClipRecord, x1, y1, x2, y2});
  }
}

void ZvnuxGDI::ResetClip() { Put({kClipResetRecord}); }

void ZvnuxGDI::WriteBitmap(const BaseImage& image, int x, int y, int mode) {
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  if (width <= 0 || rows <= 0 || image.GetRows() == nullptr || station == nullptr) return;
  Put({kGroupRecord, 1});
  const int dotX = ToDots(x, station->dpiX);
  const int dotY = ToDots(y, station->dpiY);
  if (mode == 1) {
    Put({kBoxRecord, dotX, dotY, width, rows, 0, 1});
    mode = 0;
  }
  if (width > 8) BitmapRows(image, dotX, dotY, mode);
  Put({kGroupRecord, 0});
}

// Only bytes that differ from the background are sent: one band of whole rows and bytes,
// or, for a large image, each row's own stretch.
void ZvnuxGDI::BitmapRows(const BaseImage& image, int x, int y, int mode) {
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  const int rowBytes = (width + 7) / 8;
  const unsigned char background = mode == 2 ? 0xFF : 0x00;
  const unsigned char lastMask = static_cast<unsigned char>(0xFF << ((8 - width % 8) % 8));
  unsigned char* const* data = image.GetRows();
  const auto differs = [&](int row, int i) {
    const unsigned char mask = i == rowBytes - 1 ? lastMask : 0xFF;
    return ((data[row][i] ^ background) & mask) != 0;
  };
  const auto band = [&](int top, int bottom, int left, int right) {
    if (right == left && rowBytes > 1) {
      if (left > 0) {
        --left;
      } else {
        ++right;
      }
    }
    const int bytes = right - left + 1;
    const int bits = right == rowBytes - 1 ? width - left * 8 : bytes * 8;
    Put({kBitmapRecord, x + left * 8, y + top, bits, bottom - top + 1, mode});
    for (int row = top; row <= bottom; ++row) PutBytes(data[row] + left, bytes);
  };
  if (static_cast<std::int64_t>(rowBytes) * rows > 65535) {
    for (int row = 0; row < rows; ++row) {
      int left = 0;
      while (left < rowBytes && !differs(row, left)) ++left;
      if (left == rowBytes) continue;
      int right = rowBytes - 1;
      while (!differs(row, right)) --right;
      band(row, row, left, right);
    }
    return;
  }
  int top = rows, bottom = -1, left = rowBytes, right = -1;
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < rowBytes; ++i) {
      if (!differs(row, i)) continue;
      top = std::min(top, row);
      bottom = row;
      left = std::min(left, i);
      right = std::max(right, i);
    }
  }
  if (bottom >= 0) band(top, bottom, left, right);
}

void ZvnuxGDI::SetFont(const FontAttr& given, int index) {
  FontAttr attr = given;
  if (IsMonoText() && (attr.Colour() & 0xFFFFFF) != kWhite) {
    attr[FontAttr::kColourLow] = 0;
    attr[FontAttr::kColourHigh] = 0;
  }
  if (landscape) {
    const int angle = (attr.Rotation() + 90) % 360;
    attr[FontAttr::kDirection] = (attr[FontAttr::kDirection] & ~FontAttr::kRotationMask) | angle;
  }
  const int slot = attr.IsHalfWidth() ? 1 : 0;
  if (fontCached[slot] && fontAttr[slot] == attr && fontIndex[slot] == index) return;
  stationFont[slot] = false;
  GetCharCellSize(attr, charWidth[slot], charHeight[slot]);
  fontAttr[slot] = attr;
  fontIndex[slot] = index;
  fontCached[slot] = true;
  const Colour colour = attr.Colour() & 0xFFFFFF;
  if (attr.IsBold() || colour == kWhite || station == nullptr) return;
  const int code = slot == 0
                       ? FindChineseStationFont(GetChineseFontName(index), station->chineseCodes)
                       : FindEnglishStationFont(GetFontName(index), station->englishCodes);
  if (code < 0) return;
  stationFont[slot] = true;
  stationFontCode[slot] = code;
  const std::int32_t style = attr[FontAttr::kStyle];
  const int level = GreyLevel(style & 0xFF, colour, landscape);
  std::int32_t flags = attr[FontAttr::kDirection] & ~FontAttr::kBold;
  if ((flags & FontAttr::kEnlargeLarge) && !(flags & FontAttr::kEnlargeSmall))
    flags |= FontAttr::kBold;
  Put({kFontRecord, (style & ~0xFF) | level, ToDots(attr[FontAttr::kWidth], station->dpiX),
       ToDots(attr[FontAttr::kHeight], station->dpiY), flags, code, 0});
}

void ZvnuxGDI::CharOut(int x, int y, int code) {
  if (code == 32 || code == 0xA140 || station == nullptr) return;
  const int slot = code > 255 ? 0 : 1;
  if (landscape) {
    const int turnedX = paperWidth - y - charWidth[slot];
    y = x;
    x = turnedX;
  }
  const bool stationCode = code >= 32 && !(code >= 127 && code <= 0xA13F) &&
                           !(code >= 0xC840 && code <= 0xC8FE) && code <= 0xFA3F;
  if (stationFont[slot] && stationCode) {
    Put({kCharRecord, x, y, code});
    return;
  }
  CharBitmap(x, y, code, slot);
}

// Characters the station has no font for are drawn at its resolution and sent as bitmaps.
void ZvnuxGDI::CharBitmap(int x, int y, int code, int slot) {
  FontAttr attr = fontAttr[slot];
  if (slot == 1) {
    // A half-width character takes its own advance; a turned cell that grew moves back.
    const std::uint8_t* widths = GetFontWidthTable(fontIndex[slot]);
    if (widths != nullptr && code >= 0 && code < 128) {
      attr[FontAttr::kWidth] = attr[FontAttr::kWidth] * widths[code] / 128 + 1;
      int cellWidth = 0;
      int cellHeight = 0;
      GetCharCellSize(attr, cellWidth, cellHeight);
      const int growX = cellWidth - charWidth[slot];
      const int growY = cellHeight - charHeight[slot];
      const int angle = attr.Rotation();
      if (angle > 90 && angle <= 270) x -= growX;
      if (angle > 180) y -= growY;
    }
  }
  const Colour colour = attr.Colour() & 0xFFFFFF;
  BaseImage image;
  if (colour == 0) {
    if (!RenderChar(x, y, code, slot, attr, image)) return;
    Invert(image);
    WriteBitmap(image, x, y, 0);
    return;
  }
  FontAttr black = attr;
  black[FontAttr::kColourLow] = 0;
  black[FontAttr::kColourHigh] = 0;
  if (!RenderChar(x, y, code, slot, black, image)) return;
  WriteBitmap(image, x, y, 2);
  if (colour == kWhite) return;
  // The coloured rendering goes through the same one-bit raster, where a colour lighter
  // than middle grey leaves no mark.
  if (!RenderChar(x, y, code, slot, attr, image)) return;
  Invert(image);
  WriteBitmap(image, x, y, 0);
}

bool ZvnuxGDI::RenderChar(int x, int y, int code, int slot, const FontAttr& attr,
                          BaseImage& image) {
  int cellWidth = 0;
  int cellHeight = 0;
  GetCharCellSize(attr, cellWidth, cellHeight);
  ImageGDI render;
  render.SetFontData(GetFontData());
  if (!render.Setup(0, nullptr, station->dpiX, station->dpiY, 0, x, y, std::max(cellWidth, 1),
                    std::max(cellHeight, 1))) {
    jobFailed = true;
    return false;
  }
  render.SetFont(attr, fontIndex[slot]);
  render.DrawChar(x, y, code);
  if (!render.Finish(&image)) {
    jobFailed = true;
    return false;
  }
  return true;
}

void ZvnuxGDI::DrawImage(int x, int y, int width, int height, int, int rotation,
                         ImageData* element) {
  if (element == nullptr || station == nullptr) return;
  if (landscape) {
    const int turnedX = paperWidth - y - height;
    y = x;
    x = turnedX;
    std::swap(width, height);
    rotation += 90;
  }
  const int dotsWide = ToDots(width, station->dpiX);
  const int dotsHigh = ToDots(height, station->dpiY);
  if (dotsWide < 1 || dotsWide > 32766 || dotsHigh < 1 || dotsHigh > 32766) return;
  element->SetDeviceImage(nullptr);
  if (!element->Load()) return;
  int pixelWidth = 0;
  int pixelRows = 0;
  BaseImage copy;
  bool done = copy.CopyFrom(*element) && copy.Rotate(rotation % 360);
  if (done) {
    copy.GetSize(pixelWidth, pixelRows);
    done = copy.Scale(dotsWide, dotsHigh, 0, 0, pixelWidth - 1, pixelRows - 1) &&
           copy.Convert(IMAGE_1BIT, CONVERT_DITHER, 2, nullptr);
  }
  if (!done) {
    jobFailed = true;
    PostError(1);
    return;
  }
  Invert(copy);
  WriteBitmap(copy, x, y, 1);
}

void ZvnuxGDI::DrawOleObject(int x1, int y1, int x2, int y2, Site* site) {
  if (x1 == x2 || y1 == y2 || station == nullptr) return;
  ImageGDI render;
  BaseImage picture;
  // A picture to be turned is drawn with the resolutions exchanged, so that it has the
  // station's after the turn.
  const int dpiX = landscape ? station->dpiY : station->dpiX;
  const int dpiY = landscape ? station->dpiX : station->dpiY;
  const bool made = render.Setup(0, nullptr, dpiX, dpiY, 0, x1, y1, x2 - x1, y2 - y1);
  if (made) render.DrawOleObject(x1, y1, x2, y2, site);
  if (!made || !render.Finish(&picture) || (landscape && !picture.Rotate(90))) {
    jobFailed = true;
    return;
  }
  Invert(picture);
  if (landscape) {
    WriteBitmap(picture, paperWidth - y2, x1, 0);
  } else {
    WriteBitmap(picture, x1, y1, 0);
  }
}
