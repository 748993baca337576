/*
 * Turns a mesh of four-corner elements on an integer grid into the eight-node mesh the torsion
 * solver takes, runs the solver, and reads a design stress and modulus from its answer. RunTorsion
 * calls BuildSolverModel first and SolveTorsion only on a model that came back Done. The model
 * renumbers both nodes and elements, so solver indexes pass through meshNode and meshElement
 * before they name anything in the caller's mesh. Every refusal ends the run early with a status
 * and a message.
 */
#include "section/analysis/torsion_run.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "common/basic/number_text.h"
#include "section/analysis/key_index.h"

namespace section {
namespace {

using std::int32_t;
using std::size_t;

// Node indexes are 0-based in the code and 1-based in the message.
std::string DuplicateText(int32_t a, int32_t b) { return DuplicateNodeMessage(a + 1, b + 1); }

}  // namespace

// Mesh ids run through the corners first and then the mid-side nodes, so with 100 corners the
// first mid-side node is id 100. The function returns its status without storing it in `run`; on a
// refusal `out` may be left partly filled.
TorsionRunStatus BuildSolverModel(const CornerMesh& mesh, SolverModel& out, TorsionRun& run) {
  out = {};
  if (mesh.elements.empty()) {
    run.message = "メッシュが作成されていません。";
    return TorsionRunStatus::NoMesh;
  }
  const auto corners = static_cast<int32_t>(mesh.nodes.size());
  // Two corner nodes at one point.
  KeyIndex at(3 * static_cast<size_t>(corners));
  for (int32_t i = 0; i < corners; ++i) {
    const IntPoint p = mesh.nodes[static_cast<size_t>(i)];
    const auto [first, fresh] = at.Emplace(MeshPointKey(p.x, p.y), i);
    if (!fresh) {
      run.nodeA = first;
      run.nodeB = i;
      run.message = DuplicateText(first, i);
      return TorsionRunStatus::DuplicateNode;
    }
  }
  // Mid-side nodes, one per side, shared by the two elements of a side.
  KeyIndex mid(2 * mesh.elements.size());
  // Corners go to the even positions and the mid-side nodes to the odd ones: side 3 joins corner 3
  // back to corner 0, with its middle at position 7.
  std::vector<std::array<int32_t, 8>> full(mesh.elements.size());
  for (size_t e = 0; e < mesh.elements.size(); ++e) {
    const auto& c = mesh.elements[e];
    for (size_t w = 0; w < 4; ++w) {
      const int32_t a = c[w], b = c[(w + 1) % 4];
      full[e][2 * w] = a;
      // A collapsed side gets no node of its own; its middle repeats the corner, the form in which
      // the solver expects a triangle.
      if (a == b) {
        full[e][2 * w + 1] = a;
        continue;
      }
      // The smaller id goes in the high half, so side 7-3 of one element and side 3-7 of its
      // neighbour give the same key and share one node.
      const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32) |
                                static_cast<std::uint32_t>(std::max(a, b));
      int32_t id = mid.Find(key, -1);
      if (id < 0) {
        if (!NodesWithinLimit(corners, static_cast<std::int64_t>(out.midNodes.size()) + 1)) {
          run.message = kNodeLimitMessage;
          return TorsionRunStatus::NodeLimit;
        }
        const IntPoint pa = mesh.nodes[static_cast<size_t>(a)], pb = mesh.nodes[static_cast<size_t>(b)];
        // Middles are rounded to the integer grid, so one can lie half a unit off the straight
        // side. Under the default rounding, corners at x = 0 and 1 with equal y give 0.5, which
        // goes to the even 0 and lands on the first corner; the check below then refuses the mesh.
        const IntPoint m{static_cast<std::int64_t>(std::nearbyint(static_cast<double>(pa.x + pb.x) / 2)),
                         static_cast<std::int64_t>(std::nearbyint(static_cast<double>(pa.y + pb.y) / 2))};
        id = corners + static_cast<int32_t>(out.midNodes.size());
        // Corners and middles share this one index, so a middle is tested against both kinds.
        const auto [other, fresh] = at.Emplace(MeshPointKey(m.x, m.y), id);
        if (!fresh) {
          run.nodeA = other;
          run.nodeB = id;
          run.element = static_cast<int32_t>(e);
          run.message = DuplicateText(other, id);
          return TorsionRunStatus::DuplicateNode;
        }
        out.midNodes.push_back(m);
        mid.Emplace(key, id);
      }
      full[e][2 * w + 1] = id;
    }
  }
  auto pointOf = [&](int32_t id) {
    return id < corners ? mesh.nodes[static_cast<size_t>(id)] : out.midNodes[static_cast<size_t>(id - corners)];
  };
  // Elements swept across the longer extent, nodes numbered as they first
  // appear: the band then spans about two rows of elements across the
  // shorter one.
  std::int64_t lx = pointOf(0).x, hx = lx, ly = pointOf(0).y, hy = ly;
  for (int32_t i = 0; i < corners; ++i) {
    lx = std::min(lx, pointOf(i).x);
    hx = std::max(hx, pointOf(i).x);
    ly = std::min(ly, pointOf(i).y);
    hy = std::max(hy, pointOf(i).y);
  }
  const bool alongX = hx - lx >= hy - ly;
  std::vector<double> major(mesh.elements.size()), minor(mesh.elements.size());
  for (size_t e = 0; e < mesh.elements.size(); ++e) {
    double sx = 0, sy = 0;
    for (int32_t id : mesh.elements[e]) {
      sx += static_cast<double>(pointOf(id).x) / 4;
      sy += static_cast<double>(pointOf(id).y) / 4;
    }
    major[e] = alongX ? sx : sy;
    minor[e] = alongX ? sy : sx;
  }
  out.meshElement.resize(mesh.elements.size());
  std::iota(out.meshElement.begin(), out.meshElement.end(), 0);
  // Elements with equal centres keep their mesh order, so the numbering is repeatable.
  std::stable_sort(out.meshElement.begin(), out.meshElement.end(), [&](int32_t a, int32_t b) {
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    if (major[ua] != major[ub]) return major[ua] < major[ub];
    return minor[ua] < minor[ub];
  });
  // -1 marks a node not yet met. A corner that no element uses never gets a number and stays out
  // of the solver's mesh, where it would have no stiffness and stop the elimination with a zero
  // pivot.
  std::vector<int32_t> number(static_cast<size_t>(corners) + out.midNodes.size(), -1);
  for (int32_t e : out.meshElement) {
    TorsionElement te{};
    for (size_t p = 0; p < 8; ++p) {
      const int32_t id = full[static_cast<size_t>(e)][p];
      int32_t& n = number[static_cast<size_t>(id)];
      if (n < 0) {
        n = static_cast<int32_t>(out.meshNode.size());
        out.meshNode.push_back(id);
        const IntPoint q = pointOf(id);
        out.mesh.nodes.push_back({static_cast<double>(q.x) / kIntScale, static_cast<double>(q.y) / kIntScale});
      }
      te[p] = n;
    }
    out.mesh.elements.push_back(te);
  }
  return TorsionRunStatus::Done;
}

