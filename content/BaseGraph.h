// The abstract figure piece: one line or curve segment with its own line attributes, a type
// code, its length along the path and the chain it belongs to; its record holds the type
// code, the type's points and the line attributes.
#pragma once

#include <cstdint>

#include "content/BaseLineData.h"

class BaseFileIO;
class ConnectGraph;
class GDI;

class BaseGraph : public BaseLineData {
 public:
  /// The type codes of the eight piece types.
  enum Type : std::uint8_t {
    kLine = 0,
    kZavonCurve = 1,
    kBezierCurve = 2,
    kCircleCurve = 3,
    kEllipseCurve = 4,
    kP3CircleCurve = 5,
    kCircle = 6,
    kEllipse = 7,
  };
  static constexpr int kTypeCount = 8;
  /// The distance reported when nothing is near.
  static constexpr int kFarAway = 0x7fff;

  ~BaseGraph() override = default;

  /// Draws the piece moved by (dx, dy) with the given attributes; the dash phase runs on
  /// through dashIndex and dashRest.
  virtual void Draw(GDI& gdi, int dx, int dy, int width, int style, std::int32_t colour,
                    int* dashIndex, int* dashRest) const = 0;
  /// Thin feedback lines in device units, with marks at the handles that are no end points.
  virtual void DrawOutline(GDI& gdi, int dx, int dy) const = 0;
  virtual int GetPointCount() const = 0;
  virtual void GetPoint(int index, int& x, int& y) const = 0;
  /// Sets a stored point and recomputes the derived values and the length.
  virtual void SetPoint(int index, int x, int y) = 0;
  virtual void GetStart(int& x, int& y) const = 0;
  virtual void GetEnd(int& x, int& y) const = 0;
  virtual void SetStart(int x, int y) = 0;
  virtual void SetEnd(int x, int y) = 0;
  /// Whether the ends are points of their own that a chain may join.
  virtual bool HasFreeEnds() const = 0;
  /// The point `distance` along the path and a direction along it there (not normalised);
  /// either direction output may be null.
  virtual void PointAt(int distance, int& x, int& y, float* dirX, float* dirY) const = 0;
  /// Moves the piece; the length stays.
  virtual void Move(int dx, int dy) = 0;
  /// The smallest distance from the point to the piece's path; kFarAway without a path.
  virtual int Distance(int x, int y) const = 0;
  /// The distance to the nearest handle, its index, and whether the handle is a point of the
  /// piece (set) or an angle or radius (clear).
  virtual void NearestEnd(int x, int y, int& distance, int& handle, bool& isPoint) const = 0;
  virtual void GetBounds(int& left, int& top, int& right, int& bottom) const = 0;

  int GetType() const { return type; }
  void SetType(int value) { type = static_cast<std::uint8_t>(value); }
  int GetLength() const { return length; }
  void SetLength(int value) { length = static_cast<std::int16_t>(value); }
  ConnectGraph* GetOwner() const { return owner; }
  void SetOwner(ConnectGraph* value) { owner = value; }

  /// Draw with the piece's own width, style and colour.
  void DrawWithAttributes(GDI& gdi, int dx, int dy, int* dashIndex, int* dashRest) const;
  /// Whether the bounds lie inside the rectangle, edges included.
  bool IsInside(int left, int top, int right, int bottom) const;
  /// Takes the points of a piece of the same type and its attributes.
  void CopyShape(const BaseGraph& other);

  /// Type code int16 (not summed), point count int16, the points, the line attributes.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum) const;
  /// Reads what follows the type code into this piece of that type: a count other than the
  /// type's own is refused with error 17 and nothing more is read.
  [[nodiscard]] bool Read(BaseFileIO& file, std::int32_t& sum);

 protected:
  BaseGraph(int type, ConnectGraph* owner, int width, int style, std::int32_t colour);

 private:
  std::uint8_t type;
  std::int16_t length = 0;
  ConnectGraph* owner;
};
