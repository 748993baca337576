/*
 * Merges a finished LatticeGrid into the model and writes its three flat-bar materials.
 * BuildLattice works on a copy: it classifies every lattice point against the existing nodes and
 * members, drops bars that double a member, appends the rest, spreads mass and load over the cell
 * centres, then cuts members at the nodes on them and removes repeats. Only the last step moves
 * the copy back, so a refusal at any point leaves the model as it was. NextLatticeSerial and
 * LatticeSuffix handle the numbered suffix in material names.
 */
#include "frame/generate/lattice_builder.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/geometry/space_geometry.h"
#include "frame/document/member_compaction.h"
#include "frame/document/node_removal.h"
#include "frame/document/unit_factors.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/topology.h"

namespace frame {

namespace {

constexpr char kMarker[] = "(格子";
constexpr char kTooManyMembers[] = "最大要素数を越えますので格子壁は作成できません";

// A member with an end outside the node table counts as not touched, which also keeps the lookups
// below in range.
bool OnMember(const ModelTables& m, int h, const Point3& p, double tol) {
  const ElemRecord& e = m.Elems.Rec[h];
  if (e.StartNode < 1 || e.StartNode > m.Nodes.Count || e.EndNode < 1 || e.EndNode > m.Nodes.Count) return false;
  const NodeRecord& a = m.Nodes.Rec[e.StartNode];
  const NodeRecord& b = m.Nodes.Rec[e.EndNode];
  return geometry::PointOnLineTest(a.X, a.Y, a.Z, b.X, b.Y, b.Z, p[0], p[1], p[2], tol) == 1;
}

bool Joins(const ElemRecord& e, int a, int b) {
  return (e.StartNode == a && e.EndNode == b) || (e.StartNode == b && e.EndNode == a);
}

bool Ends(const ElemRecord& e, int n) { return e.StartNode == n || e.EndNode == n; }

}  // namespace

int NextLatticeSerial(const MatTable& materials) {
  int largest = 0;
  // Scans every row of the table, in use or not. A name holding "(格子07H)" yields 7, so the next
  // serial is 8.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const std::string& name = materials.Rec[m].Name;
    const std::size_t at = name.find(kMarker);
    if (at == std::string::npos) continue;
    const std::size_t digits = at + std::string(kMarker).size();
    // Two digits and at least one more character must follow the marker, otherwise the name is
    // passed over.
    if (name.size() < digits + 3) continue;
    largest = std::max(largest, WholeNumber(name.substr(digits, 2)));
  }
  return largest + 1;
}

std::string LatticeSuffix(int serial, int kind) {
  // The leading zero pads short serials: 7 gives "07", and 12 gives "012", cut to "12". kind
  // indexes letter unchecked and must be 0, 1 or 2.
  const std::string digits = "0" + std::to_string(serial);
  const char* letter[] = {"H)", "W)", "E)"};
  return kMarker + digits.substr(digits.size() - 2) + letter[kind];
}

void WriteFlatBarMaterial(MaterialRecord& row, const std::string& name, double b, double t, const LatticeGrade& grade,
                          const std::string& sizeText) {
  // The torsion formulas need the short side s over the long side l, whichever of b and t that is.
  // Both must be above 0, because s / l divides by l.
  const double s = std::min(b, t);
  const double l = b == t ? b : std::max(b, t);
  row.Name = name;
  row.SectionName = "平鋼";
  row.Size = sizeText;
  row.A = row.Ay = row.Az = b * t;
  // For b 100 and t 6 the area is 600, IyB is 100 * 216 / 12 = 1800 and IzB is 6 * 1000000 / 12 =
  // 500000.
  row.IyB = b * t * t * t / 12;
  row.IzB = t * b * b * b / 12;
  row.IxB = l * s * s * s * (1.0 / 3 - 0.21 * (s / l) * (1 - std::pow(s, 4) / (12 * std::pow(l, 4))));
  row.ZyB = b * t * t / 6;
  row.ZzB = t * b * b / 6;
  row.ZxB = s * s * l / (3 + 1.8 * s / l);
  // The radius of gyration about the weaker axis, s / sqrt(12); a 6 mm side gives about 1.73.
  row.Ie = std::sqrt(s * s / 12);
  row.Grade = grade.Name;
  row.E = grade.E;
  row.Strength = grade.Strength;
  row.Density = grade.Density;
  row.Poisson = grade.Poisson;
  row.AddedMass = 0;
}

