/*
 * Sums mass and first moments over the nodes, then over the members as point masses at their
 * midpoints, and divides the moments by the total. The command runs that sum and touches the
 * stored result only when the total is positive.
 */
#include "frame/analysis/centre_of_gravity.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "frame/analysis/analysis_loads.h"  // NodeMassKg, MemberMassGrams

namespace frame {
namespace {

const NodeRecord& NodeOf(const ModelTables& model, int node, int member) {
  if (node < 1 || node > model.Nodes.Count) {
    throw std::out_of_range("member " + std::to_string(member) + ": node " + std::to_string(node) + " outside 1.." +
                            std::to_string(model.Nodes.Count));
  }
  return model.Nodes.Rec[node];
}

// Adds mass m at (x, y, z). The moments are taken about the first point
// that carries mass, so a single mass gives its own position exactly.
struct MassSum {
  double total = 0;
  double mx = 0, my = 0, mz = 0;
  bool hasOrigin = false;
  double ox = 0, oy = 0, oz = 0;
  void Add(double m, double x, double y, double z) {
    // A zero mass must return before the origin is set, or the moments would be taken about a
    // point that carries no mass.
    if (m == 0) return;
    if (!hasOrigin) {
      hasOrigin = true;
      ox = x;
      oy = y;
      oz = z;
    }
    total += m;
    mx += m * (x - ox);
    my += m * (y - oy);
    mz += m * (z - oz);
  }
};

}  // namespace

CentreOfGravity CalcCentreOfGravity(const ModelTables& model) {
  MassSum sum;
  for (int i = 1; i <= model.Nodes.Count; ++i) {
    const NodeRecord& n = model.Nodes.Rec[i];
    sum.Add(NodeMassKg(model, i), n.X, n.Y, n.Z);
  }
  for (int s = 1; s <= model.Elems.Count; ++s) {
    const double mu = MemberMassGrams(model, s);
    // A massless member is skipped before its nodes are looked up, so a bad node number throws
    // only where there is mass to place.
    if (mu == 0) continue;
    const ElemRecord& el = model.Elems.Rec[s];
    const NodeRecord& a = NodeOf(model, el.StartNode, s);
    const NodeRecord& b = NodeOf(model, el.EndNode, s);
    sum.Add(mu / 1000, (a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
  }
  CentreOfGravity c;
  c.TotalMass = sum.total;
  if (sum.total > 0) {
    // The origin is added back here: 2 kg at x = 1000 and 1 kg at x = 4000 give mx = 3000, so X =
    // 1000 + 3000 / 3 = 2000.
    c.X = sum.ox + sum.mx / sum.total;
    c.Y = sum.oy + sum.my / sum.total;
    c.Z = sum.oz + sum.mz / sum.total;
  }
  return c;
}

std::optional<platform::MsgShown> ExecJuusinCalc(const ModelTables& model, JuusinResult& juusin) {
  const CentreOfGravity c = CalcCentreOfGravity(model);
  // Written as a negation so that a NaN total is refused too.
  if (!(c.TotalMass > 0)) {
    return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kJuusinTitle, kJuusinNoMassText);
  }
  juusin.X = c.X;
  juusin.Y = c.Y;
  juusin.Z = c.Z;
  juusin.Valid = 1;
  juusin.Show = 1;
  return std::nullopt;
}

void ToggleJuusinShow(JuusinResult& juusin) { juusin.Show = juusin.Show == 1 ? 0 : 1; }

}  // namespace frame
