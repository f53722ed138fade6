// Pieces of every type for the piece tests: an empty one of a type code, as the chain reader
// makes before it reads a record.
#pragma once

#include <memory>

#include "content/BaseGraph.h"
#include "content/GraphBezierCurve.h"
#include "content/GraphCircle.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphEllipse.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/GraphP3CircleCurve.h"
#include "content/GraphZavonCurve.h"

inline std::unique_ptr<BaseGraph> EmptyPiece(int type) {
  switch (type) {
    case BaseGraph::kLine:
      return std::make_unique<GraphLine>(0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kZavonCurve:
      return std::make_unique<GraphZavonCurve>(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kBezierCurve:
      return std::make_unique<GraphBezierCurve>(0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kCircleCurve:
      return std::make_unique<GraphCircleCurve>(0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kEllipseCurve:
      return std::make_unique<GraphEllipseCurve>(0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kP3CircleCurve:
      return std::make_unique<GraphP3CircleCurve>(0, 0, 0, 0, 0, 0, nullptr, 0, 0, 0);
    case BaseGraph::kCircle:
      return std::make_unique<GraphCircle>(0, 0, 0, nullptr, 0, 0, 0);
    default:
      return std::make_unique<GraphEllipse>(0, 0, 0, 0, 0, nullptr, 0, 0, 0);
  }
}
