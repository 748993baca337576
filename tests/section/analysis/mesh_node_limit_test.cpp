// The node limit is one count, the same for the mesh step and the
// calculation: the live corner nodes and the mid-side nodes the
// calculation adds, a loop's closing node (which repeats the loop's first
// node) not among them. A plate with a square hole, meshed by hand in
// squares of 1 mm, at exactly the limit and one node beyond it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "section/analysis/section_calculation.h"

namespace section::node_limit {
namespace {

// An a x b mm plate with the 1 mm square hole at (hi, hj) and its mesh of
// 1 mm squares: the outer loop counter-clockwise from (0, 0), the hole's
// clockwise, each closed by its node with the negated number, then the
// other grid points.
std::unique_ptr<SectionModel> PlateWithAHole(int a, int b, int hi, int hj) {
  auto model = std::make_unique<SectionModel>();
  ShapeElemTable& s = model->Shape;
  s.AddLine(0, 0, a, 0);
  s.AddLine(a, 0, a, b);
  s.AddLine(a, b, 0, b);
  s.AddLine(0, b, 0, 0);
  s.AddLine(hi, hj, hi, hj + 1);
  s.AddLine(hi, hj + 1, hi + 1, hj + 1);
  s.AddLine(hi + 1, hj + 1, hi + 1, hj);
  s.AddLine(hi + 1, hj, hi, hj);
  SectionMesh& m = model->Mesh;
  const std::int32_t unit = static_cast<std::int32_t>(kIntScale);
  std::vector<std::int32_t> at(static_cast<std::size_t>((a + 1) * (b + 1)), 0);
  auto idx = [&](int i, int j) -> std::int32_t& { return at[static_cast<std::size_t>(j * (a + 1) + i)]; };
  std::int32_t n = 0;
  auto node = [&](int i, int j, bool closing) {
    ++n;
    m.Nodes[n] = {i * unit, j * unit, closing ? -n : n};
    if (!closing) idx(i, j) = n;
  };
  for (int i = 0; i < a; ++i) node(i, 0, false);
  for (int j = 0; j < b; ++j) node(a, j, false);
  for (int i = a; i > 0; --i) node(i, b, false);
  for (int j = b; j > 0; --j) node(0, j, false);
  node(0, 0, true);
  node(hi, hj, false);
  node(hi, hj + 1, false);
  node(hi + 1, hj + 1, false);
  node(hi + 1, hj, false);
  node(hi, hj, true);
  m.BndNodeCnt = n;
  for (int j = 1; j < b; ++j)
    for (int i = 1; i < a; ++i)
      if (idx(i, j) == 0) node(i, j, false);
  m.NodeCnt = n;
  for (int j = 0; j < b; ++j)
    for (int i = 0; i < a; ++i) {
      if (i == hi && j == hj) continue;
      MeshElem& e = m.Elems[++m.ElemCnt];
      e.node = {0, idx(i, j), idx(i + 1, j), idx(i + 1, j + 1), idx(i, j + 1)};
      m.SetElemCentre(m.ElemCnt);
    }
  m.LoopCnt = 2;
  return model;
}

TEST(MeshNodeLimit, TheMeshStepAndTheCalculationCountTheSameNodes) {
  struct Case {
    int a, b;
    bool within;
  };
  // Corners (a + 1)(b + 1), mid-side nodes a(b + 1) + b(a + 1) (the hole
  // takes no side away: its four are its neighbours' sides): 7 999 and
  // 8 001, with the two closing nodes 8 001 and 8 003 rows.
  for (const Case c : {Case{23, 112, true}, Case{22, 117, false}}) {
    SCOPED_TRACE(std::to_string(c.a) + " x " + std::to_string(c.b));
    const std::int64_t nodes = static_cast<std::int64_t>(c.a + 1) * (c.b + 1) +
                               static_cast<std::int64_t>(c.a) * (c.b + 1) + static_cast<std::int64_t>(c.b) * (c.a + 1);
    ASSERT_EQ(nodes, c.within ? 7999 : 8001);
    auto model = PlateWithAHole(c.a, c.b, 5, 7);
    SectionMesh step = model->Mesh;
    const MeshCommandResult taken = TakeMadeMesh(step);
    const CalcOutcome calc = Calculate(*model, CalcMethod::FiniteElement, ReadCalcInputs("79000", "1000000", "1000"));
    if (c.within) {
      EXPECT_EQ(taken.status, MeshCommandStatus::Done) << taken.message;
      ASSERT_EQ(calc.status, CalcStatus::Done) << calc.message;
      EXPECT_NEAR(model->Result.Area, c.a * c.b - 1.0, 1e-9);
      EXPECT_EQ(model->Tors.TorsNodeCnt, nodes);
    } else {
      EXPECT_EQ(taken.status, MeshCommandStatus::NodeLimit);
      EXPECT_EQ(calc.status, CalcStatus::NodeLimit);
    }
  }
}

}  // namespace
}  // namespace section::node_limit
