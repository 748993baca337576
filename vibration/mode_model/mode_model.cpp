/*
 * Builds the analysis model from the exchanged structure tables in one pass per subject.
 * BuildModeModel first checks the members and counts the nodes, so that the node and load arrays
 * get their final size before anything is stored in them. Input nodes, supports, members,
 * materials and joints follow, and the node loads gathered on the way are listed at the end. The
 * numbers of interior and auxiliary nodes come from running counters, so the counting pass and the
 * later passes must agree on which members are cut and which joints are valid.
 */
#include "vibration/mode_model/mode_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/basic/number_text.h"
#include "vibration/beam_element/beam_values.h"
#include "vibration/members/vib_members.h"
#include "vibration/exchange/vib_support_kinds.h"

namespace vibration::mode {
namespace {

// The material number is tested first, so a member without one never looks up a row. The counting
// pass and the member pass both ask this function; if they differed, interior nodes would run into
// the auxiliary ones.
bool IsSubdivided(const VibStructTables& t, const VibElemRow& e) {
  return e.Mat >= 1 && t.Mats[e.Mat].TrussKind == 0 && t.AllTrussFlag != 1;
}

double Distance(const VibNodeRow& a, const VibNodeRow& b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// Only values below 1 are replaced: 0 gives 4, while 1 stays 1 and leaves every member whole.
int EffectiveDivisions(int divisions) { return divisions < 1 ? 4 : divisions; }

// A status other than Built is returned as soon as it is found, in the order BadMembers, TooLarge,
// NoSupports, and the model is then only partly filled. A caller must look at Status before using
// Model.
ModelBuild BuildModeModel(const VibStructTables& t, const ModeModelSettings& settings) {
  ModelBuild build;
  ModeModel& m = build.Model;
  const int n = EffectiveDivisions(settings.Divisions);
  const double F = ForceToNewton(t.ForceUnitCode), L = LengthToMetre(t.LengthUnitCode);
  m.ForceToNewton = F;
  m.LengthToMetre = L;
  m.InputNodeCount = t.NodeCount;
  m.MaterialCount = t.MatCount;
  build.Messages = MemberProblems(t, MembersWithoutMaterial::Pass);
  if (!build.Messages.empty()) {
    build.Status = ModelStatus::BadMembers;
    return build;
  }

  // Joint offset: a tenth of the shortest member.
  m.JointOffset = 99999999;
  for (int e = 1; e <= t.ElemCount; ++e) {
    const VibElemRow& el = t.Elems[e];
    // Stays in the structure's length unit and is converted where the joints are placed. Members 3
    // and 5 long give 0.3.
    m.JointOffset = std::min(m.JointOffset, Distance(t.Nodes[el.Node1], t.Nodes[el.Node2]) / 10);
  }

  // Counts.
  int validJoints = 0;
  for (int j = 1; j <= t.SetugouCount; ++j) validJoints += t.Setugou[j].Cond != kJointOff;
  int subdivided = 0;
  for (int e = 1; e <= t.ElemCount; ++e) subdivided += IsSubdivided(t, t.Elems[e]);
  // Widened before multiplying, since a large division count times the members could overflow an
  // int.
  const long long segmentNodes = static_cast<long long>(n - 1) * subdivided;
  // The cap only keeps the cast in range. The limit check below uses the uncapped product, so past
  // that check S is the exact number of interior nodes.
  const int S = segmentNodes > kMaxModelNodes ? kMaxModelNodes + 1 : static_cast<int>(segmentNodes);
  const long long wanted = t.NodeCount + static_cast<long long>(n - 1) * subdivided + 6LL * validJoints;
  if (wanted > kMaxModelNodes) {
    build.Status = ModelStatus::TooLarge;
    return build;
  }
  // With 12 input nodes, 10 beams in 4 segments and 2 valid joints this is 12 + 30 + 12 = 54. The
  // arrays get one entry more because entry 0 is unused.
  const int nodeCount = t.NodeCount + S + 6 * validJoints;
  m.Nodes.assign(static_cast<std::size_t>(nodeCount) + 1, {});
  m.Elems.assign(1, {});
  // A cut member has one element more than it has interior nodes, so members give ElemCount + S
  // elements, and each joint adds two for each of its six auxiliary nodes.
  m.Elems.reserve(static_cast<std::size_t>(t.ElemCount + S + 12 * validJoints) + 1);
  std::vector<std::array<double, 6>> load(static_cast<std::size_t>(nodeCount) + 1, std::array<double, 6>{});

  for (int i = 1; i <= t.NodeCount; ++i) {
    const VibNodeRow& node = t.Nodes[i];
    m.Nodes[static_cast<std::size_t>(i)] = {node.X * L, node.Y * L, node.Z * L};
    // Node loads start from the input forces and moments; the member pass adds its shares to the
    // same entries. The input rows count components from 1, the model from 0.
    auto& acc = load[static_cast<std::size_t>(i)];
    for (int d = 0; d < 3; ++d) {
      acc[static_cast<std::size_t>(d)] = t.LoadF[i][static_cast<std::size_t>(d + 1)] * F;
      acc[static_cast<std::size_t>(d + 3)] = t.LoadM[i][static_cast<std::size_t>(d + 1)] * F * L;
    }
  }

  // Supports.
  bool supported = false;
  for (int i = 1; i <= t.NodeCount; ++i) {
    const std::string& kind = t.Nodes[i].Support;
    if (kind == kSupportFree || kind.empty()) continue;
    if (kind == kSupportSpring) {
      ModelSpring s{i, {}};
      for (int d = 0; d < 3; ++d) s.K[static_cast<std::size_t>(d)] = t.SprK[i][static_cast<std::size_t>(d + 1)] * F / L;
      m.Springs.push_back(s);
      supported = true;
      continue;
    }
    ModelRestraint r{i, {}, {}};
    if (kind == kSupportForced) {
      const auto& texts = t.KyouseiText[i];
      for (int d = 0; d < 6; ++d) {
        const std::string& text = texts[static_cast<std::size_t>(d + 1)];
        // An empty text leaves the component free, whereas a text of 0 holds it at zero
        // displacement.
        if (text.empty()) continue;
        r.Fixed[static_cast<std::size_t>(d)] = true;
        const double v = basic::Val(text);
        // The factor is divided out first. Only translations then need the length unit, as
        // rotations do not depend on it.
        r.Value[static_cast<std::size_t>(d)] = d < 3 ? v / t.DispFactor * L : v / t.RotFactor;
      }
    } else if (const auto held = HeldComponents(kind)) {
      r.Fixed = *held;
    } else {
      // The node is skipped without setting supported, so a structure whose only supports are of
      // unknown kinds ends as NoSupports, with these warnings still in the result.
      build.Warnings.push_back("節点" + std::to_string(i) + "の支持条件「" + kind + "」は解析モデルにない支持条件のため自由として扱います。");
      continue;
    }
    m.Restraints.push_back(r);
    supported = true;
    // A column base gets two entries: the restraint above and a spring entry that fills only the
    // rotational constants, in N·m/rad.
    if (kind == kSupportColumnBase) {
      ModelSpring s{i, {}};
      for (int d = 0; d < 3; ++d) s.K[static_cast<std::size_t>(d + 3)] = t.RotSprK[i][static_cast<std::size_t>(d + 1)] * F * L;
      m.Springs.push_back(s);
    }
  }
  if (!supported) {
    build.Status = ModelStatus::NoSupports;
    return build;
  }

  // Members.
  int interior = t.NodeCount;
  for (int e = 1; e <= t.ElemCount; ++e) {
    const VibElemRow& el = t.Elems[e];
    const double angle = t.AngleReverseFlag == 1 ? -el.Angle : el.Angle;
    const VibNodeRow& a = t.Nodes[el.Node1];
    const VibNodeRow& b = t.Nodes[el.Node2];
    const double q[3] = {t.LoadD[e][1] * F / L, t.LoadD[e][2] * F / L, t.LoadD[e][3] * F / L};
    // In metres, a member with differences 3, 0 and 4 takes an X load over 4 m, a Y load over 5 m
    // and a Z load over 3 m.
    const double dx = (b.X - a.X) * L, dy = (b.Y - a.Y) * L, dz = (b.Z - a.Z) * L;
    // Each member load on the member's projection onto the plane normal
    // to the load's axis.
    const double W[3] = {q[0] * std::sqrt(dz * dz + dy * dy), q[1] * std::sqrt(dz * dz + dx * dx),
                         q[2] * std::sqrt(dy * dy + dx * dx)};
    const ElemKind kind = el.Mat < 1 ? ElemKind::Null : IsSubdivided(t, el) ? ElemKind::Beam : ElemKind::Truss;
    const int segments = kind == ElemKind::Beam ? n : 1;
    int previous = el.Node1;
    for (int k = 1; k <= segments; ++k) {
      int next = el.Node2;
      if (k < segments) {
        next = ++interior;
        const ModelNode& pa = m.Nodes[static_cast<std::size_t>(el.Node1)];
        const ModelNode& pb = m.Nodes[static_cast<std::size_t>(el.Node2)];
        // Each point is taken from the two ends rather than from the previous point, so round-off
        // does not build up along the member.
        m.Nodes[static_cast<std::size_t>(next)] = {pa.X + (pb.X - pa.X) / segments * k, pa.Y + (pb.Y - pa.Y) / segments * k,
                                                   pa.Z + (pb.Z - pa.Z) / segments * k};
      }
      m.Elems.push_back({previous, next, el.Mat, angle, kind, e});
      previous = next;
    }
    // A member without a material keeps its element, but its member load is dropped.
    if (kind == ElemKind::Null) continue;
    for (int d = 0; d < 3; ++d) {
      // Each segment gives half its load to either end. For 120 N on 4 segments the ends get 15 N
      // each and the three interior nodes 30 N each, 120 N in all.
      const double end = W[d] / (2.0 * segments), inner = W[d] / segments;
      load[static_cast<std::size_t>(el.Node1)][static_cast<std::size_t>(d)] += end;
      load[static_cast<std::size_t>(el.Node2)][static_cast<std::size_t>(d)] += end;
      for (int k = 1; k < segments; ++k) {
        // At this point interior is the member's last cut node. If it is 15 with 4 segments, k = 1
        // to 3 gives nodes 13, 14 and 15.
        load[static_cast<std::size_t>(interior - segments + 1 + k)][static_cast<std::size_t>(d)] += inner;
      }
    }
  }

  // Materials, then the pin link, the rigid link and the null row. A truss
  // member bends about nothing.
  m.Mats.assign(static_cast<std::size_t>(t.MatCount) + 4, {});
  double maxE = 0, maxA = 0, maxI = 0;
  for (int r = 1; r <= t.MatCount; ++r) {
    const VibMaterialRow& mat = t.Mats[r];
    const bool truss = mat.TrussKind != 0 || t.AllTrussFlag == 1;
    ModelMat& row = m.Mats[static_cast<std::size_t>(r)];
    row.E = mat.E * F / (L * L);
    row.Nu = mat.Nu;
    row.WeightDensity = WholeWeightDensity(mat.Density);
    // Derived from the rounded weight density, not from the input, so the two densities of a row
    // belong together; the row above must be set first.
    row.Density = WholeMassDensity(row.WeightDensity);
    // Section values are converted from mm² and mm⁴ whatever the structure's length unit is,
    // unlike E, which uses F and L.
    row.A = mat.A * 1e-6;
    row.IyB = truss ? 0 : mat.IyB * 1e-12;
    row.IzB = truss ? 0 : mat.IzB * 1e-12;
    row.J = truss ? 0 : mat.IxB * 1e-12;
    maxE = std::max(maxE, row.E);
    maxA = std::max(maxA, row.A);
    maxI = std::max({maxI, row.IyB, row.IzB, row.J});
  }
  if (maxE == 0) maxE = 1;
  if (maxA == 0) maxA = 1;
  // Truss rows leave maxI at 0, so a structure of trusses alone falls back to the area squared:
  // 0.01 m² gives 1e-4 m⁴.
  if (maxI == 0) maxI = maxA * maxA;
  const double linkA = kLinkStiffnessFactor * maxA, linkI = kLinkStiffnessFactor * maxI;
  m.Mats[static_cast<std::size_t>(t.MatCount + kPinLinkRow)] = {maxE, 0.3, 0, linkA, 0, 0, 0};
  m.Mats[static_cast<std::size_t>(t.MatCount + kRigidLinkRow)] = {maxE, 0.3, 0, linkA, linkI, linkI, linkI};
  m.Mats[static_cast<std::size_t>(t.MatCount + kNullRow)] = {0, 0.3, 0, 0, 0, 0, 0};

  // Joints: six auxiliary nodes, two links each.
  int aux = t.NodeCount + S;
  for (int j = 1; j <= t.SetugouCount; ++j) {
    const VibJointRow& joint = t.Setugou[j];
    if (joint.Cond == kJointOff) continue;
    const double d = m.JointOffset * L;
    const double x = joint.X * L, y = joint.Y * L, z = joint.Z * L;
    const ModelNode around[6] = {{x + d, y, z}, {x, y + d, z}, {x, y, z + d}, {x - d, y, z}, {x, y - d, z}, {x, y, z - d}};
    const bool pin = joint.Cond == kJointPin;
    // FirstAux must be taken before the loop below moves aux on.
    m.Joints.push_back({joint.Node1, joint.Node2, pin, aux + 1});
    for (const ModelNode& p : around) {
      m.Nodes[static_cast<std::size_t>(++aux)] = p;
      m.Elems.push_back({joint.Node1, aux, t.MatCount + kRigidLinkRow, 0, ElemKind::RigidLink, 0});
      m.Elems.push_back({joint.Node2, aux, t.MatCount + (pin ? kPinLinkRow : kRigidLinkRow), 0,
                         pin ? ElemKind::PinLink : ElemKind::RigidLink, 0});
    }
  }

  // Nodes whose six components are all zero get no entry, and the walk by number gives the
  // ascending order.
  for (int i = 1; i <= nodeCount; ++i) {
    const auto& acc = load[static_cast<std::size_t>(i)];
    if (std::any_of(acc.begin(), acc.end(), [](double v) { return v != 0; })) m.Loads.push_back({i, acc});
  }
  std::stable_sort(m.Springs.begin(), m.Springs.end(), [](const ModelSpring& a, const ModelSpring& b) { return a.Node < b.Node; });

  m.NodeMass.assign(static_cast<std::size_t>(nodeCount) + 1, 0.0);
  // The settings list may be shorter than the nodes, or empty; nodes beyond it keep zero. Interior
  // and auxiliary nodes get no mass here.
  for (int i = 1; i <= t.NodeCount && i < static_cast<int>(settings.NodeMasses.size()); ++i) {
    m.NodeMass[static_cast<std::size_t>(i)] = settings.NodeMasses[static_cast<std::size_t>(i)];
  }
  return build;
}

}  // namespace vibration::mode
