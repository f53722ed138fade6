// The page recorder: a drawing back-end that draws nothing and writes each drawing call as
// one record of a page-record file, keeping the box of everything recorded for the header.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "render/GDI.h"

class BaseFileIO;

class ZVGDI : public GDI {
 public:
  /// No device, origin 0, scale 1: coordinates are recorded untranslated.
  ZVGDI();
  /// Closes any recording.
  ~ZVGDI() override;

  /// Records into a new file at the path, owned and deleted at Close. False with error 1
  /// when the file object cannot be made, false when it cannot be opened.
  bool Create(const char* path);
  /// Closes any previous recording, opens the stream for writing and writes the header
  /// (box 0) and both font tables of this machine. False when the stream cannot be opened.
  bool Open(BaseFileIO* stream);
  /// Writes the end record, rewrites the header with the box when anything was recorded,
  /// and closes the stream: its result. False when nothing is open.
  bool Close();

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

  /// Writes the opcode and the first `count` values of the argument buffer.
  void PutRecord(int opcode, int count);
  /// Widens the recorded box by the rectangle, cut to the clip rectangle when one is set.
  void GrowBounds(int x1, int y1, int x2, int y2);

 private:
  static constexpr int kArgCount = 14;
  static constexpr int kNoMin = 0x7FFF;

  void WriteHeader(int x, int y, int width, int height);
  /// Puts the values into the argument buffer from slot 0.
  void SetArgs(std::initializer_list<std::int32_t> values);
  Colour RecordedLineColour(Colour colour) const;
  /// Path mode records lines without width or style; outside it a hairline is not recorded.
  bool LineWidthRecorded(int& width, int& style) const;

  bool pathFlag = false;
  int zvCellWidth[2] = {0, 0};
  int zvCellHeight[2] = {0, 0};
  BaseFileIO* stream = nullptr;
  std::int32_t args[kArgCount] = {};
  int minX = kNoMin;
  int minY = kNoMin;
  int maxX = -kNoMin;
  int maxY = -kNoMin;
  bool ownStream = false;
  bool clipFlag = false;
  int clipX1 = 0;
  int clipY1 = 0;
  int clipX2 = 0;
  int clipY2 = 0;
};
