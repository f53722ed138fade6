// Pieces of every type for the piece tests: an empty one of a type code, as the chain reader
// makes before it reads a record.
#pragma once

#include <memory>

#include "content/BaseGraph.h"
#include "content/ConnectGraph.h"
#include "content/GraphBezierCurve.h"
#include "content/GraphCircle.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphEllipse.h"
#include "content/GraphEllipseCurve.h"
#include "content/GraphLine.h"
#include "content/GraphP3CircleCurve.h"
#include "content/GraphZavonCurve.h"

inline std::unique_ptr<BaseGraph> EmptyPiece(int type) {
  return std::unique_ptr<BaseGraph>(ConnectGraph::NewPiece(type));
}
