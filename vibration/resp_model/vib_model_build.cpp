/*
 * Builds the numbered beam model from the structure's tables in one pass of a Builder that is used
 * once. Run checks the members and the size, fixes the node numbering, and then lets each stage
 * fill its part of the model. Loads gather per node in two tables, static and dynamic, in the
 * structure's own units, and become load records only when they are converted to SI. The order
 * matters: the subdivision nodes must exist before trapezoid loads are spread over them, and
 * coordinates are converted last because the earlier stages measure in the typed units.
 */
#include "vibration/resp_model/vib_model_build.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/engineering/unit_texts.h"
#include "common/geometry/space_geometry.h"
#include "vibration/exchange/vib_support_kinds.h"
#include "vibration/members/vib_members.h"

namespace vibration {

namespace {

// The second moments of a truss member, as a share of its area squared.
constexpr double kTrussInertiaShare = 1e-10;

// A member that is cut into segments: an ordinary member of a material.
bool IsCut(const VibStructTables& t, const VibElemRow& e) {
  // The material number is tested first, so a member without material never looks up a truss kind.
  return e.Mat >= 1 && t.Mats[e.Mat].TrussKind == 0 && t.AllTrussFlag == 0;
}

double MemberLength(const VibStructTables& t, const VibElemRow& e) {
  const VibNodeRow& a = t.Nodes[e.Node1];
  const VibNodeRow& b = t.Nodes[e.Node2];
  const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The structure's loads and the stages of the build, in its own units
// until the SI step.
class Builder {
 public:
  Builder(const VibStructTables& t, const VibModelConditions& c) : t_(t), c_(c) {}

  VibModelBuild Run();

 private:
  void PlaceNodes();
  bool HasSupport() const;
  void Supports();
  void Members();
  void Trapezoids();
  void LoadsToSi();
  void SectionRows();
  void JointLinks();
  void ToSi();

  // Adds a share of a whole member's force to one node, in the three force components only; no end
  // moments arise from it. It accumulates, so members meeting at a node sum up.
  void AddForce(int node, const std::array<double, 4>& w, double share, bool dynamic) {
    auto& table = dynamic ? dyn_ : static_;
    for (int k = 1; k <= 3; ++k) table[static_cast<std::size_t>(node)][static_cast<std::size_t>(k)] += w[static_cast<std::size_t>(k)] * share;
  }

  // Both are references to the caller's data and must outlive the builder; BuildVibModel runs it
  // within a single expression.
  const VibStructTables& t_;
  const VibModelConditions& c_;
  VibAnalysisModel m_;
  int n_ = 1;  // segments of a member that is cut
  // Distance of the auxiliary nodes from the joint point. The large start value gives way to a
  // tenth of the shortest member in Run: 3000 gives 300.
  double gap_ = 99999999;
  int validJoints_ = 0;
  // Force units per kilogram weight and length units per millimetre; both lead into the
  // structure's own units, not into SI.
  double kgToForce_ = 1, mmToLength_ = 1;
  // By node, entries 1 to 3 forces and 4 to 6 moments. LoadsToSi converts them in place, so it may
  // run only once.
  std::vector<std::array<double, 7>> static_, dyn_;
};

// Assigns the node loads rather than adding them, so it has to run before Members and Trapezoids,
// whose shares it would otherwise wipe out.
void Builder::PlaceNodes() {
  for (int i = 1; i <= t_.NodeCount; ++i) {
    const VibNodeRow& n = t_.Nodes[i];
    m_.Nodes[static_cast<std::size_t>(i)] = {n.X, n.Y, n.Z};
    const double mass = t_.NodeMass[i];
    auto& s = static_[static_cast<std::size_t>(i)];
    auto& d = dyn_[static_cast<std::size_t>(i)];
    for (int k = 1; k <= 3; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      switch (c_.LoadAct) {
        case LoadActMode::Static:
          s[uk] = mass * c_.Accel.Static[uk] * kgToForce_ + t_.LoadF[i][uk];
          s[uk + 3] = t_.LoadM[i][uk];
          break;
        case LoadActMode::Dynamic:
          d[uk] = mass * c_.Accel.Dynamic[uk] * kgToForce_ + t_.LoadF[i][uk];
          d[uk + 3] = t_.LoadM[i][uk];
          break;
        // With the loads off the typed forces and moments are left out, and only the mass under
        // the dynamic acceleration remains.
        case LoadActMode::Off:
          d[uk] = mass * c_.Accel.Dynamic[uk] * kgToForce_;
          break;
      }
    }
  }
  // The six auxiliary nodes of each joint, around its point.
  int a = m_.NodeCount() - 6 * validJoints_;
  // The count starts just before the auxiliary block: with 100 nodes and 2 joints in use, a is 88
  // and the stars take 89 to 94 and 95 to 100. JointLinks walks the same joints in the same order
  // and skips the same ones; a change here must be made there too.
  for (int j = 1; j <= t_.SetugouCount; ++j) {
    const VibJointRow& joint = t_.Setugou[j];
    if (joint.Cond == kJointOff) continue;
    const double off[6][3] = {{gap_, 0, 0}, {0, gap_, 0}, {0, 0, gap_}, {-gap_, 0, 0}, {0, -gap_, 0}, {0, 0, -gap_}};
    for (const auto& o : off) m_.Nodes[static_cast<std::size_t>(++a)] = {joint.X + o[0], joint.Y + o[1], joint.Z + o[2]};
  }
}

bool Builder::HasSupport() const {
  for (int i = 1; i <= t_.NodeCount; ++i) {
    if (t_.Nodes[i].Support != kSupportFree) return true;
  }
  return false;
}

void Builder::Supports() {
  for (int i = 1; i <= t_.NodeCount; ++i) {
    const std::string kind = FullWidthSupportName(t_.Nodes[i].Support);
    if (kind == kSupportFree) continue;
    // A spring support gets no restraint record, only its three translational constants, negated
    // as the spring table expects.
    if (kind == kSupportSpring) {
      SpringEntry s;
      s.Node = i;
      for (int k = 1; k <= 3; ++k) s.K[static_cast<std::size_t>(k)] = -t_.SprK[i][static_cast<std::size_t>(k)];
      m_.Springs.push_back(s);
      continue;
    }
    RestraintEntry r;
    r.Node = i;
    if (kind == kSupportForced) {
      for (int k = 1; k <= 6; ++k) {
        const std::string& text = t_.KyouseiText[i][static_cast<std::size_t>(k)];
        // Empty and zero differ: an empty text leaves the component free, while "0" holds it at
        // zero displacement.
        if (text.empty()) continue;
        r.Flag[static_cast<std::size_t>(k)] = 1;
        // The factors take the typed value to the structure's length unit and to radians; ToSi
        // later scales only the first three to metres.
        r.Value[static_cast<std::size_t>(k)] = basic::Val(text) / (k <= 3 ? t_.DispFactor : t_.RotFactor);
      }
    } else {
      r.Flag = SupportFlags(kind);
    }
    m_.Restraints.push_back(r);
    // A column base yields two records for the same node: the restraint just stored and a spring
    // entry for the rotations, components 4 to 6.
    if (kind == kSupportColumnBase) {
      SpringEntry s;
      s.Node = i;
      for (int k = 1; k <= 3; ++k) s.K[static_cast<std::size_t>(k + 3)] = -t_.RotSprK[i][static_cast<std::size_t>(k)];
      m_.Springs.push_back(s);
    }
  }
}

// Gathers each member's whole load in ws (static) and wd (dynamic), then creates its elements and
// hands the load out to their nodes.
void Builder::Members() {
  int next = t_.NodeCount;  // the last node numbered so far
  for (int mi = 1; mi <= t_.ElemCount; ++mi) {
    const VibElemRow& e = t_.Elems[mi];
    const VibNodeRow& a = t_.Nodes[e.Node1];
    const VibNodeRow& b = t_.Nodes[e.Node2];
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double angle = t_.AngleReverseFlag == 1 ? -e.Angle : e.Angle;
    std::array<double, 4> ws{}, wd{};
    if (c_.LoadAct != LoadActMode::Off) {
      std::array<double, 4>& w = c_.LoadAct == LoadActMode::Static ? ws : wd;
      const auto& load = t_.LoadD[mi];
      // On this basis a load counts over the length projected square to its direction. A member
      // with dx 3, dy 0, dz 4 under a Z load of 2 gets 2·3 = 6; on the true length it gets 2·5 =
      // 10.
      if (t_.InclinedLengthBasis == 0) {
        w[1] += load[1] * std::sqrt(dy * dy + dz * dz);
        w[2] += load[2] * std::sqrt(dx * dx + dz * dz);
        w[3] += load[3] * std::sqrt(dx * dx + dy * dy);
      } else {
        for (int k = 1; k <= 3; ++k) w[static_cast<std::size_t>(k)] += load[static_cast<std::size_t>(k)] * L;
      }
    }
    if (e.Mat != 0) {
      const VibMaterialRow& mat = t_.Mats[e.Mat];
      // Millimetres times mm² over 1000 is cm³, so a density in g/cm³ gives grams: 1000 mm of 1000
      // mm² at 7.85 weighs 7850 g. The division by 1000 below makes it kilograms.
      double grams = L / mmToLength_ * mat.A * mat.Density / 1000;
      // A material whose name contains this text counts with half its weight.
      if (mat.Name.find("(格子") != std::string::npos) grams /= 2;
      for (int k = 1; k <= 3; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        // Self-weight is added in every load mode, the one without typed loads included, and to
        // both tables.
        ws[uk] += grams * c_.Accel.Static[uk] / 1000 * kgToForce_;
        wd[uk] += grams * c_.Accel.Dynamic[uk] / 1000 * kgToForce_;
      }
    }
    // An uncut member stays one element with half its load at each end, and uses up no subdivision
    // number.
    if (!IsCut(t_, e)) {
      m_.Elems.push_back({e.Node1, e.Node2, e.Mat, angle, mi});
      for (int node : {static_cast<int>(e.Node1), static_cast<int>(e.Node2)}) {
        AddForce(node, ws, 0.5, false);
        AddForce(node, wd, 0.5, true);
      }
      continue;
    }
    int previous = e.Node1;
    for (int k = 1; k <= n_; ++k) {
      int to = e.Node2;
      // The last segment ends at the member's own end node, so n segments create n - 1 nodes.
      if (k < n_) {
        to = ++next;
        m_.Nodes[static_cast<std::size_t>(to)] = {a.X + dx * k / n_, a.Y + dy * k / n_, a.Z + dz * k / n_};
      }
      m_.Elems.push_back({previous, to, e.Mat, angle, mi});
      previous = to;
    }
    // An end node carries half a segment and an inner node a whole one. For 4 segments that is 1/8
    // + 3·1/4 + 1/8 = 1, the full load.
    AddForce(e.Node1, ws, 1.0 / (2 * n_), false);
    AddForce(e.Node1, wd, 1.0 / (2 * n_), true);
    for (int k = 1; k < n_; ++k) {
      // The nodes just made are the last n - 1 numbers. With 4 segments and next at 13 they are
      // 11, 12 and 13, and k = 1 gives 13 - 4 + 1 + 1 = 11.
      AddForce(next - n_ + 1 + k, ws, 1.0 / n_, false);
      AddForce(next - n_ + 1 + k, wd, 1.0 / n_, true);
    }
    AddForce(e.Node2, ws, 1.0 / (2 * n_), false);
    AddForce(e.Node2, wd, 1.0 / (2 * n_), true);
  }
}

// Spreads each trapezoid load over the nodes found along its line, which may belong to several
// members.
void Builder::Trapezoids() {
  if (c_.LoadAct == LoadActMode::Off) return;
  const bool dynamic = c_.LoadAct == LoadActMode::Dynamic;
  for (int td = 1; td <= t_.TdCount; ++td) {
    const VibTrapRow& row = t_.Td[td];
    if (std::all_of(row.Load.begin() + 1, row.Load.end(), [](double v) { return v == 0; })) continue;
    const AnalysisNode s = m_.Nodes[static_cast<std::size_t>(row.Node1)];
    const AnalysisNode e = m_.Nodes[static_cast<std::size_t>(row.Node2)];
    const double dx = e.X - s.X, dy = e.Y - s.Y, dz = e.Z - s.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A row without length has no line to spread over, and the ratios below would divide by zero.
    if (L == 0) continue;
    std::array<double, 4> r{0, 1, 1, 1};
    if (t_.InclinedLengthBasis == 0) {
      // The same projected-length rule as in Members, here as a ratio to the true length.
      r = {0, std::sqrt(dy * dy + dz * dz) / L, std::sqrt(dx * dx + dz * dz) / L, std::sqrt(dx * dx + dy * dy) / L};
    }
    struct Point {
      int node;
      double t;
    };
    std::vector<Point> points{{row.Node1, 0}};
    for (int q = 1; q <= m_.NodeCount(); ++q) {
      const AnalysisNode& p = m_.Nodes[static_cast<std::size_t>(q)];
      // The tolerance is in the structure's length unit, so this must run before ToSi.
      if (geometry::PointOnLineTest(s.X, s.Y, s.Z, e.X, e.Y, e.Z, p.X, p.Y, p.Z, 0.001) == 1) {
        points.push_back({q, geometry::Dist3(s.X, s.Y, s.Z, p.X, p.Y, p.Z)});
      }
    }
    // The start point stays out of the sort and the end point is appended after it, so both keep
    // their places; the intervals below need ascending distances.
    std::stable_sort(points.begin() + 1, points.end(), [](const Point& a, const Point& b) { return a.t < b.t; });
    points.push_back({row.Node2, L});
    const std::size_t last = points.size() - 1;
    for (int k = 1; k <= 3; ++k) {
      const double a = row.Load[static_cast<std::size_t>(k)], b = row.Load[static_cast<std::size_t>(k + 3)];
      std::vector<double> w(points.size());
      w[0] = a;
      w[last] = b;
      // Linear between the end values: from 10 to 30 over a length of 4, a node at 1 carries 15.
      for (std::size_t j = 1; j < last; ++j) w[j] = a + (b - a) * points[j].t / L;
      for (std::size_t j = 0; j <= last; ++j) {
        double sum = 0;
        // Each node takes the half interval on either side, as the intensity at its quarter point
        // times half the width. For 10 to 30 over 4 without inner nodes the start gets 15·2 = 30
        // and the end 25·2 = 50, together the full 80.
        if (j >= 1) sum += (w[j] - (w[j] - w[j - 1]) * 0.25) * (points[j].t - points[j - 1].t) / 2 * r[static_cast<std::size_t>(k)];
        if (j < last) sum += (w[j] + (w[j + 1] - w[j]) * 0.25) * (points[j + 1].t - points[j].t) / 2 * r[static_cast<std::size_t>(k)];
        auto& table = dynamic ? dyn_ : static_;
        table[static_cast<std::size_t>(points[j].node)][static_cast<std::size_t>(k)] += sum;
      }
    }
  }
}

// Converts the gathered loads and lists only nodes that carry something. It needs the SI factors,
// which Run sets just before.
void Builder::LoadsToSi() {
  const double f = m_.ForceToNewton, fl = m_.ForceToNewton * m_.LengthToMetre;
  static const char* const kNames[7] = {"", "FX", "FY", "FZ", "MX", "MY", "MZ"};
  for (int i = 1; i <= m_.NodeCount(); ++i) {
    auto& s = static_[static_cast<std::size_t>(i)];
    auto& d = dyn_[static_cast<std::size_t>(i)];
    for (int k = 1; k <= 6; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      s[uk] *= k <= 3 ? f : fl;
      d[uk] *= k <= 3 ? f : fl;
    }
    if (std::any_of(s.begin() + 1, s.end(), [](double v) { return v != 0; })) {
      NodeLoad load;
      load.Node = i;
      load.Value = s;
      load.Value[0] = 0;
      m_.StaticLoads.push_back(load);
    }
    if (std::any_of(d.begin() + 1, d.end(), [](double v) { return v != 0; })) {
      DynamicForceNode fn;
      fn.Node = i;
      for (int k = 1; k <= 6; ++k) {
        // Flags and amplitudes must stay in step: the amplitude list has one entry per raised
        // flag, in node and component order. Node 3 with FX and FZ raises flags 1 and 3 and adds
        // two entries.
        if (d[static_cast<std::size_t>(k)] == 0) continue;
        fn.Flag[static_cast<std::size_t>(k)] = 1;
        m_.ForceAmp.push_back(d[static_cast<std::size_t>(k)]);
        m_.ForceName.push_back(kNames[k]);
      }
      m_.ForceNodes.push_back(fn);
    }
  }
}

void Builder::SectionRows() {
  const int M = t_.MatCount;
  // Room for rows 1..M+3. JointLinks fills M+1 and M+2 when there are joints, and M+3 stays zero
  // for elements without a section.
  m_.Sections.assign(static_cast<std::size_t>(M + 4), SectionRow{});
  const double l2 = m_.LengthToMetre * m_.LengthToMetre;
  const double mm2 = mmToLength_ * mmToLength_;
  for (int p = 1; p <= M; ++p) {
    const VibMaterialRow& mat = t_.Mats[p];
    const bool truss = mat.TrussKind != 0 || t_.AllTrussFlag != 0;
    SectionRow& row = m_.Sections[static_cast<std::size_t>(p)];
    // The modulus is a force per squared length unit of the structure, whereas areas and second
    // moments are typed in millimetres and go through the length unit to metres.
    row.V[1] = mat.E * m_.ForceToNewton / l2;
    row.V[2] = mat.Nu;
    row.V[3] = WholeWeightDensity(mat.Density);
    row.V[4] = mat.A * mm2 * l2;
    // A truss member keeps bending and torsion only to hold its nodes'
    // rotations: a tiny share of its section's own scale, the same in any
    // units the structure was typed in.
    const double tiny = kTrussInertiaShare * row.V[4] * row.V[4];
    row.V[5] = truss ? tiny : mat.IzB * mm2 * mm2 * l2 * l2;
    row.V[6] = truss ? tiny : mat.IyB * mm2 * mm2 * l2 * l2;
    row.V[7] = truss ? tiny : mat.IxB * mm2 * mm2 * l2 * l2;
  }
}

// The links of a joint tie its nodes to the star of auxiliary nodes. They
// take their stiffness from the members at the joints, in SI, so that
// the results do not depend on the units the structure was typed in, and
// carry no mass: a link is a connection, not a part of the building.
void Builder::JointLinks() {
  if (validJoints_ == 0) return;
  const int M = t_.MatCount;
  std::vector<bool> atJoint(static_cast<std::size_t>(t_.NodeCount + 1), false);
  for (int j = 1; j <= t_.SetugouCount; ++j) {
    if (t_.Setugou[j].Cond == kJointOff) continue;
    atJoint[static_cast<std::size_t>(t_.Setugou[j].Node1)] = true;
    atJoint[static_cast<std::size_t>(t_.Setugou[j].Node2)] = true;
  }
  double e = 0, a = 0, inertia = 0;
  // The first pass looks only at members touching a joint in use; the second takes all members and
  // runs only if the first found no modulus.
  for (int pass = 0; pass < 2 && e == 0; ++pass) {
    for (int mi = 1; mi <= t_.ElemCount; ++mi) {
      const VibElemRow& el = t_.Elems[mi];
      if (pass == 0 && !atJoint[static_cast<std::size_t>(el.Node1)] && !atJoint[static_cast<std::size_t>(el.Node2)]) continue;
      const SectionRow& row = m_.Sections[static_cast<std::size_t>(el.Mat)];
      const VibMaterialRow& mat = t_.Mats[el.Mat];
      // Second moments come from the material table, not from the section row, because a truss row
      // holds just the tiny share there.
      const double l4 = std::pow(mmToLength_ * m_.LengthToMetre, 4);
      e = std::max(e, row.V[1]);
      a = std::max(a, row.V[4]);
      inertia = std::max({inertia, mat.IyB * l4, mat.IzB * l4, mat.IxB * l4});
    }
  }
  if (e == 0) {  // joints without members: any stiff steel
    e = 2.05e11;
    a = 1e-2;
    inertia = 1e-4;
  }
  // Materials without any second moment still need links that can bend, so the squared area stands
  // in.
  if (inertia == 0) inertia = a * a;
  constexpr double kStiff = 1000;  // links this much stiffer than the stiffest member they meet
  SectionRow rigid;
  rigid.Link = true;
  // In the order of the section values: modulus, Poisson ratio, a weight density of 0 so that no
  // mass arises, area, and three second moments.
  rigid.V = {0, e, 0.3, 0, kStiff * a, kStiff * inertia, kStiff * inertia, kStiff * inertia};
  SectionRow pin = rigid;
  // The pin link keeps the full axial stiffness and loses bending and torsion, though not quite to
  // zero.
  for (int k = 5; k <= 7; ++k) pin.V[static_cast<std::size_t>(k)] = 1e-9 * rigid.V[static_cast<std::size_t>(k)];
  m_.Sections[static_cast<std::size_t>(M + 1)] = pin;
  m_.Sections[static_cast<std::size_t>(M + 2)] = rigid;

  int aux = m_.NodeCount() - 6 * validJoints_;
  for (int j = 1; j <= t_.SetugouCount; ++j) {
    const VibJointRow& joint = t_.Setugou[j];
    if (joint.Cond == kJointOff) continue;
    for (int k = 1; k <= 6; ++k) {
      ++aux;
      m_.Elems.push_back({joint.Node1, aux, M + 2, 0, 0});
      // Only the second node's side is pinned; the first node is tied rigidly to the star in
      // either case. Six auxiliary nodes give the twelve links that Run counted.
      m_.Elems.push_back({joint.Node2, aux, joint.Cond == kJointPin ? M + 1 : M + 2, 0, 0});
    }
  }
}

// Converts what is still in typed units: coordinates, prescribed displacements and spring
// constants. Loads and sections have had their own conversion.
void Builder::ToSi() {
  const double l = m_.LengthToMetre;
  for (std::size_t i = 1; i < m_.Nodes.size(); ++i) {
    m_.Nodes[i].X *= l;
    m_.Nodes[i].Y *= l;
    m_.Nodes[i].Z *= l;
  }
  for (std::size_t r = 1; r < m_.Restraints.size(); ++r) {
    for (int k = 1; k <= 3; ++k) m_.Restraints[r].Value[static_cast<std::size_t>(k)] *= l;
  }
  for (std::size_t s = 1; s < m_.Springs.size(); ++s) {
    // Translational constants are force per length, rotational ones force times length: 1 kN/mm
    // becomes 1000 / 0.001 = 1e6 N/m.
    for (int k = 1; k <= 6; ++k) m_.Springs[s].K[static_cast<std::size_t>(k)] *= k <= 3 ? m_.ForceToNewton / l : m_.ForceToNewton * l;
  }
}

VibModelBuild Builder::Run() {
  VibModelBuild out;
  // Comes first because the stages below index nodes and materials by the members' numbers without
  // checking them.
  out.Messages = MemberProblems(t_, MembersWithoutMaterial::Refuse);
  if (!out.Messages.empty()) {
    out.Status = VibModelStatus::BadMembers;
    return out;
  }
  // A division count below 1 means 4 segments.
  n_ = c_.Divisions < 1 ? 4 : c_.Divisions;
  m_.BunkatuSu = n_;
  for (int mi = 1; mi <= t_.ElemCount; ++mi) gap_ = std::min(gap_, MemberLength(t_, t_.Elems[mi]) / 10);
  int cut = 0;
  for (int mi = 1; mi <= t_.ElemCount; ++mi) cut += IsCut(t_, t_.Elems[mi]) ? 1 : 0;
  for (int j = 1; j <= t_.SetugouCount; ++j) validJoints_ += t_.Setugou[j].Cond != kJointOff ? 1 : 0;
  // Counted in 64 bits so that the limit is tested before anything is allocated or narrowed to
  // int. 10 nodes, 12 cut members in 4 segments and 1 joint need 10 + 36 + 6 = 52 nodes and 12 +
  // 36 + 12 = 60 elements.
  const long long wanted = t_.NodeCount + static_cast<long long>(n_ - 1) * cut + 6LL * validJoints_;
  const long long elems = t_.ElemCount + static_cast<long long>(n_ - 1) * cut + 12LL * validJoints_;
  if (wanted > kMaxAnalysisNodes || elems > kMaxAnalysisNodes) {
    out.Status = VibModelStatus::TooLarge;
    out.Messages.push_back("部材の分割数" + std::to_string(n_) + "では解析モデルが大きすぎます（解析節点数" +
                           std::to_string(wanted) + "、上限" + std::to_string(kMaxAnalysisNodes) +
                           "）。分割数を小さくしてください。");
    return out;
  }
  const int nodes = static_cast<int>(wanted);
  // The node table gets its final size here, so the later stages write by number; elements are
  // appended instead.
  m_.Nodes.assign(static_cast<std::size_t>(nodes + 1), AnalysisNode{});
  m_.Elems.reserve(static_cast<std::size_t>(t_.ElemCount + (n_ - 1) * cut + 12 * validJoints_ + 1));
  static_.assign(static_cast<std::size_t>(nodes + 1), {});
  dyn_.assign(static_cast<std::size_t>(nodes + 1), {});
  kgToForce_ = engineering::ForceFactor(t_.ForceUnitCode);
  mmToLength_ = engineering::LengthFactor(t_.LengthUnitCode);

  PlaceNodes();
  // Without a support the messages are returned and the model stays empty.
  if (!HasSupport()) {
    out.Status = VibModelStatus::NoSupports;
    out.Messages.push_back(kNoSupportsMessage);
    return out;
  }
  Supports();
  Members();
  Trapezoids();
  m_.ForceToNewton = ForceToNewton(t_.ForceUnitCode);
  m_.LengthToMetre = LengthToMetre(t_.LengthUnitCode);
  LoadsToSi();
  SectionRows();
  JointLinks();
  ToSi();
  // The model is moved out, so a builder cannot be run a second time.
  out.Model = std::move(m_);
  return out;
}

}  // namespace

// Shifts the six held components from 0-based to the model's numbering from 1. A kind without
// known components gives no restraint at all.
std::array<int, 7> SupportFlags(const std::string& kind) {
  std::array<int, 7> flags{};
  if (const auto held = HeldComponents(kind)) {
    for (std::size_t d = 0; d < 6; ++d) flags[d + 1] = (*held)[d] ? 1 : 0;
  }
  return flags;
}

// Rewrites the names in the caller's tables in place; the builder itself only reads its tables.
void NormalizeSupportNames(VibStructTables& tables) {
  for (int i = 1; i <= tables.NodeCount; ++i) tables.Nodes[i].Support = FullWidthSupportName(tables.Nodes[i].Support);
}

VibModelBuild BuildVibModel(const VibStructTables& tables, const VibModelConditions& conditions) {
  return Builder(tables, conditions).Run();
}

}  // namespace vibration
