// A saved mode result is opened only beside the structure it was computed
// from: over generated frames (seeded; every unit, several divisions, with
// and without node masses and damping) the untouched result opens, and
// every single change of a structure or condition value that moves a
// frequency or a mode shape beyond the digits shown is refused. The
// frame program's sample with the Iy of its material halved, which the
// largest diagonal terms do not see, is refused at its mode.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/basic/number_text.h"
#include "tests/vibration/vib_generated_frames.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_files/mode_result_file.h"
#include "vibration/mode_files/mode_result_physics.h"

namespace vibration::mode {
namespace mode_physics_test {

// The conditions of one saved result.
struct Conditions {
  int Divisions = 2;
  std::vector<double> Masses;  // kg by node from 1; empty: none added
  double Alpha = 0, Beta = 0;
};

VibStructTables TablesOf(const std::vector<std::string>& exchange) {
  textfile::LineSource in("ZENK3DVIB.TMP", exchange);
  VibStructTables t;
  EXPECT_EQ(ReadVibTmp(in, t, {3.141592653589793}), VibReadOutcome::Structure);
  return t;
}

struct Calculated {
  ModelBuild Build;
  EngineRun Engine;
};

Calculated Calculate(const std::vector<std::string>& exchange, const Conditions& c) {
  const VibStructTables t = TablesOf(exchange);
  ModeModelSettings s;
  s.Divisions = c.Divisions;
  if (!c.Masses.empty()) {
    s.NodeMasses.assign(1, 0.0);
    s.NodeMasses.insert(s.NodeMasses.end(), c.Masses.begin(), c.Masses.end());
  }
  Calculated r;
  r.Build = BuildModeModel(t, s);
  EXPECT_EQ(r.Build.Status, ModelStatus::Built);
  EngineInput in;
  in.ModeCount = 6;
  in.MassCoef = c.Alpha;
  in.StiffCoef = c.Beta;
  r.Engine = RunModeEngine(r.Build.Model, in);
  EXPECT_EQ(r.Engine.Status, EngineStatus::Solved) << EngineMessage(r.Engine);
  return r;
}

// The saved file of a run: its report beside the exchange lines and the
// conditions given (which may be others than the run's).
std::vector<std::string> SavedLines(const Calculated& run, const std::vector<std::string>& exchange, const Conditions& c) {
  ModeResultFile f;
  f.DataFileName = "generated.ZS12";
  f.AccuracyName = "任意";
  f.Divisions = static_cast<std::int16_t>(c.Divisions);
  f.DampMass = basic::Str(c.Alpha);
  f.DampStiff = basic::Str(c.Beta);
  f.DampMassRate = "0";
  f.DampStiffRate = "0";
  f.AddedMasses = c.Masses;
  f.ModelNodeCount = run.Build.Model.NodeCount();
  f.ModelElemCount = run.Build.Model.ElemCount();
  f.ExchangeLines = exchange;
  f.ReportLines = EigenReportLines(run.Engine, {});
  return ModeResultFileLines(f);
}

// How the result opens: empty when it is taken, else the refusal.
std::string Opened(const std::vector<std::string>& lines) {
  textfile::LineSource in("result.ZM12", lines);
  try {
    (void)OpenModeResult(in, true, kRequestedOfTheReport);
    return "";
  } catch (const textfile::FileError& e) {
    return e.what();
  }
}

// Whether two runs differ in what the window shows of them beyond its
// digits (a millionth of a frequency, of a shape's largest component).
bool ShowsOtherwise(const EngineRun& a, const EngineRun& b) {
  if (a.Lambda.size() != b.Lambda.size() || a.Rows.size() != b.Rows.size() || a.NodeCount != b.NodeCount) return true;
  if (a.Damped() != b.Damped()) return true;
  for (std::size_t k = 0; k < a.Lambda.size(); ++k) {
    if (std::fabs(std::sqrt(a.Lambda[k]) - std::sqrt(b.Lambda[k])) > 1e-6 * std::sqrt(a.Lambda[k])) return true;
    // The damped pair the list shows of a damped mode.
    const DampedPair p = DampedPairOf(a.Lambda[k], a.MassCoef, a.StiffCoef), q = DampedPairOf(b.Lambda[k], b.MassCoef, b.StiffCoef);
    if (std::fabs(p.Real - q.Real) > 1e-6 * p.Magnitude || std::fabs(p.Imag - q.Imag) > 1e-6 * p.Magnitude) return true;
    double big = 0, plus = 0, minus = 0;
    for (int n = 1; n <= a.NodeCount; ++n) {
      for (int d = 1; d <= 6; ++d) {
        const double x = a.Component(k, n, d), y = b.Component(k, n, d);
        big = std::max(big, std::fabs(x));
        plus = std::max(plus, std::fabs(x - y));
        minus = std::max(minus, std::fabs(x + y));
      }
    }
    if (std::min(plus, minus) > 1e-6 * big) return true;
  }
  return false;
}

Conditions ConditionsOf(std::uint32_t seed, int nodes) {
  std::mt19937 rng(seed * 7919u);
  Conditions c;
  c.Divisions = vibtest::Pick(rng, 1, 4);
  if (vibtest::Pick(rng, 0, 1)) {
    for (int i = 1; i <= nodes; ++i) c.Masses.push_back(vibtest::Pick(rng, 0, 1) ? vibtest::Uniform(rng, 10, 2000) : 0);
  }
  if (vibtest::Pick(rng, 0, 2) == 0) {
    c.Alpha = 0.25 * vibtest::Pick(rng, 1, 4);
    c.Beta = 0.001 * vibtest::Pick(rng, 0, 3);
  }
  return c;
}

// The condition changes of a saved result: the node masses, the damping.
std::vector<std::pair<std::string, Conditions>> ConditionChanges(const Conditions& c, int freeNode) {
  std::vector<std::pair<std::string, Conditions>> out;
  Conditions m = c;
  if (m.Masses.empty()) m.Masses.assign(static_cast<std::size_t>(freeNode), 0.0);
  m.Masses[static_cast<std::size_t>(freeNode - 1)] += 1000;
  out.emplace_back("node mass added", m);
  if (!c.Masses.empty()) {
    Conditions none = c;
    none.Masses.clear();
    out.emplace_back("node masses left out", none);
  }
  Conditions d = c;
  d.Alpha = c.Alpha == 0 ? 0.5 : c.Alpha * 1.5;
  out.emplace_back("mass-proportional damping", d);
  return out;
}

TEST(ModeResultPhysics, GeneratedFramesOpenOnlyBesideTheirOwnStructure) {
  vibtest::ChangeTally tally;
  for (const std::uint32_t seed : vibtest::PhysicsSeeds({1, 2, 3})) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const vibtest::GeneratedFrame g = vibtest::GenerateFrame(seed);
    const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
    const Conditions c = ConditionsOf(seed, g.Nodes);
    const Calculated run = Calculate(exchange, c);
    ASSERT_EQ(run.Engine.Status, EngineStatus::Solved);
    EXPECT_EQ(Opened(SavedLines(run, exchange, c)), "") << "divisions " << c.Divisions;

    for (const vibtest::NamedChange& change : vibtest::StructureChanges(g.FreeNode)) {
      SCOPED_TRACE(change.Name);
      const std::vector<std::string> other = vibtest::ExchangeLinesOf(vibtest::GenerateFrame(seed, change.Change));
      const Calculated changed = Calculate(other, c);
      tally.Judge(ShowsOtherwise(run.Engine, changed.Engine), [&] { return Opened(SavedLines(run, other, c)); });
    }
    for (const auto& [name, changedConditions] : ConditionChanges(c, g.FreeNode)) {
      SCOPED_TRACE(name);
      const Calculated changed = Calculate(exchange, changedConditions);
      tally.Judge(ShowsOtherwise(run.Engine, changed.Engine),
                  [&] { return Opened(SavedLines(run, exchange, changedConditions)); });
    }
  }
  // The changes are ones the results show.
  EXPECT_GT(tally.Refused, 3 * tally.Unseen);
}

// Every division and every unit of one frame: the right result is taken.
TEST(ModeResultPhysics, RightResultsOpenAtEveryDivisionAndUnit) {
  for (int divisions = 1; divisions <= 8; divisions *= 2) {
    for (const std::uint32_t seed : {11u, 12u, 13u, 14u}) {
      const vibtest::GeneratedFrame g = vibtest::GenerateFrame(seed);
      const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
      Conditions c = ConditionsOf(seed, g.Nodes);
      c.Divisions = divisions;
      const Calculated run = Calculate(exchange, c);
      ASSERT_EQ(run.Engine.Status, EngineStatus::Solved);
      EXPECT_EQ(Opened(SavedLines(run, exchange, c)), "")
          << "seed " << seed << ", divisions " << divisions << ", units " << g.Doc.Model.Model.Units.Force << "/"
          << g.Doc.Model.Model.Units.Length;
    }
  }
}

// The sample of the frame program, as the report has it: the Iy of
// material 1 halved (72100000 → 36050000) leaves the largest diagonal
// terms as they were but no mode of the saved report is one of it.
TEST(ModeResultPhysics, HalvedIyOfTheSampleIsRefusedAtItsMode) {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  const auto exchangeOf = [&doc] {
    basic::SeqWriter out;
    frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
    return out.Lines();
  };
  const std::vector<std::string> exchange = exchangeOf();
  ASSERT_EQ(doc.Model.Model.Materials.Rec[1].IyB, 72100000);
  doc.Model.Model.Materials.Rec[1].IyB = 36050000;
  const std::vector<std::string> halved = exchangeOf();
  Conditions c;
  c.Divisions = 4;
  const Calculated run = Calculate(exchange, c);
  const std::vector<std::string> lines = SavedLines(run, halved, c);
  const std::string refusal = Opened(lines);
  ASSERT_NE(refusal, "");
  EXPECT_NE(refusal.find("振動モード"), std::string::npos) << refusal;
  // Named at the head of a mode's vector block.
  const std::size_t at = refusal.find("行目)");
  ASSERT_NE(at, std::string::npos) << refusal;
  const std::size_t open = refusal.rfind('(', at);
  const int line = std::stoi(refusal.substr(open + 1, at - open - 1));
  ASSERT_GE(line, 1);
  EXPECT_NE(lines[static_cast<std::size_t>(line - 1)].find("＜固有ベクトル＞"), std::string::npos) << refusal;
}

// The report's vectors as the model has them: a component in a held
// direction, and a vector not of length 1 (the same shape twice as large),
// are refused; the untouched report is taken.
TEST(ModeResultPhysics, VectorsOfTheModelsFormOnly) {
  const vibtest::GeneratedFrame g = vibtest::GenerateFrame(5);
  const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
  Conditions c;
  const Calculated run = Calculate(exchange, c);
  const std::vector<std::string> lines = SavedLines(run, exchange, c);
  ASSERT_EQ(Opened(lines), "");
  std::size_t head = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("＜固有ベクトル＞") != std::string::npos) {
      head = i;
      break;
    }
  }
  ASSERT_GT(head, 0u);
  // Node 1 is a support: its δ line is 4 lines below the head.
  std::vector<std::string> held = lines;
  std::string& line = held[head + 4];
  const std::string label = "\"δX=\",";
  ASSERT_EQ(line.rfind(label, 0), 0u) << line;
  const std::size_t end = line.find(',', label.size());
  ASSERT_EQ(basic::Val(line.substr(label.size(), end - label.size())), 0) << line;
  line.replace(label.size(), end - label.size(), ".001");
  const std::string heldRefusal = Opened(held);
  EXPECT_NE(heldRefusal.find("(" + std::to_string(head + 5) + "行目)"), std::string::npos) << heldRefusal;

  Calculated twice = run;
  for (double& v : twice.Engine.Vectors[0]) v *= 2;
  const std::vector<std::string> doubledLines = SavedLines(twice, exchange, c);
  const std::string doubledRefusal = Opened(doubledLines);
  EXPECT_NE(doubledRefusal.find("長さ"), std::string::npos) << doubledRefusal;
}

}  // namespace mode_physics_test
}  // namespace vibration::mode