std::optional<std::string> BuildLattice(ModelTables& model, const LatticeGrid& grid, const LatticeBuild& build,
                                        double lengthFactor) {
  const int np = static_cast<int>(grid.Points.size()) - 1;
  const int nm = static_cast<int>(grid.Members.size()) - 1;
  // Counts the whole lattice before merging, so a panel can be refused even if dropped bars would
  // have made it fit. Cuts can add further members, which CutMembersAtNodes accounts for later.
  if (model.Elems.Count + nm >= kMaxElems - 1) return kTooManyMembers;
  if (model.Nodes.Count + np >= kMaxNodes - 1) return "最大節点数を越えますので格子壁は作成できません";
  for (int mat : build.Material) {
    if (mat < 1 || mat > kMaxMaterials) return "材料番号は１～２００の範囲で設定してください．";
  }
  ModelTables work = model;
  const double tol = 0.001 * lengthFactor;
  const int n0 = work.Nodes.Count, m0 = work.Elems.Count;

  // Where each point lands: an existing node (> 0), on an existing member
  // (-member), or nowhere (0).
  std::vector<int> at(static_cast<std::size_t>(np) + 1, 0);
  for (int i = 1; i <= np; ++i) {
    const Point3& p = grid.Points[static_cast<std::size_t>(i)];
    // No break here, so the highest-numbered node within tol wins; the member search below stops
    // at the lowest-numbered hit.
    for (int j = 1; j <= n0; ++j) {
      const NodeRecord& r = work.Nodes.Rec[j];
      if (geometry::Dist3(r.X, r.Y, r.Z, p[0], p[1], p[2]) <= tol) at[static_cast<std::size_t>(i)] = j;
    }
    if (at[static_cast<std::size_t>(i)] != 0) continue;
    for (int h = 1; h <= m0; ++h) {
      if (OnMember(work, h, p, tol)) {
        at[static_cast<std::size_t>(i)] = -h;
        break;
      }
    }
  }
  // Bars that double an existing member are dropped.
  std::vector<int> kept;
  for (int k = 1; k <= nm; ++k) {
    const LatticeMember& bar = grid.Members[static_cast<std::size_t>(k)];
    const int a = at[static_cast<std::size_t>(bar.Start)], b = at[static_cast<std::size_t>(bar.End)];
    bool doubles = false;
    for (int h = 1; h <= m0 && !doubles; ++h) {
      const ElemRecord& e = work.Elems.Rec[h];
      // A bar doubles member h if it joins the same two nodes, runs from an end of h to a point on
      // h, or has both ends on h.
      doubles = (a > 0 && b > 0 && Joins(e, a, b)) || (a > 0 && b == -h && Ends(e, a)) ||
                (b > 0 && a == -h && Ends(e, b)) || (a < 0 && b < 0 && a == b);
    }
    // Ends on two different members: an existing node on the bar marks it as a double, as where an
    // edge is made of two members meeting at that node.
    if (!doubles && a < 0 && b < 0) {
      const Point3& pa = grid.Points[static_cast<std::size_t>(bar.Start)];
      const Point3& pb = grid.Points[static_cast<std::size_t>(bar.End)];
      for (int j = 1; j <= n0 && !doubles; ++j) {
        const NodeRecord& r = work.Nodes.Rec[j];
        doubles = geometry::PointOnLineTest(pa[0], pa[1], pa[2], pb[0], pb[1], pb[2], r.X, r.Y, r.Z, tol) == 1;
      }
    }
    if (!doubles) kept.push_back(k);
  }
  // New nodes, free and unloaded; the cell centres take the shares.
  std::vector<int> node(static_cast<std::size_t>(np) + 1, 0);
  // Points on a member also become new nodes here; the cut further down makes that member meet
  // them.
  for (int i = 1; i <= np; ++i) {
    if (at[static_cast<std::size_t>(i)] > 0) {
      node[static_cast<std::size_t>(i)] = at[static_cast<std::size_t>(i)];
      continue;
    }
    const int n = ++work.Nodes.Count;
    ClearNodeSlot(work, n);
    const Point3& p = grid.Points[static_cast<std::size_t>(i)];
    work.Nodes.Rec[n].X = p[0];
    work.Nodes.Rec[n].Y = p[1];
    work.Nodes.Rec[n].Z = p[2];
    node[static_cast<std::size_t>(i)] = n;
  }
  const int cells = std::max(grid.Cells, 1);
  // The mass box is in kg; a model that holds weights takes the weight.
  const double massShare = build.TotalMassKg / cells * (work.MassInNewton ? kGravity : 1);
  const int current = work.Patterns.Current;
  for (int i = 1; i <= grid.Cells; ++i) {
    const int n = node[static_cast<std::size_t>(i)];
    // Shares are added, not assigned, because a centre can be an existing node that already has
    // mass and load.
    work.Nodes.Rec[n].Mass += massShare;
    std::array<double, 3>& load = work.PLoadWork.Loads.PointLoad[n];
    for (std::size_t c = 0; c < 3; ++c) load[c] += build.TotalLoad[c] / cells;
    // The stored copy of the current pattern must match the working loads at this node; the other
    // patterns get nothing.
    if (current >= 1 && current <= kMaxLoadPatterns) work.Patterns.Rec[current].Loads.PointLoad[n] = load;
  }
  for (int k : kept) {
    const LatticeMember& bar = grid.Members[static_cast<std::size_t>(k)];
    const int e = ++work.Elems.Count;
    ClearMemberSlot(work, e);
    ElemRecord& r = work.Elems.Rec[e];
    r.StartNode = static_cast<std::int16_t>(node[static_cast<std::size_t>(bar.Start)]);
    r.EndNode = static_cast<std::int16_t>(node[static_cast<std::size_t>(bar.End)]);
    r.Material = static_cast<std::int16_t>(bar.Material);
    r.Angle = bar.Angle;
  }
  const std::array<std::string, 3> sizes{FlatBarText(build.WidthMm[0], build.ThicknessMm),
                                         FlatBarText(build.WidthMm[1], build.ThicknessMm),
                                         FlatBarText(build.ThicknessMm, build.ThicknessMm)};
  for (std::size_t k = 0; k < 3; ++k) {
    // The bars carry the material numbers given to MakeLatticeGrid, so build.Material must hold
    // the same ones. The edge size text uses the thickness twice, so WidthMm[2] must equal
    // ThicknessMm for the properties to agree with it.
    WriteFlatBarMaterial(work.Materials.Rec[build.Material[k]], build.Name[k], build.WidthMm[k], build.ThicknessMm,
                         build.Grade, sizes[k].substr(std::string("平鋼").size()));
  }
  // The lattice joins the frame: every member is cut at the nodes on it,
  // and a new member that joins the same nodes as an old one goes.
  std::vector<int> origin;
  // origin gives each member's number before the cut; a value up to m0 marks a piece of an
  // existing member.
  if (!CutMembersAtNodes(work, tol, &origin)) return kTooManyMembers;
  std::set<std::pair<int, int>> old;
  const auto pair = [&work](int e) {
    const int a = work.Elems.Rec[e].StartNode, b = work.Elems.Rec[e].EndNode;
    return std::make_pair(std::min(a, b), std::max(a, b));
  };
  // The pairs are gathered after the cut, when old members are already in pieces, and hold the
  // smaller node first so that direction does not matter.
  for (int e = 1; e <= work.Elems.Count; ++e) {
    if (origin[static_cast<std::size_t>(e)] <= m0) old.insert(pair(e));
  }
  std::vector<bool> keep(static_cast<std::size_t>(work.Elems.Count) + 1, true);
  for (int e = 1; e <= work.Elems.Count; ++e) {
    // Old members always stay, even if they repeat each other; only new ones can go.
    keep[static_cast<std::size_t>(e)] = origin[static_cast<std::size_t>(e)] <= m0 || !old.count(pair(e));
  }
  CompactMembers(work, [&keep](int e) { return keep[static_cast<std::size_t>(e)]; });
  model = std::move(work);
  return std::nullopt;
}

}  // namespace frame
