// The input grids at the table bounds. The frame of the calculate benchmark
// (999 members, 50 load patterns) with free nodes added up to 999; for the
// refills every other table full as well: springs, column bases and forced
// displacements on the added nodes, 999 joints, 999 trapezoidal loads in
// every pattern, 200 materials with sections.
//   RefillGrids        a full refill of every input grid, in the grid models
//   RefillWindowGrids  the same through the window's input pages, with the
//                      grid widgets shown (what Dsp_Grid_All costs there)
//   Keystroke          one change of a node box in the window: the value
//                      into the model, the undo entry and the redraw of the
//                      model picture into 1920 x 1080, on the frame and on
//                      every table full (argument 1); argument 2 leaves the
//                      drawing out, to show what the commit costs alone
//   LoadKeystroke      one change of a point-load box in the window: the value
//                      into the working loads and the current pattern, the
//                      undo entry and the redraw, on every table full;
//                      argument 2 leaves the drawing out
//   PatternSwitch      another pattern chosen in the pattern list: the load
//                      editors committed, the working loads handed back and
//                      taken, the pattern's boxes filled and the picture
//                      redrawn (the grids' refill is RefillWindowGrids)
//   GridKeystroke      the same in the member grid's angle box (argument 0)
//                      and in the mass grid's mass box (argument 1), on the
//                      frame
//   RowChange          Enter in a node box: the row left is committed and
//                      rewritten, the next row loaded, and the picture redrawn
//   JointRowChange     a click on the next joint row, with every table full
//                      and the added nodes laid onto the frame's nodes as 579
//                      joints: the row left is committed, the next joint's
//                      list of the members that touch it built from the 999
//                      members, and the picture redrawn (argument 1
//                      leaves the drawing out)
//   Redraw             the redraw alone, for comparison

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "bench/bench_frame.h"
#include "bench/bench_picture.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/input/grid_refill.h"
#include "frame/input/page_commit.h"
#include "frame/shell/grid_setup.h"
#include "frame/ui/input/input_pages.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/qimage_canvas.h"

namespace {

using frame::kMaxNodes;

std::unique_ptr<frame::FrameDoc> BoundsModel(bool fullTables) {
  auto doc = benchframe::BuildFrame({2, 4, 27});  // 420 nodes, 999 members
  frame::ModelTables& m = doc->Model.Model;
  // Free nodes above the frame up to the bound; with every table full, every
  // third of them on springs, column bases or forced displacements.
  const char* kinds[] = {"バネ支持", "柱脚", "強制変位"};
  for (int n = m.Nodes.Count + 1; n <= kMaxNodes; ++n) {
    m.Nodes.Rec[n] = {1000.0 * (n % 37),    700.0 * (n % 11), 100000.0 + n, fullTables ? kinds[n % 3] : "自由", 0,
                      n % 5 == 0 ? "A" : ""};
    m.Springs.K[n] = {1e4 + n, 2e4, 3e4};
    m.RotSprings.K[n] = {5e7, 6e7, 7e7 + n};
    m.Kyousei.Values[n] = {"0", "", "-1.5", "", "0.001", ""};
  }
  m.Nodes.Count = kMaxNodes;
  benchpicture::PreparePicture(*doc);
  if (!fullTables) return doc;
  frame::RebuildSupportEntries(m.Nodes, m.Springs, m.RotSprings, m.Kyousei);
  m.Joints.Count = frame::kMaxJoints;
  for (int j = 1; j <= frame::kMaxJoints; ++j) {
    m.Joints.Rec[j].Node1 = static_cast<std::int16_t>(j);
    m.Joints.Rec[j].Node2 = static_cast<std::int16_t>(kMaxNodes + 1 - j);
  }
  for (int mat = 1; mat <= frame::kMaxMaterials; ++mat) {
    benchframe::SetSection(m.Materials.Rec[mat], 1.5e4 + mat, 4.0e8, 4.0e8, 6.0e8);
  }
  for (int p = 1; p <= frame::kMaxLoadPatterns; ++p) {
    frame::PatternLoads& loads = m.Patterns.Rec[p].Loads;
    loads.TrapCount = frame::kMaxTrapezoids;
    for (int t = 1; t <= frame::kMaxTrapezoids; ++t) {
      loads.TrapNodes[t] = {static_cast<std::int16_t>(t), static_cast<std::int16_t>(kMaxNodes + 1 - t)};
      loads.TrapValues[t] = {1, 2, 3, -1.0 * p, -5.5, 6.25};
    }
  }
  m.PLoadWork.Loads = m.Patterns.Rec[m.Patterns.Current].Loads;
  frame::FrameSettings& s = doc->Session.Settings;
  s.SectionUnitScale = {1, 1, 1, 1};
  s.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  s.ZaiSele.MatSigDigits = 4;
  return doc;
}

void RefillGrids(benchmark::State& state) {
  auto doc = BoundsModel(true);
  const frame::RefillView view;
  for (auto _ : state)
    benchmark::DoNotOptimize(frame::RefillInputGrids(doc->Model, doc->Session.Settings, doc->View.Grids, doc->View.MatRowCaptions, view));
  state.counters["node rows"] = doc->View.Grids.GridSetten.Rows() - 1;
  state.counters["trapezoid rows"] = doc->View.Grids.GridLoadTD.Rows() - 1;
}

// The window's side: the input pages on a form of the screen's size, each
// redraw a real drawing of the model picture.
class BenchHost : public frame::InputHost {
 public:
  explicit BenchHost(frame::FrameDoc& doc) : doc_(doc), pic_(benchpicture::kWidth, benchpicture::kHeight) {}
  frame::PassStatus Dsp_Pic() override {
    ++redraws;
    if (!draws) return frame::PassStatus::Drawn;
    return frame::RunModelViewPass(pic_, doc_.Model, doc_.Session, doc_.View, benchpicture::Inputs(false)).Status;
  }
  void Dsp_Grid_All() override {}
  void FocusPicture() override {}
  void DspResultGrid() override {}
  void ClearPictureModes(int) override {}
  void ShowMainPage(int) override {}
  void ShowInputPage(int) override {}
  void EnableResultsPage(bool) override {}
  int redraws = 0;
  bool draws = true;

