// Records and descriptions shared by the figure and layer tests: hand-written chain records
// and a text form of a figure's chains that a failing test prints.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "base/Memory.h"
#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "testsupport/render/ImageTestUtil.h"

inline std::string PointBytes(int x, int y) { return Le16(x) + Le16(y); }

// Width 2, style 0, colour 0x0000FF.
inline const std::string kFigureLineData = Le16(2) + Bytes({0}) + Le32(0xFF);
constexpr std::int32_t kFigureLineDataSum = 2 + 0xFF;

/// A line piece record and its share of the sum.
inline std::string LineRecord(int x1, int y1, int x2, int y2) {
  return Le16(BaseGraph::kLine) + Le16(2) + PointBytes(x1, y1) + PointBytes(x2, y2) +
         kFigureLineData;
}
constexpr std::int32_t LineSum(int x1, int y1, int x2, int y2) {
  return 2 + x1 + y1 + x2 + y2 + kFigureLineDataSum;
}

// A figure record of one open chain holding the line, without fill, and its share of the sum.
inline std::string LineFigure(int x1, int y1, int x2, int y2) {
  return Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le32(1) + Bytes({0}) + Le32(1) +
         LineRecord(x1, y1, x2, y2) + Le32(0);
}
constexpr std::int32_t LineFigureSum(int x1, int y1, int x2, int y2) {
  return 0xFFFFFF + 1 + 1 + LineSum(x1, y1, x2, y2);
}

inline GraphLine* NewLine(int x1, int y1, int x2, int y2, int width = 0) {
  return new GraphLine(x1, y1, x2, y2, nullptr, width, 0, 0xFF);
}

/// "open (0,0)-(10,0) (10,0)-(10,10) | closed ..." with each piece's ends.
inline std::string DescribeFigure(GroupGraph& figure) {
  std::ostringstream out;
  for (Object* c = figure.GetChains().First(); c != nullptr; c = figure.GetChains().Next(c)) {
    auto* chain = static_cast<ConnectGraph*>(c);
    if (c != figure.GetChains().First()) out << " | ";
    out << (chain->IsClosed() ? "closed" : "open");
    for (Object* o = chain->GetPieces().First(); o != nullptr; o = chain->GetPieces().Next(o)) {
      auto* piece = static_cast<BaseGraph*>(o);
      int sx = 0, sy = 0, ex = 0, ey = 0;
      piece->GetStart(sx, sy);
      piece->GetEnd(ex, ey);
      out << " (" << sx << ',' << sy << ")-(" << ex << ',' << ey << ')';
    }
  }
  return out.str();
}

/// A chain of lines of width 0 through the points, closed when asked, added to the figure.
inline void AddPolyline(GroupGraph& figure, std::initializer_list<std::pair<int, int>> points,
                        bool close) {
  auto* chain = new ConnectGraph(&figure);
  const std::pair<int, int>* previous = nullptr;
  for (const auto& p : points) {
    if (previous != nullptr)
      static_cast<void>(chain->AppendPiece(
          NewLine(previous->first, previous->second, p.first, p.second), nullptr));
    previous = &p;
  }
  if (close) static_cast<void>(chain->Close(nullptr));
  static_cast<void>(figure.AddChain(chain, nullptr));
}
