#pragma once
// The lattice of a wall or floor panel: four nodes that form a rectangle,
// divided into cells whose centres carry flat bars along both sides of the
// rectangle, with bars along its four edges. Corners come from the node
// coordinates themselves, not from rounded texts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

using Point3 = std::array<double, 3>;

// Corners 1 to 4 of the panel ([0] unused): corner 1 the first in the
// order X, Y, Z; corner 4 the one farthest from it; corners 1 and 2 at one
// height (for a floor, corner 2 at the smaller plan angle from corner 1).
struct LatticeCorners {
  std::array<int, 5> Node{};
  std::array<Point3, 5> P{};
  double H = 0, W = 0;  // corner 1 to 3, corner 1 to 2
  Point3 VH{}, VW{};    // corner 3 - corner 1, corner 2 - corner 1
};

// The ordered corners of four nodes, none when a node is missing or they
// do not form a rectangle (sides equal within 1e-6 model units, none
// shorter).
std::optional<LatticeCorners> OrderCorners(const ModelTables& model, const std::array<int, 4>& nodes);

// Divisions of the automatic modes: the shorter side gets t (3 標準, 5 高),
// the longer t, t + 2 or t + 4 by the ratio of the sides.
struct LatticeDivisions {
  int NH = 0, NW = 0;
};
LatticeDivisions AutoDivisions(double h, double w, int t);

struct LatticeMember {
  int Start = 0, End = 0;
  int Material = 0;
  double Angle = 0;
};

// The lattice points (1-based, [0] unused; the first nW * nH the cell
// centres) and members: the H bars, the W bars, then the four edges.
struct LatticeGrid {
  std::vector<Point3> Points;
  std::vector<LatticeMember> Members;  // [0] unused
  int Cells = 0;
};

// None for division counts below 1 or a lattice beyond 999 points or
// members.
std::optional<LatticeGrid> MakeLatticeGrid(const LatticeCorners& c, int nH, int nW, int matH, int matW, int matE);

// The section text of a flat bar: "平鋼" width (rounded half up to whole
// mm) "xt" thickness.
std::string FlatBarText(double widthMm, double thickness);

}  // namespace frame