TorsionRun RunTorsion(const CornerMesh& mesh, double shearModulus, double moment, const CalcProgress& progress) {
  TorsionRun run;
  // Written as a negated comparison so that NaN is refused as well.
  if (!(shearModulus > 0)) {
    run.status = TorsionRunStatus::BadShearModulus;
    run.message = "横弾性係数に不正があります．";
    return run;
  }
  run.status = BuildSolverModel(mesh, run.model, run);
  if (run.status != TorsionRunStatus::Done) return run;
  if (progress) progress(12);
  run.torsion = SolveTorsion(run.model.mesh, shearModulus, moment, progress);
  const TorsionResult& t = run.torsion;
  switch (t.status) {
    case TorsionStatus::Solved:
      break;
    case TorsionStatus::BadJacobian:
      run.status = TorsionRunStatus::BadElement;
      // The solver counts elements in sweep order; meshElement gives back the caller's index.
      run.element = run.model.meshElement[static_cast<size_t>(t.badElement)];
      run.message = "形状の不正な要素(" + basic::CStr(run.element + 1) + ")があります。メッシュを見直してください．";
      return run;
    case TorsionStatus::ZeroPivot:
      run.status = TorsionRunStatus::Singular;
      run.nodeA = run.model.meshNode[static_cast<size_t>(t.badNode)];
      run.message = "ＦＥＭ計算で不正がありました．メッシュを見直してください．";
      return run;
    case TorsionStatus::ZeroTorsionConstant:
      run.status = TorsionRunStatus::ZeroTorsionConstant;
      run.message = "ねじり定数が０になりました．メッシュを見直してください．";
      return run;
    case TorsionStatus::ZeroStress:
      run.status = TorsionRunStatus::ZeroStress;
      run.message = "せん断応力が０になりました．メッシュを見直してください．";
      return run;
    case TorsionStatus::BadShearModulus:
      run.status = TorsionRunStatus::BadShearModulus;
      run.message = "横弾性係数に不正があります．";
      return run;
    case TorsionStatus::NoMesh:
      run.status = TorsionRunStatus::NoMesh;
      run.message = "メッシュが作成されていません。";
      return run;
  }
  // The design stress: the nodal stress at the 98th percentile, so that a
  // lone peak at a re-entrant corner does not govern the modulus.
  std::vector<double> sorted = t.tau;
  // Sorting works on a copy, since t.tau must stay indexed by node for the peak read below.
  std::sort(sorted.begin(), sorted.end());
  // With 220 nodes, 0.98 x 220 = 215.6 gives index 215 and leaves four values above it. Below 50
  // nodes the index is the last one, so the design stress is the maximum itself.
  const auto k = static_cast<size_t>(std::floor(0.98 * static_cast<double>(sorted.size())));
  run.tauZx = sorted[std::min(k, sorted.size() - 1)];
  run.tauMax = t.tau[static_cast<size_t>(t.tauUnitMaxNode)];
  // This index is in the solver's numbering, unlike nodeA and nodeB, which hold mesh ids.
  run.tauMaxNode = t.tauUnitMaxNode;
  // The solver tests only the stresses per unit twist, so a zero moment comes back as Solved and
  // is stopped here, before the division.
  if (!(run.tauZx > 0)) {
    run.status = TorsionRunStatus::ZeroStress;
    run.message = "せん断応力が０になりました．メッシュを見直してください．";
    return run;
  }
  run.zxb = moment / run.tauZx;
  run.status = TorsionRunStatus::Done;
  return run;
}

}  // namespace section
