// Playing a graph file's records into a drawing interface, scaled from the natural size of
// the recorded content to the element's display size.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "base/Geometry.h"
#include "render/FontAttr.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/Site.h"
#include "render/ZVFile.h"
#include "render/ZVRecord.h"
#include "render/ZVRecordObjects.h"
#include "render/ZVRecordReader.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
/// A slant of 90 degrees or more has no tangent; the cell leans at most this far.
constexpr int kMaxSlant = 89;

int Trunc(double value) { return static_cast<int>(value); }

BaseGDI::Colour ColourOf(int low, int high) {
  return static_cast<BaseGDI::Colour>(high & 0xFFFF) << 16 |
         static_cast<BaseGDI::Colour>(low & 0xFFFF);
}

/// Sets the slant bits and the lean bit of the style from a signed slant in degrees.
void SetSlant(FontAttr& attr, int slant) {
  std::int32_t style = attr[FontAttr::kStyle] & ~(FontAttr::kSlantMask << FontAttr::kSlantShift) &
                       ~FontAttr::kLeanOtherWay;
  if (slant < 0) style |= FontAttr::kLeanOtherWay;
  style |= std::min(std::abs(slant), kMaxSlant) << FontAttr::kSlantShift;
  attr[FontAttr::kStyle] = style;
}

}  // namespace

void ScaleFontAttr(int naturalWidth, int naturalHeight, int displayWidth, int displayHeight,
                   FontAttr& attr) {
  if (naturalWidth == displayWidth && naturalHeight == displayHeight) return;
  if (naturalWidth == 0 || naturalHeight == 0 || displayWidth == 0 || displayHeight == 0) {
    attr[FontAttr::kWidth] = 0;
    attr[FontAttr::kHeight] = 0;
    return;
  }
  const int w = attr[FontAttr::kWidth];
  const int h = attr[FontAttr::kHeight];
  if (w == 0 || h == 0) return;
  const double sx = static_cast<double>(displayWidth) / naturalWidth;
  const double sy = static_cast<double>(displayHeight) / naturalHeight;
  const int theta = attr.Rotation();
  const double c = CosDeg(theta);
  const double s = SinDeg(theta);
  const bool mirrored = (attr[FontAttr::kDirection] & FontAttr::kMirrorSlant) != 0;
  int phi = std::min(attr.Slant(), kMaxSlant);
  if (attr[FontAttr::kStyle] & FontAttr::kLeanOtherWay) phi = -phi;

  const int newW = Trunc(std::sqrt(sx * sx * c * c + sy * sy * s * s) * w);
  double d = 0;
  int newH = 0;
  if (newW != 0) {
    d = s * c * (sx * sx - sy * sy) * w / newW;
    newH = Trunc(std::sqrt(std::max(0.0, sy * sy * c * c + sx * sx * s * s - d * d)) * h);
  }
  if (newW != 0 && newH != 0) {
    const int rotation = VectorAngle(static_cast<float>(naturalHeight * displayWidth * c),
                                     static_cast<float>(displayHeight * naturalWidth * s));
    attr[FontAttr::kDirection] = (attr[FontAttr::kDirection] & ~FontAttr::kRotationMask) | rotation;
    if (mirrored) phi = -phi;
    const double lean = Trunc((d + newW * std::tan(phi * kPi / 180) / w) * h);
    int slant = VectorAngle(static_cast<float>(newH), static_cast<float>(lean));
    if (slant >= 180) slant -= 360;
    if (mirrored) slant = -slant;
    SetSlant(attr, slant);
  }
  attr[FontAttr::kWidth] = newW;
  attr[FontAttr::kHeight] = newH;
}

int ZVFile::PlayX(int recordX, int dx) const {
  return Trunc((recordX - originX) * (static_cast<double>(width) / naturalWidth) + x + dx);
}

int ZVFile::PlayY(int recordY, int dy) const {
  return Trunc((recordY - originY) * (static_cast<double>(height) / naturalHeight) + y + dy);
}

void ZVFile::Draw(GDI& gdi, int dx, int dy) {
  if (naturalWidth == 0 || naturalHeight == 0 || width == 0 || height == 0) return;
  if (body.GetSize() == 0 || !body.Open("r")) return;
  if (IsOpaque()) {
    gdi.FillRect(x + dx, y + dy, x + width + dx, y + height + dy, 0, 1, BaseGDI::kWhite,
                 BaseGDI::kWhite);
  }
  ZVRecordReader reader(body);
  reader.SetVersion(zvrecord::kVersion);
  reader.SetBodyLayout(true);
  bool pathOpen = false;
  while (reader.Next()) PlayRecord(gdi, reader, dx, dy, pathOpen);
  static_cast<void>(body.Close());
}