 private:
  frame::FrameDoc& doc_;
  platform::QImageCanvas pic_;
};

struct Window {
  explicit Window(frame::FrameDoc& doc) : kit(&form), host(doc), input(&form, kit, doc, host) {
    frame::SetupGrids(doc.View.Grids, doc.Session.Settings.GridNodeWidths, doc.Session.Settings.GridForceWidths, doc.View.MatRowCaptions);
    form.resize(benchpicture::kWidth, benchpicture::kHeight);
    form.show();
    input.Dsp_Grid_All();
  }
  QWidget form;
  platform::FormKit kit;
  BenchHost host;
  frame::InputPages input;
};

void RefillWindowGrids(benchmark::State& state) {
  auto doc = BoundsModel(true);
  Window window(*doc);
  for (auto _ : state) window.input.Dsp_Grid_All();
  QApplication::processEvents();
}

// The node editor open on a row in the middle of the grid.
frame::NodePage& OpenNodeRow(Window& window, int row) {
  frame::NodePage& node = window.input.Node();
  node.GridSetten->Model().SetCurrentCell(row, 1);
  return node;
}

void Keystroke(benchmark::State& state) {
  auto doc = BoundsModel(state.range(0) == 1);
  Window window(*doc);
  window.host.draws = state.range(0) != 2;
  frame::NodePage& node = OpenNodeRow(window, 500);
  QLineEdit* box = node.TxtPos[0];
  const int before = window.host.redraws;
  bool flip = false;
  for (auto _ : state) {
    box->setText((flip = !flip) ? "1234.5" : "1234.25");
    // Keep the undo log from growing over the whole run.
    if (doc->Session.Undo.UndoPos > 1000) doc->Session.Undo.UndoPos = 0;
  }
  if (window.host.redraws - before != static_cast<int>(state.iterations())) {
    state.SkipWithError("a keystroke did not redraw");
  }
}

void LoadKeystroke(benchmark::State& state) {
  auto doc = BoundsModel(true);
  Window window(*doc);
  window.host.draws = state.range(0) != 2;
  frame::LoadPage& load = window.input.Load();
  window.input.TabPre->setCurrentIndex(frame::InputPages::kLoadPage);
  load.GridLoadF->Model().SetCurrentCell(500, 2);
  QLineEdit* box = load.TxtLoadF[1];
  const int before = window.host.redraws;
  bool flip = false;
  for (auto _ : state) {
    box->setText((flip = !flip) ? "-10.5" : "-10.25");
    if (doc->Session.Undo.UndoPos > 1000) doc->Session.Undo.UndoPos = 0;
  }
  if (window.host.redraws - before != static_cast<int>(state.iterations())) {
    state.SkipWithError("a keystroke did not redraw");
  }
}

void GridKeystroke(benchmark::State& state) {
  auto doc = BoundsModel(false);
  Window window(*doc);
  QLineEdit* box = nullptr;
  if (state.range(0) == 0) {
    window.input.TabPre->setCurrentIndex(frame::InputPages::kElemPage);
    frame::ElementPage& elem = window.input.Element();
    elem.GridZenk->Model().SetCurrentCell(500, 4);
    box = elem.TxtRotAng;
  } else {
    window.input.TabPre->setCurrentIndex(frame::InputPages::kMassPage);
    frame::MassFlagPage& mass = window.input.MassFlag();
    mass.GridMassFlag->Model().SetCurrentCell(500, 4);
    box = mass.TxtMass;
  }
  const int before = window.host.redraws;
  bool flip = false;
  for (auto _ : state) {
    box->setText((flip = !flip) ? "12.5" : "12.25");
    if (doc->Session.Undo.UndoPos > 1000) doc->Session.Undo.UndoPos = 0;
  }
  if (window.host.redraws - before != static_cast<int>(state.iterations())) {
    state.SkipWithError("a keystroke did not redraw");
  }
}

void PatternSwitch(benchmark::State& state) {
  auto doc = BoundsModel(true);
  Window window(*doc);
  frame::LoadPage& load = window.input.Load();
  load.ShowPatterns();  // the pattern list as a model read fills it
  bool other = false;
  for (auto _ : state) {
    load.ComboPLoadScroll->setCurrentIndex((other = !other) ? 1 : 0);
    if (doc->Session.Undo.UndoPos > 1000) doc->Session.Undo.UndoPos = 0;
  }
  if (doc->Model.Model.Patterns.Current != (other ? 2 : 1)) state.SkipWithError("the pattern did not switch");
}

void RowChange(benchmark::State& state) {
  auto doc = BoundsModel(false);
  Window window(*doc);
  frame::NodePage& node = OpenNodeRow(window, 500);
  bool back = false;
  for (auto _ : state) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, (back = !back) ? Qt::NoModifier : Qt::ShiftModifier, "\r");
    QApplication::sendEvent(node.TxtPos[0], &enter);
  }
  const int row = node.SettenEditor().Editor().EditRow();
  if (row != 500 && row != 501) state.SkipWithError("Enter did not move the rows");
}

