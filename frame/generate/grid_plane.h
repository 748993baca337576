#pragma once
// The grid-plane copy and move. A grid plane is the plane through a base
// node normal to one global axis (side 0: the X-Z plane, normal to Y; 1:
// the Y-Z plane, normal to X; 2: the X-Y plane, normal to Z); a node lies
// in it when its coordinate across the plane is less than 1e-8 from the
// base node's. The copy repeats the plane's nodes (with their supports and
// loads), its members, joints and trapezoid sets at one to five parallel
// planes, each copy made from the plane of the one before; the move shifts
// the part of a plane that plane members join to the base node.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/generator_params.h"
#include "frame/document/model_tables.h"

namespace frame {

inline constexpr double kPlaneTolerance = 1e-8;

// The coordinate across the plane of side (Y, X, Z for 0, 1, 2).
double AcrossPlane(const NodeRecord& node, int side);

// The nodes of the plane through node base, ascending.
std::vector<int> PlaneNodes(const ModelTables& model, int base, int side);

// Makes the copies that params asks for (spans Spans[0..CountIndex]) from
// the plane through node BaseNodeIndex + 1. On success params.SpanText
// holds the last span and params.BaseNodeIndex the copy of the base node
// in the last plane. The current pattern's loads are those of the working
// copy. A refusal (a table bound passed, a span of 0, no such base node)
// leaves the model and params as they were.
std::optional<std::string> CopyGridPlane(ModelTables& model, GridCopyParams& params);

// Moves the base node and every node of its plane that a chain of plane
// members joins to it by (DistX, DistY, DistZ). Refused only for a base node
// that does not exist.
std::optional<std::string> MoveGridPlane(ModelTables& model, const GridMoveParams& params);

// The spans of a copy dialog's boxes, the checks of its OK: values are the
// numbers of boxes 0..CountIndex, absolute the position mode "distances
// from the base plane". The spans between successive planes, or the message
// that refuses them.
struct CopySpans {
  std::vector<double> Spans;
  std::string Refusal;
};
CopySpans CheckCopyPositions(const std::vector<double>& values, bool absolute);

}  // namespace frame
