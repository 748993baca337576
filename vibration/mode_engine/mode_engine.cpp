/*
 * Turns a structural model into the eigenvalue problem of its free directions, has it solved, and
 * reports the result in terms of nodes and directions. Assembly first expresses the directions of
 * tied nodes through independent ones, then sums elements, springs and node masses on those, and
 * finally numbers as rows only the directions that are neither restrained nor without stiffness. A
 * run copies the rows and the node-to-row combinations, so that displacements can be recovered
 * from the eigenvectors later. Nodes, elements and the directions shown to the user count from 1,
 * global directions and rows from 0.
 */
#include "vibration/mode_engine/mode_engine.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/basic/number_text.h"
#include "vibration/beam_element/beam_element.h"

namespace vibration::mode {
namespace {

// The element's properties for the shared beam element, whose y axis is
// the frame program's section z axis turned upwards: bending about the
// element's y axis is bending about the section's Z axis (IzB), about its
// z axis bending about the section's Y axis (IyB). The same member thus
// bends about the same axes as in the frame program.
BeamProperties PropertiesOf(const ModelMat& m) {
  BeamProperties p;
  p.E = m.E;
  p.G = ShearModulus(m.E, m.Nu);
  p.A = m.A;
  p.Iy = m.IzB;
  p.Iz = m.IyB;
  p.J = m.J;
  p.Density = m.Density;
  return p;
}

geometry::Vec3 At(const ModelNode& n) { return {n.X, n.Y, n.Z}; }

// Indexed by DofRow's direction 1 to 6; entry 0 is the blank name for a direction outside that
// range.
const char* const kDirNames[] = {"", "X方向", "Y方向", "Z方向", "X軸回り", "Y軸回り", "Z軸回り"};

std::string Where(const DofRow& d);

}  // namespace

namespace {

// A global direction as a combination of independent global directions.
using Combination = std::vector<std::pair<int, double>>;

// The directions of every node in terms of the independent ones: a node a
// joint ties to a master follows it as a rigid body, u = u_m + θ_m × r,
// θ = θ_m (θ its own at a pinned joint's second node).
class JointKinematics {
 public:
  // The ties are all recorded before the first node is resolved, because a master may itself be
  // tied through a later joint. The model is held by reference and must outlive this object.
  explicit JointKinematics(const ModeModel& m) : m_(m), nodes_(m.NodeCount()) {
    master_.assign(static_cast<std::size_t>(nodes_) + 1, {});
    for (const ModelJoint& j : m.Joints) {
      Tie(j.Node2, j.Node1, !j.Pin);
      // The six auxiliary nodes follow the first node in rotation too, even at a pinned joint; the
      // pin frees only the second node's rotations.
      for (int p = j.FirstAux; p < j.FirstAux + 6; ++p) Tie(p, j.Node1, true);
    }
    combos_.assign(static_cast<std::size_t>(6 * nodes_), {});
    state_.assign(static_cast<std::size_t>(nodes_) + 1, 0);
    for (int n = 1; n <= nodes_; ++n) Resolve(n);
  }
  const Combination& Of(int g) const { return combos_[static_cast<std::size_t>(g)]; }
  // A tied direction can also consist of one term with coefficient 1, so the term must be the
  // direction itself to count as independent.
  bool Independent(int g) const {
    const Combination& c = Of(g);
    return c.size() == 1 && c[0].first == g && c[0].second == 1;
  }