void JointRowChange(benchmark::State& state) {
  auto doc = BoundsModel(true);
  // The picture keeps the joints of the nodes that lie at one place: each
  // added node joins the frame's node it is laid onto.
  frame::ModelTables& m = doc->Model.Model;
  const int frameNodes = 420;  // the frame's own nodes (BoundsModel)
  m.Joints.Count = static_cast<std::int16_t>(kMaxNodes - frameNodes);
  for (int j = 1; j <= m.Joints.Count; ++j) {
    frame::NodeRecord& added = m.Nodes.Rec[frameNodes + j];
    const frame::NodeRecord& at = m.Nodes.Rec[j];
    added.X = at.X;
    added.Y = at.Y;
    added.Z = at.Z;
    m.Joints.Rec[j] = {static_cast<std::int16_t>(j), static_cast<std::int16_t>(frameNodes + j), 0, 0, 0, "全拘束",
                       "全回転", "全体座標", 0};
  }
  Window window(*doc);
  window.input.TabPre->setCurrentIndex(frame::InputPages::kSetugouPage);
  window.host.draws = state.range(0) == 0;
  frame::JointPage& joint = window.input.Joint();
  bool next = false;
  for (auto _ : state) joint.GridSetugou->Model().SetCurrentCell((next = !next) ? 301 : 300, 2);
  if (!joint.RowEditorOpen()) state.SkipWithError("the joint row did not open");
  state.counters["joints"] = m.Joints.Count;
  state.counters["offered"] = joint.ComboSetugou[2]->count();
}

void Redraw(benchmark::State& state) {
  auto doc = BoundsModel(state.range(0) != 0);
  platform::QImageCanvas pic(benchpicture::kWidth, benchpicture::kHeight);
  for (auto _ : state) frame::RunModelViewPass(pic, doc->Model, doc->Session, doc->View, benchpicture::Inputs(false));
}

BENCHMARK(RefillGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(RefillWindowGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(Keystroke)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(LoadKeystroke)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(2);
BENCHMARK(PatternSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(GridKeystroke)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(RowChange)->Unit(benchmark::kMillisecond);
BENCHMARK(JointRowChange)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

}  // namespace

// The input pages are widgets; the screen is offscreen unless told.
int main(int argc, char** argv) { return benchpicture::RunBenchmarks<QApplication>(argc, argv); }