// Each record goes to the operation of its kind with its own dash values, so that the dash
// phase never runs on from one record into the next.
void ZVFile::PlayRecord(GDI& gdi, ZVRecordReader& r, int dx, int dy, bool& pathOpen) {
  const double sx = static_cast<double>(width) / naturalWidth;
  const double sy = static_cast<double>(height) / naturalHeight;
  auto X = [&](int i) { return PlayX(r.Arg(i), dx); };
  auto Y = [&](int i) { return PlayY(r.Arg(i), dy); };
  auto colour = [&](int i) { return ColourOf(r.Arg(i), r.Arg(i + 1)); };
  int dashIndex = 0;
  int dashRest = 0;
  switch (r.Opcode()) {
    case zvrecord::kChar:
      gdi.DrawChar(X(0), Y(1), r.Arg(2) & 0xFFFF);
      break;
    case zvrecord::kFont: {
      FontAttr attr;
      for (int i = 0; i < FontAttr::kCount; ++i) attr[i] = r.Arg(i);
      ScaleFontAttr(naturalWidth, naturalHeight, width, height, attr);
      // The drawing interface picks the face by its index argument: the mapped one.
      gdi.SetFont(attr, attr[FontAttr::kFontIndex]);
      break;
    }
    case zvrecord::kLine:
      dashIndex = r.Arg(8);
      dashRest = r.Arg(9);
      gdi.DrawLine(X(0), Y(1), X(2), Y(3), r.Arg(4), r.Arg(5), colour(6), &dashIndex, &dashRest);
      break;
    case zvrecord::kArc: {
      int rx = r.Arg(2), ry = r.Arg(3), start = r.Arg(4), end = r.Arg(5), rotation = r.Arg(6);
      // At the natural size the arc stays exactly as recorded.
      if (width != naturalWidth || height != naturalHeight) {
        ScaleEllipseArc(naturalWidth, naturalHeight, width, height, rx, ry, rotation, start, end);
      }
      dashIndex = r.Arg(11);
      dashRest = r.Arg(12);
      gdi.DrawArc(X(0), Y(1), rx, ry, start, end, rotation, r.Arg(7), r.Arg(8), colour(9),
                  &dashIndex, &dashRest);
      break;
    }
    case zvrecord::kFillBox:
      gdi.FillBox(X(0), Y(1), Trunc(r.Arg(2) * sx), Trunc(r.Arg(3) * sy), r.Arg(4), r.Arg(5),
                  colour(6), colour(8));
      break;
    case zvrecord::kBezier:
      dashIndex = r.Arg(12);
      dashRest = r.Arg(13);
      gdi.DrawBezier(X(0), Y(1), X(2), Y(3), X(4), Y(5), X(6), Y(7), r.Arg(8), r.Arg(9), colour(10),
                     &dashIndex, &dashRest);
      break;
    case zvrecord::kCloseFigure:
      gdi.CloseFigure();
      break;
    case zvrecord::kImage:
      PlayImage(gdi, r, X(0), Y(1), Trunc(r.Arg(2) * sx), Trunc(r.Arg(3) * sy));
      break;
    case zvrecord::kPath:
      if (pathOpen) {
        gdi.FillPath(r.Arg(0), r.Arg(1), colour(2), colour(4));
      } else {
        gdi.BeginPath();
      }
      pathOpen = !pathOpen;
      break;
    case zvrecord::kFillRect:
    case zvrecord::kClip:
    case zvrecord::kObject:
      PlayRect(gdi, r, X(0), Y(1), X(2), Y(3));
      break;
    case zvrecord::kResetClip:
      gdi.ResetClip();
      break;
    default:  // data blocks and opcodes without arguments
      break;
  }
}

void ZVFile::PlayRect(GDI& gdi, ZVRecordReader& r, int x1, int y1, int x2, int y2) {
  OrderCorners(x1, y1, x2, y2);
  switch (r.Opcode()) {
    case zvrecord::kFillRect:
      gdi.FillRect(x1, y1, x2, y2, r.Arg(4), r.Arg(5), ColourOf(r.Arg(6), r.Arg(7)),
                   ColourOf(r.Arg(8), r.Arg(9)));
      break;
    case zvrecord::kClip:
      gdi.SetClip(x1, y1, x2, y2);
      break;
    default: {
      // The object's storage, loaded from the record's bytes into a site of its own.
      std::unique_ptr<Site> site = MakeRecordSite(r);
      if (site != nullptr) gdi.DrawOleObject(x1, y1, x2, y2, site.get());
      break;
    }
  }
}

// A raster of the recorded type, size and palette in a temporary element; nothing is drawn
// when it cannot be made.
void ZVFile::PlayImage(GDI& gdi, ZVRecordReader& r, int left, int top, int boxWidth,
                       int boxHeight) {
  std::unique_ptr<ImageData> image = MakeRecordImage(r);
  if (image != nullptr)
    gdi.DrawImage(left, top, boxWidth, boxHeight, r.Arg(4), r.Arg(8), image.get());
}