 private:
  struct Master {
    int Node = 0;
    bool Rotations = false;
  };
  void Tie(int slave, int master, bool rotations) {
    // Node numbers outside the model and a node tied to itself are ignored, which leaves such a
    // node independent.
    if (slave < 1 || slave > nodes_ || master < 1 || master > nodes_ || slave == master) return;
    Master& s = master_[static_cast<std::size_t>(slave)];
    // The first tie of a node wins; a later joint does not replace its master.
    if (s.Node == 0) s = {master, rotations};
  }
  // Resolves the master first, so that its combinations already refer to independent directions
  // only. In a chain 3 → 2 → 1, node 3 thus ends up in terms of node 1 directly.
  void Resolve(int n) {
    auto& state = state_[static_cast<std::size_t>(n)];
    if (state == 2) return;
    const Master mst = master_[static_cast<std::size_t>(n)];
    const int g0 = 6 * (n - 1);
    // A master still being resolved means that the ties form a ring. The tie is then dropped here:
    // with 1 → 2 → 1, node 2 becomes independent and node 1 follows it, which ends the recursion.
    const bool tied = mst.Node != 0 && state == 0 && state_[static_cast<std::size_t>(mst.Node)] != 1;
    if (tied) {
      state = 1;
      Resolve(mst.Node);
    }
    state = 2;
    if (!tied) {
      for (int d = 0; d < 6; ++d) combos_[static_cast<std::size_t>(g0 + d)] = {{g0 + d, 1.0}};
      return;
    }
    const int m0 = 6 * (mst.Node - 1);
    const ModelNode& a = m_.Nodes[static_cast<std::size_t>(mst.Node)];
    const ModelNode& b = m_.Nodes[static_cast<std::size_t>(n)];
    const double r[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    const auto& c = combos_;
    // Collects the terms by independent direction, so that each appears once, and leaves out zero
    // coefficients. The tests for a combination of a single term rely on this: a master offset
    // along x alone must not leave empty rotation terms in u_x.
    auto sum = [&c, m0](std::initializer_list<std::pair<int, double>> terms) {
      std::map<int, double> acc;
      for (const auto& [d, f] : terms) {
        if (f == 0) continue;
        for (const auto& [q, v] : c[static_cast<std::size_t>(m0 + d)]) acc[q] += f * v;
      }
      Combination out;
      for (const auto& [q, v] : acc) {
        if (v != 0) out.emplace_back(q, v);
      }
      return out;
    };
    // θ × r = (θy rz − θz ry, θz rx − θx rz, θx ry − θy rx)
    combos_[static_cast<std::size_t>(g0 + 0)] = sum({{0, 1}, {4, r[2]}, {5, -r[1]}});
    combos_[static_cast<std::size_t>(g0 + 1)] = sum({{1, 1}, {5, r[0]}, {3, -r[2]}});
    combos_[static_cast<std::size_t>(g0 + 2)] = sum({{2, 1}, {3, r[1]}, {4, -r[0]}});
    for (int d = 3; d < 6; ++d) {
      combos_[static_cast<std::size_t>(g0 + d)] =
          mst.Rotations ? combos_[static_cast<std::size_t>(m0 + d)] : Combination{{g0 + d, 1.0}};
    }
  }
  const ModeModel& m_;
  int nodes_;
  std::vector<Master> master_;
  std::vector<Combination> combos_;
  std::vector<int> state_;  // 0 open, 1 being resolved, 2 done
};

}  // namespace

// Builds K and M over all independent directions first and removes the unused ones at the end,
// because whether a direction is held shows only in the finished stiffness diagonal. An element of
// zero length ends the assembly at once, with Rows and Problem still empty.
AssembledModel AssembleModel(const ModeModel& model) {
  AssembledModel out;
  const int nodes = model.NodeCount();
  const int total = 6 * nodes;
  const JointKinematics joints(model);
  std::vector<SymEntry> k, m;
  std::vector<double> kDiag(static_cast<std::size_t>(total), 0.0);
  // Adds the symmetric pair (a, b), a ≤ b, of the original directions
  // through their combinations: K' = Tᵀ K T.
  const auto add = [&joints](std::vector<SymEntry>& to, std::vector<double>* diag, int a, int b, double v) {
    const Combination& ca = joints.Of(a);
    const Combination& cb = joints.Of(b);
    for (std::size_t i = 0; i < ca.size(); ++i) {
      // For a == b only pairs with j ≥ i are visited, since the stored entry already stands for
      // its mirror. For a ≠ b every pair is needed, as the two combinations differ.
      for (std::size_t j = a == b ? i : 0; j < cb.size(); ++j) {
        const int p = ca[i].first, q = cb[j].first;
        // An off-diagonal pair that lands on one direction counts with its
        // mirror.
        const double w = ca[i].second * cb[j].second * v * (p == q && (a != b || i != j) ? 2 : 1);
        // A mass of 2 at a node with offset r = (3, 0, 0) from its master has u_y = u_my + 3 θ_mz.
        // Its y term becomes 2 on u_my, 2 · 3 = 6 between u_my and θ_mz, and 2 · 9 = 18 on θ_mz.
        to.push_back({std::min(p, q), std::max(p, q), w});
        if (diag && p == q) (*diag)[static_cast<std::size_t>(p)] += w;
      }
    }
  };
  for (int e = 1; e <= model.ElemCount(); ++e) {
    const ModelElem& el = model.Elems[static_cast<std::size_t>(e)];
    // Links add no stiffness or mass of their own; the joints they belong to act through the
    // combinations alone.
    if (el.Kind == ElemKind::Null || el.Kind == ElemKind::RigidLink || el.Kind == ElemKind::PinLink) continue;
    const ModelNode& a = model.Nodes[static_cast<std::size_t>(el.Node1)];
    const ModelNode& b = model.Nodes[static_cast<std::size_t>(el.Node2)];
    if (a.X == b.X && a.Y == b.Y && a.Z == b.Z) {
      out.Status = EngineStatus::ZeroLength;
      out.FailedElem = e;
      return out;
    }
    const ElementMatrices mats = BeamElement(At(a), At(b), el.Angle, PropertiesOf(model.Mats[static_cast<std::size_t>(el.Mat)]));
    int dof[12];
    for (int j = 0; j < 6; ++j) {
      dof[j] = 6 * (el.Node1 - 1) + j;
      dof[j + 6] = 6 * (el.Node2 - 1) + j;
    }
    for (int i = 0; i < 12; ++i) {
      for (int j = 0; j < 12; ++j) {
        // Takes each symmetric pair once, by global rather than element order, so that add
        // receives a ≤ b even when Node1 has the higher number.
        if (dof[i] > dof[j] || (dof[i] == dof[j] && i > j)) continue;
        // Two element directions on one global one (an element from a node
        // to itself cannot occur: its length would be 0).
        const double kv = vibration::At(mats.Stiff, i, j), mv = vibration::At(mats.Mass, i, j);
        if (kv != 0) add(k, &kDiag, dof[i], dof[j], kv);
        if (mv != 0) add(m, nullptr, dof[i], dof[j], mv);
      }
    }
  }
  // A spring at a tied node passes through add as well and so acts on the master's directions,
  // including the rotations its offset brings in.
  for (const ModelSpring& s : model.Springs) {
    for (int d = 0; d < 6; ++d) {
      const double v = s.K[static_cast<std::size_t>(d)];
      if (v != 0) add(k, &kDiag, 6 * (s.Node - 1) + d, 6 * (s.Node - 1) + d, v);
    }
  }
  for (int node = 1; node <= nodes && node < static_cast<int>(model.NodeMass.size()); ++node) {
    const double mass = model.NodeMass[static_cast<std::size_t>(node)];
    if (mass == 0) continue;
    // The node mass acts on the three translations only; it gives rotational inertia only where
    // the node is tied with an offset.
    for (int d = 0; d < 3; ++d) add(m, nullptr, 6 * (node - 1) + d, 6 * (node - 1) + d, mass);
  }

  // Rows: the independent free directions that something holds. A
  // restraint of a tied direction holds the direction it follows when it
  // follows one alone.
  std::vector<bool> fixed(static_cast<std::size_t>(total), false);
  for (const ModelRestraint& r : model.Restraints) {
    for (int d = 0; d < 6; ++d) {
      if (!r.Fixed[static_cast<std::size_t>(d)]) continue;
      const Combination& c = joints.Of(6 * (r.Node - 1) + d);
      if (c.size() == 1 && c[0].second == 1) fixed[static_cast<std::size_t>(c[0].first)] = true;
    }
  }
  std::vector<int> row(static_cast<std::size_t>(total), -1);
  for (int g = 0; g < total; ++g) {
    // Restrained directions are passed over before the stiffness test, so that a support on an
    // otherwise loose direction is not reported as held by nothing.
    if (fixed[static_cast<std::size_t>(g)] || !joints.Independent(g)) continue;
    const DofRow where{g / 6 + 1, g % 6 + 1};
    // A direction with no positive diagonal stiffness would make the problem singular or
    // indefinite. It is taken out and noted for the user instead, even if it carries mass. The
    // negated comparison also catches NaN.
    if (!(kDiag[static_cast<std::size_t>(g)] > 0)) {
      out.HeldByNothing.push_back(where);
      continue;
    }
    row[static_cast<std::size_t>(g)] = static_cast<int>(out.Rows.size());
    out.Rows.push_back(where);
  }
  out.NodeDirs.assign(static_cast<std::size_t>(total), {});
  for (int g = 0; g < total; ++g) {
    for (const auto& [q, v] : joints.Of(g)) {
      // Terms on removed directions are left out, which amounts to zero displacement there. A
      // fully restrained direction gets an empty list.
      if (row[static_cast<std::size_t>(q)] >= 0) out.NodeDirs[static_cast<std::size_t>(g)].emplace_back(row[static_cast<std::size_t>(q)], v);
    }
  }
  if (out.Rows.empty()) {
    out.Status = EngineStatus::NoFreeDof;
    return out;
  }
  GeneralizedProblem& p = out.Problem;
  p.Order = static_cast<int>(out.Rows.size());
  const auto keep = [&row](const std::vector<SymEntry>& from, std::vector<SymEntry>& to) {
    to.reserve(from.size());
    for (const SymEntry& e : from) {
      const int r = row[static_cast<std::size_t>(e.Row)], c = row[static_cast<std::size_t>(e.Col)];
      // Dropping the entries of removed directions sets their displacement to zero. Repeated
      // entries are kept as they are, since the problem adds up entries at the same place.
      if (r >= 0 && c >= 0) to.push_back({std::min(r, c), std::max(r, c), e.Value});
    }
  };
  keep(k, p.Stiffness);
  keep(m, p.Mass);
  return out;
}

// Recovers the displacement of any node, tied ones included, from the rows of one vector. Node and
// dir count from 1: node 2, direction 3 reads NodeDirs[8]. A direction without rows gives 0.
double EngineRun::Component(std::size_t mode, int node, int dir) const {
  double v = 0;
  for (const auto& [r, c] : NodeDirs[static_cast<std::size_t>(6 * (node - 1) + dir - 1)]) v += c * Vectors[mode][static_cast<std::size_t>(r)];
  return v;
}

namespace {

// The run's rows and diagonals from the assembled model: the largest
// diagonal entries of M, K and C = αM + βK and the mass diagonal.
void TakeRows(EngineRun& run, const AssembledModel& a) {
  // The rows and the loose directions are copied before the status is looked at, so that
  // HeldByNothingNote has its list even when no free direction is left.
  run.Rows = a.Rows;
  run.HeldByNothing = a.HeldByNothing;
  run.NodeDirs = a.NodeDirs;
  if (a.Status != EngineStatus::Solved) {
    run.Status = a.Status;
    run.FailedElem = a.FailedElem;
    return;
  }
  const GeneralizedProblem& p = a.Problem;
  const int n = p.Order;
  std::vector<double> kd(static_cast<std::size_t>(n), 0.0), md(static_cast<std::size_t>(n), 0.0);
  // Entries at one place must be added before the maximum is taken; a single entry is only one
  // element's share of the diagonal.
  for (const SymEntry& e : p.Stiffness) {
    if (e.Row == e.Col) kd[static_cast<std::size_t>(e.Row)] += e.Value;
  }
  for (const SymEntry& e : p.Mass) {
    if (e.Row == e.Col) md[static_cast<std::size_t>(e.Row)] += e.Value;
  }
  for (int r = 0; r < n; ++r) {
    run.MassMax = std::max(run.MassMax, md[static_cast<std::size_t>(r)]);
    run.StiffMax = std::max(run.StiffMax, kd[static_cast<std::size_t>(r)]);
    if (run.Damped()) {
      // The largest sum within one row, not the sum of the two maxima, which may belong to
      // different rows. With α = 0.1, β = 0.001, m = 20 and k = 5000 a row gives 2 + 5 = 7. Both
      // coefficients must be set in the run before this call.
      run.DampMax = std::max(run.DampMax, run.MassCoef * md[static_cast<std::size_t>(r)] + run.StiffCoef * kd[static_cast<std::size_t>(r)]);
    }
  }
  run.RowMass = std::move(md);
}

}  // namespace

// Does the assembly part of RunModeEngine without solving, so its rows and diagonals agree with
// those of a full run on the same model and coefficients. Lambda and Vectors are not filled.
EngineRun RowsOfRun(const ModeModel& model, double massCoef, double stiffCoef) {
  EngineRun run;
  run.NodeCount = model.NodeCount();
  run.MassCoef = massCoef;
  run.StiffCoef = stiffCoef;
  if (model.NodeCount() < 1) {
    run.Status = EngineStatus::NoFreeDof;
    return run;
  }
  TakeRows(run, AssembleModel(model));
  return run;
}

// Assembles, solves and checks, with the progress shown along the way. Every failure returns early
// with its status, and the eigenpairs are copied into the run only once the solution has
// succeeded.
EngineRun RunModeEngine(const ModeModel& model, const EngineInput& input) {
  EngineRun run;
  run.NodeCount = model.NodeCount();
  run.MassCoef = input.MassCoef;
  run.StiffCoef = input.StiffCoef;
  const EngineWatch& watch = input.Watch;
  watch.Show(1);
  if (model.NodeCount() < 1) {
    run.NodeCount = 0;
    run.Status = EngineStatus::NoFreeDof;
    return run;
  }
  const AssembledModel a = AssembleModel(model);
  TakeRows(run, a);
  if (run.Status != EngineStatus::Solved) return run;
  watch.Show(15);
  if (watch.Stopped()) {
    run.Status = EngineStatus::Stopped;
    return run;
  }
  const GeneralizedProblem& p = a.Problem;
  const int n = p.Order;
  watch.Show(18);
  // The solution takes the bar from 18 to 88.
  const EigenSolution s = SolveLowestModes(p, std::min(input.ModeCount, n), kDenseMassRows,
                                           [&watch](double share) { watch.Show(18 + static_cast<int>(70 * share)); });
  watch.Show(90);
  // Asked before the solver's status is read, so a stop takes precedence over a solver failure and
  // also discards a finished solution.
  if (watch.Stopped()) {
    run.Status = EngineStatus::Stopped;
    return run;
  }
  run.Iterative = s.Iterative;
  switch (s.Status) {
    case EigenStatus::Solved: break;
    case EigenStatus::NoFreeDof: run.Status = EngineStatus::NoFreeDof; return run;
    case EigenStatus::NoMass: run.Status = EngineStatus::NoMass; return run;
    case EigenStatus::MassNotPositive:
      run.Status = EngineStatus::MassNotPositive;
      // The solver knows only row numbers; a.Rows turns the failed one back into the node and
      // direction that the message names.
      run.Failed = a.Rows[static_cast<std::size_t>(s.FailedRow)];
      return run;
    case EigenStatus::StiffnessSingular:
      run.Status = EngineStatus::StiffnessSingular;
      run.Failed = a.Rows[static_cast<std::size_t>(s.FailedRow)];
      return run;
    case EigenStatus::NotConverged: run.Status = EngineStatus::NotConverged; return run;
  }
  run.Lambda = s.Lambda;
  run.Vectors = s.Vectors;

  // Verification: the first equation of (K − λM) φ = 0 against its largest
  // coefficient.
  std::map<int, double> k0, m0;
  // Gathers row 0 of both matrices from entries that hold one triangle only. The else keeps the
  // diagonal entry from being counted twice.
  for (const SymEntry& e : p.Stiffness) {
    if (e.Row == 0) k0[e.Col] += e.Value;
    else if (e.Col == 0) k0[e.Row] += e.Value;
  }
  for (const SymEntry& e : p.Mass) {
    if (e.Row == 0) m0[e.Col] += e.Value;
    else if (e.Col == 0) m0[e.Row] += e.Value;
  }
  for (std::size_t i = 0; i < run.Lambda.size(); ++i) {
    // A fresh copy for each mode, because λ differs and k0 has to stay unchanged. Columns found
    // only in the mass start from 0.
    std::map<int, double> coef = k0;
    for (const auto& [c, v] : m0) coef[c] -= run.Lambda[i] * v;
    double sum = 0, ref = 0;
    for (const auto& [c, v] : coef) {
      sum += v * run.Vectors[i][static_cast<std::size_t>(c)];
      ref = std::max(ref, std::fabs(v));
    }
    // Dividing by the largest coefficient makes the remainder independent of the units of K.
    // Coefficients 3 and −4 with φ = (0.8, 0.6) give 2.4 − 2.4 = 0 against a reference of 4. A row
    // of zeros counts as ratio 0.
    run.CheckRatio.push_back(ref > 0 ? sum / ref : 0);
    run.CheckReference.push_back(ref);
  }
  watch.Show(100);
  return run;
}

namespace {
std::string Where(const DofRow& d) {
  return "節点" + std::to_string(d.Node) + "の" + kDirNames[d.Dir >= 1 && d.Dir <= 6 ? d.Dir : 0];
}
}  // namespace

std::string HeldByNothingNote(const EngineRun& run) {
  if (run.HeldByNothing.empty()) return "";
  std::string text;
  // Names at most five places and counts the rest: with seven, five are listed and the text ends
  // in 2 more.
  for (std::size_t i = 0; i < run.HeldByNothing.size() && i < 5; ++i) text += (i ? "、" : "") + Where(run.HeldByNothing[i]);
  if (run.HeldByNothing.size() > 5) text += " ほか" + std::to_string(run.HeldByNothing.size() - 5) + "箇所";
  return text + "は支えるものがないため自由度から除きました。";
}

// Solved and Stopped both give an empty text, so an empty message alone does not mean that there
// are results; Status has to be consulted.
std::string EngineMessage(const EngineRun& run) {
  const auto where = [](const DofRow& d) { return Where(d); };
  switch (run.Status) {
    case EngineStatus::Solved: return "";
    case EngineStatus::ZeroLength: return "要素" + basic::Str(run.FailedElem) + "の両端節点が重なっています！";
    case EngineStatus::NoFreeDof: return "自由な変位がありません（全ての節点が拘束されています）。";
    case EngineStatus::NoMass: return "質量がありません（材料の密度と集中質量を確認してください）。";
    case EngineStatus::MassNotPositive: return where(run.Failed) + "の質量が正になりません（負の集中質量を確認してください）。";
    case EngineStatus::StiffnessSingular: return where(run.Failed) + "を支えるものがありません（不安定な構造です）。";
    case EngineStatus::NotConverged: return "固有値の反復計算が収束しませんでした。";
    case EngineStatus::Stopped: return "";
  }
  return "";
}

}  // namespace vibration::mode
