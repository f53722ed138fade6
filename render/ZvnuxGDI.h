// The print-station back-end: each printed page becomes a job file in the station's slot
// directory, a header and then drawing records in 0.1 mm (characters in the station's own
// fonts where it has them, lines, boxes, curves, arcs, paths, clipping and one-bit bitmaps),
// turned for landscape paper. The file takes its final name only once complete.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/File.h"
#include "render/FontAttr.h"
#include "render/GDI.h"

class BaseImage;
struct StationRecord;

class ZvnuxGDI : public GDI {
 public:
  static constexpr int kMagic = 4129;
  static constexpr int kVersion = 337;
  /// The document name field, its terminating zero included.
  static constexpr int kNameField = 25;

  ZvnuxGDI();
  /// Closes an open job.
  ~ZvnuxGDI() override;

  /// The document (name or none), the printer of the table (-1 the default), its paper
  /// (-1 none: `builtinPaper` and the size given), orientation (1 landscape; -1 the
  /// default), bin index and copies (kept when 0 or less). False, with its message, when
  /// the printer is no print station.
  bool Setup(const char* documentName, int printer, int paperIndex, int orientation, int binIndex,
             int builtinPaper, int width, int height, int defaultOrientation, int copies);
  /// Closes an open job and opens the next job file with its header.
  bool OpenJob();
  /// Ends the open job and gives the file its final name; true when the job was delivered.
  /// Nothing and true when no job is open.
  bool CloseJob();
  /// The ".ttt" path of the open (or last) job.
  const std::string& GetJobPath() const { return jobPath; }

  /// The station fill level of a fill pattern and colour.
  static int GreyLevel(int pattern, Colour colour, bool landscape);

  void SetFont(const FontAttr& attr, int fontIndex) override;
  void CharOut(int x, int y, int code) override;
  void FillBox(int x, int y, int width, int height, int pattern, int mode, Colour colour,
               Colour colour2) override;
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour colour2) override;
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour, int* dashIndex,
                int* dashRest) override;
  void DrawBezier(int x1, int y1, int x2, int y2, int c1x, int c1y, int c2x, int c2y, int width,
                  int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawArc(int cx, int cy, int rx, int ry, int start, int end, int rotation, int width,
               int style, Colour colour, int* dashIndex, int* dashRest) override;
  void DrawImage(int x, int y, int width, int height, int reserved, int rotation,
                 ImageData* image) override;
  void BeginPath() override;
  void CloseFigure() override;
  void FillPath(int pattern, int mode, Colour colour, Colour colour2) override;
  void SetClip(int x1, int y1, int x2, int y2) override;
  void ResetClip() override;
  void DrawOleObject(int x1, int y1, int x2, int y2, Site* site) override;

  /// Writes a one-bit image (set bits black) at a point in 0.1 mm as a bitmap group: mode 1
  /// puts a white box under it first; only the band that differs from the background (white
  /// for modes 0 and 3, black for mode 2) is sent.
  void WriteBitmap(const BaseImage& image, int x, int y, int mode);

 private:
  void Put(std::initializer_list<int> values);
  void PutBytes(const unsigned char* bytes, int count);
  void TurnPoint(int& x, int& y) const;
  Colour StrokeColour(Colour colour) const;
  void ArrowHead(int x, int y, int dx, int dy, int size, int level);
  void Dashes(int x1, int y1, int x2, int y2, int width, int style, int level, int curve,
              int& dashIndex, int& dashRest);
  void DashRecord(int x1, int y1, int x2, int y2, int length, int from, int to, int width,
                  int level, int curve);
  void Dot(int x1, int y1, int x2, int y2, int length, int centre, int width, int level);
  void StyledPolyline(int* xs, int* ys, int count, int width, int style, int level, int& dashIndex,
                      int& dashRest);
  void BitmapRows(const BaseImage& image, int x, int y, int mode);
  bool RenderChar(int x, int y, int code, int slot, const FontAttr& attr, BaseImage& image);
  void CharBitmap(int x, int y, int code, int slot);
  void CloseFailed();

  File job;
  std::string jobPath;
  std::string documentName = "Unkown Document";
  const StationRecord* station = nullptr;
  int paper = 0;
  int paperWidth = 2000;
  int paperHeight = 2700;
  bool landscape = false;
  int bin = 0;
  int copies = 1;
  bool jobOpen = false;
  bool inPath = false;
  bool jobFailed = false;
  bool stationFont[2] = {false, false};
  int stationFontCode[2] = {0, 0};
  bool fontCached[2] = {false, false};
  FontAttr fontAttr[2];
  int fontIndex[2] = {0, 0};
  int charWidth[2] = {0, 0};
  int charHeight[2] = {0, 0};
};
