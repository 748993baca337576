// A mesh the program makes itself must calculate: the shipped samples and
// a set of shapes (rectangles of every slenderness to 1:10, round bar,
// pipes, tube, angles, I, channel, triangle, ellipse, thin plate) meshed at
// every grid accuracy and with every singular-point type are each either
// refused by the node or element limit with its message, or give a mesh
// that the calculation takes: its solver model built (mid-side nodes, no
// two nodes at one point) and no element folded at a Gauss point, the
// check the solution starts with. The cases run on every processor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/solver/worker_pool.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/shape_topology.h"
#include "section/analysis/torsion_run.h"
#include "section/document/rolled_outlines.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/files/section_data_file.h"
#include "tests/support/test_paths.h"

namespace section {
namespace {

constexpr double kPi = 3.14159265358979323846;

void AddPolygon(ShapeElemTable& s, const std::vector<std::pair<double, double>>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& q = p[(i + 1) % p.size()];
    s.AddLine(p[i].first, p[i].second, q.first, q.second);
  }
}

struct Shape {
  std::string name;
  ShapeElemTable table;
};

std::vector<Shape> Shapes() {
  std::vector<Shape> shapes;
  for (const char* sample : {"sample_h.ZC12", "sample_pipe.ZC12", "sample_angle.ZC12", "sample_box.ZC12"})
    shapes.push_back({sample, ReadSectionFile(testsupport::ProgramDir() + "/Sample/" + sample).Shape});
  auto add = [&shapes](std::string name, const std::function<void(ShapeElemTable&)>& draw) {
    Shape s{std::move(name), {}};
    draw(s.table);
    shapes.push_back(std::move(s));
  };
  for (int k : {1, 2, 3, 5, 7, 10})
    add("rectangle 1:" + std::to_string(k), [k](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {50, 0}, {50, 50.0 * k}, {0, 50.0 * k}}); });
  add("round bar", [](ShapeElemTable& s) { s.AddCircle(0, 0, 40); });
  add("pipe 100 x 5", [](ShapeElemTable& s) {
    s.AddCircle(50, 50, 50);
    s.AddCircle(50, 50, 45);
  });
  add("pipe 114.3 x 6", [](ShapeElemTable& s) {
    s.AddCircle(0, 0, 57.15);
    s.AddCircle(0, 0, 51.15);
  });
  add("tube 200 x 100 x 9", [](ShapeElemTable& s) { AddTube(s, 200, 100, 9); });
  add("equal angle 100 x 10", [](ShapeElemTable& s) { AddAngle(s, 100, 100, 10, 10); });
  add("unequal angle 150 x 90 x 9", [](ShapeElemTable& s) { AddAngle(s, 150, 90, 9, 12); });
  add("I 300 x 150", [](ShapeElemTable& s) { AddIShape(s, 300, 150, 8, 13, 15); });
  add("channel 200 x 80", [](ShapeElemTable& s) { AddChannel(s, 200, 80, 7.5, 11, 12); });
  add("triangle", [](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {100, 0}, {30, 80}}); });
  add("ellipse 200 x 80", [](ShapeElemTable& s) {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < 96; ++i) p.push_back({100 * std::cos(2 * kPi * i / 96), 40 * std::sin(2 * kPi * i / 96)});
    AddPolygon(s, p);
  });
  add("thin plate 200 x 2", [](ShapeElemTable& s) { AddPolygon(s, {{0, 0}, {200, 0}, {200, 2}, {0, 2}}); });
  return shapes;
}

// The shape as a read of its file leaves it: the outline pass run over it
// (the same for every accuracy), the outline found closed.
std::unique_ptr<SectionModel> Traced(const ShapeElemTable& shape) {
  auto model = std::make_unique<SectionModel>();
  model->Shape = shape;
  SectionSession session;
  const TopologyOutcome traced = RefreshOutline(*model, session);
  if (!traced.ran || session.ShapeErrState != 0) return nullptr;
  return model;
}

// What one case came to: empty when the mesh calculates or a limit refused
// it with its message; otherwise why the program's own mesh was refused.
std::string Fault(const SectionModel& traced, int accuracy, GridType type) {
  auto model = std::make_unique<SectionModel>(traced);
  model->FileSettings.SeidoText = std::to_string(accuracy);
  const MeshCommandResult mesh = MakeModelMesh(*model, type);
  switch (mesh.status) {
    case MeshCommandStatus::NodeLimit: return mesh.message == kNodeLimitMessage ? "" : "node limit: " + mesh.message;
    case MeshCommandStatus::ElementLimit: return mesh.message == kElementLimitMessage ? "" : "element limit: " + mesh.message;
    case MeshCommandStatus::Done: break;
    default: return "mesh: " + mesh.message;
  }
  SolverModel solver;
  TorsionRun run;
  switch (BuildSolverModel(CornerMeshOf(model->Mesh), solver, run)) {
    case TorsionRunStatus::Done: break;
    case TorsionRunStatus::NodeLimit: return run.message == kNodeLimitMessage ? "" : "node limit: " + run.message;
    default: return "solver model: " + run.message;
  }
  if (const std::int32_t bad = FirstFoldedElement(solver.mesh); bad >= 0) {
    return "element " + std::to_string(solver.meshElement[static_cast<std::size_t>(bad)] + 1) + " of " +
           std::to_string(model->Mesh.ElemCnt) + " folded";
  }
  return "";
}

TEST(MeshEveryAccuracy, EachShapeAtEachAccuracyAndTypeCalculatesOrMeetsALimit) {
  const std::vector<Shape> shapes = Shapes();
  std::vector<std::unique_ptr<SectionModel>> traced(shapes.size());
  solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
  pool.Run(static_cast<std::int64_t>(shapes.size()),
           [&](std::int64_t i) { traced[static_cast<std::size_t>(i)] = Traced(shapes[static_cast<std::size_t>(i)].table); });
  for (std::size_t i = 0; i < shapes.size(); ++i) ASSERT_NE(traced[i], nullptr) << shapes[i].name;
  struct Case {
    std::size_t shape;
    int accuracy;
    GridType type;
  };
  std::vector<Case> cases;
  for (std::size_t s = 0; s < shapes.size(); ++s)
    for (int accuracy = 1; accuracy <= 20; ++accuracy)
      for (GridType type : {GridType::Standard, GridType::A, GridType::B}) cases.push_back({s, accuracy, type});
  // The finest cases first, so that the longest runs start at once.
  std::stable_sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.accuracy > b.accuracy; });
  std::vector<std::string> faults(cases.size());
  pool.Run(static_cast<std::int64_t>(cases.size()), [&](std::int64_t k) {
    const Case& c = cases[static_cast<std::size_t>(k)];
    faults[static_cast<std::size_t>(k)] = Fault(*traced[c.shape], c.accuracy, c.type);
  });
  const char* typeNames[] = {"A", "Ｂ", "標準"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(faults[i], "") << shapes[cases[i].shape].name << ", accuracy " << cases[i].accuracy << ", type "
                             << typeNames[static_cast<int>(cases[i].type)];
  }
}

}  // namespace
}  // namespace section
