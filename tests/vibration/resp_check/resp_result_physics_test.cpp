// A saved response result is opened only beside the structure and the
// conditions it was computed with: over generated frames (seeded; every
// unit, wave kind, load kind and force ratio, with and without damping
// and node masses) the untouched result opens, and every single change of a
// structure or condition value that moves the history beyond the digits
// shown is refused; the issue's cases are refused at the condition's line
// where it has one.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "tests/vibration/vib_generated_frames.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/resp_check/resp_result_physics.h"

namespace vibration {
namespace resp_physics_test {

struct Saved {
  RespConditions Conditions;
  std::vector<double> Masses;  // the node masses of the run, kg from node 1 (lumped masses on)
};

VibStructTables TablesOf(const std::vector<std::string>& exchange) {
  textfile::LineSource in("ZENK3DVIB.TMP", exchange);
  VibStructTables t;
  EXPECT_EQ(ReadVibTmp(in, t), VibReadOutcome::Structure);
  return t;
}

struct Calculated {
  RespCalcInput Input;
  std::vector<std::string> Report;
  RespResultTables Tables;
  bool Ran = false;
  std::string Refusal;  // why the calculation did not run
};

// The Calculate command on the structure with the masses given.
Calculated Calculate(const std::vector<std::string>& exchange, const Saved& s, const std::string& templatePath = {}) {
  VibStructTables t = TablesOf(exchange);
  for (std::size_t i = 0; i < s.Masses.size(); ++i) t.NodeMass[static_cast<int>(i) + 1] = s.Masses[i];
  const RespCalcSettings settings = SettingsOf(s.Conditions, templatePath);
  const RespCalcPlan plan = PlanRespCalc(t, settings);
  Calculated r;
  if (plan.Refusal) {
    r.Refusal = *plan.Refusal;
    return r;
  }
  const RespCalcPrepared prepared = PrepareRespCalc(t, settings, plan);
  if (prepared.Status != VibModelStatus::Ok) {
    r.Refusal = prepared.Messages.empty() ? "no supports" : prepared.Messages.front();
    return r;
  }
  r.Input = prepared.Input;
  resptest::MemorySink sink;
  const RespRunResult result = resptest::RunToMemory(r.Input, sink);
  if (result.Status != RespRunStatus::Completed) {
    r.Refusal = result.Message;
    return r;
  }
  r.Report = sink.lines;
  textfile::LineSource rep("SolverRV2V.rep", r.Report);
  ReadRespReport(rep, ReaderModelOf(r.Input, t), r.Tables);
  r.Ran = true;
  return r;
}

std::vector<std::string> SavedLines(const Calculated& run, const std::vector<std::string>& exchange, const Saved& s) {
  RespResultFile f;
  f.DataFileName = "generated.ZS12";
  f.Conditions = s.Conditions;
  if (s.Conditions.LumpedMasses) f.AddedMasses = s.Masses;
  f.ModelNodeCount = run.Input.NodeCount();
  f.ModelElemCount = run.Input.ElemCount();
  f.ExchangeLines = exchange;
  f.ReportLines = run.Report;
  f.Title = "generated";
  return RespResultFileLines(f);
}

std::string Opened(const std::vector<std::string>& lines, const TemplatePathOf& templates = {}) {
  textfile::LineSource in("result.ZR12", lines);
  try {
    (void)OpenCheckedRespResult(in, RespResultTables{}, templates);
    return "";
  } catch (const textfile::FileError& e) {
    return e.what();
  }
}

// Whether two runs' histories differ beyond the digits shown: by more than
// a millionth of the largest value of a history anywhere in it.
bool ShowsOtherwise(const Calculated& a, const Calculated& b) {
  if (!b.Ran) return true;
  const RespResultTables& x = a.Tables;
  const RespResultTables& y = b.Tables;
  if (x.OutCount != y.OutCount || x.NodeCount != y.NodeCount || x.ElemCount != y.ElemCount) return true;
  const auto differ = [](const std::vector<double>& p, const std::vector<double>& q) {
    double big = 0, diff = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
      big = std::max(big, std::fabs(p[i]));
      diff = std::max(diff, std::fabs(p[i] - q[i]));
    }
    return diff > 1e-6 * big;
  };
  for (int h = 0; h < kNodeHistories; ++h) {
    if (differ(x.Node[static_cast<std::size_t>(h)], y.Node[static_cast<std::size_t>(h)])) return true;
  }
  for (int h = 0; h < kElemHistories; ++h) {
    if (differ(x.Elem[static_cast<std::size_t>(h)], y.Elem[static_cast<std::size_t>(h)])) return true;
  }
  return false;
}

Saved SavedOf(std::uint32_t seed, const VibStructTables& t) {
  std::mt19937 rng(seed * 104729u);
  Saved s;
  RespConditions& c = s.Conditions;
  c.AccuracyIndex = 4;
  c.Divisions = std::to_string(vibtest::Pick(rng, 1, 2));
  c.LoadKind = vibtest::Pick(rng, 0, 2);
  c.DynamicG = {"", basic::CStr(vibtest::Uniform(rng, 0.05, 0.5)), "0", basic::CStr(vibtest::Uniform(rng, 0, 0.3))};
  c.Page = ForcePage::Fixed;
  c.CalcTime[0] = basic::CStr(0.05 * vibtest::Pick(rng, 4, 20));
  c.StepCount = std::to_string(vibtest::Pick(rng, 20, 40));
  c.ForceRatio = kForceRatioItems[static_cast<std::size_t>(vibtest::Pick(rng, 0, 7))];
  c.WaveKind = vibtest::Pick(rng, 0, 6);
  if (vibtest::Pick(rng, 0, 1)) {
    c.DampMass = basic::CStr(0.25 * vibtest::Pick(rng, 0, 4));
    c.DampStiff = basic::CStr(0.0005 * vibtest::Pick(rng, 0, 4));
  }
  c.LumpedMasses = vibtest::Pick(rng, 0, 1) == 1;
  if (c.LumpedMasses) {
    // Masses of many digits: the file keeps fifteen of them.
    for (int i = 1; i <= t.NodeCount; ++i) s.Masses.push_back(t.NodeMass[i] + vibtest::Uniform(rng, 0, 500) / 3);
  }
  return s;
}

std::vector<std::pair<std::string, Saved>> ConditionChanges(const Saved& s, int freeNode, const VibStructTables& t) {
  std::vector<std::pair<std::string, Saved>> out;
  const auto with = [&](const std::string& name, const std::function<void(Saved&)>& f) {
    Saved c = s;
    f(c);
    out.emplace_back(name, c);
  };
  with("force ratio", [](Saved& c) {
    c.Conditions.ForceRatio = c.Conditions.ForceRatio == "10%" ? "20%" : "10%";
  });
  with("wave", [](Saved& c) { c.Conditions.WaveKind = c.Conditions.WaveKind == kWaveHalfSine ? kWaveRectangle : kWaveHalfSine; });
  with("load kind", [](Saved& c) { c.Conditions.LoadKind = c.Conditions.LoadKind == 1 ? 0 : 1; });
  with("mass-proportional damping", [](Saved& c) {
    c.Conditions.DampMass = BoxNumber(c.Conditions.DampMass) == 0 ? "0.5" : basic::CStr(BoxNumber(c.Conditions.DampMass) * 1.5);
  });
  with("stiffness-proportional damping", [](Saved& c) {
    c.Conditions.DampStiff = basic::CStr(BoxNumber(c.Conditions.DampStiff) + 0.001);
  });
  with("dynamic acceleration X", [](Saved& c) { c.Conditions.DynamicG[1] = basic::CStr(BoxNumber(c.Conditions.DynamicG[1]) * 1.1); });
  with("static acceleration Z", [](Saved& c) { c.Conditions.StaticG[3] = "-0.9"; });
  with("node mass", [&](Saved& c) {
    if (!c.Conditions.LumpedMasses) {
      c.Conditions.LumpedMasses = true;
      for (int i = 1; i <= t.NodeCount; ++i) c.Masses.push_back(t.NodeMass[i]);
    }
    c.Masses[static_cast<std::size_t>(freeNode - 1)] += 1000;
  });
  return out;
}

TEST(RespResultPhysics, GeneratedFramesOpenOnlyBesideTheirOwnStructureAndConditions) {
  vibtest::ChangeTally tally;
  for (const std::uint32_t seed : vibtest::PhysicsSeeds({1, 2, 3})) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const vibtest::GeneratedFrame g = vibtest::GenerateFrame(seed);
    const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
    const VibStructTables t = TablesOf(exchange);
    Saved s = SavedOf(seed, t);
    const Calculated run = Calculate(exchange, s);
    ASSERT_TRUE(run.Ran) << run.Refusal;
    EXPECT_EQ(Opened(SavedLines(run, exchange, s)), "")
        << "wave " << s.Conditions.WaveKind << ", ratio " << s.Conditions.ForceRatio << ", load kind " << s.Conditions.LoadKind;

    for (const vibtest::NamedChange& change : vibtest::StructureChanges(g.FreeNode)) {
      SCOPED_TRACE(change.Name);
      const std::vector<std::string> other = vibtest::ExchangeLinesOf(vibtest::GenerateFrame(seed, change.Change));
      // A mass of the frame goes with the structure's, unless the masses of
      // the node mass dialog replace them.
      Saved c = s;
      if (c.Conditions.LumpedMasses) {
        const VibStructTables o = TablesOf(other);
        for (int i = 1; i <= o.NodeCount; ++i) c.Masses[static_cast<std::size_t>(i - 1)] += o.NodeMass[i] - t.NodeMass[i];
      }
      const Calculated changed = Calculate(other, c);
      tally.Judge(ShowsOtherwise(run, changed), [&] { return Opened(SavedLines(run, other, c)); });
    }
    for (const auto& [name, c] : ConditionChanges(s, g.FreeNode, t)) {
      SCOPED_TRACE(name);
      const Calculated changed = Calculate(exchange, c);
      tally.Judge(ShowsOtherwise(run, changed), [&] { return Opened(SavedLines(run, exchange, c)); });
    }
  }
  EXPECT_GT(tally.Refused, 5 * tally.Unseen);
}

// Every unit and wave kind: the right result is taken.
TEST(RespResultPhysics, RightResultsOpenAtEveryUnitAndWave) {
  for (const std::uint32_t seed : {21u, 22u, 23u, 24u, 25u, 26u, 27u}) {
    const vibtest::GeneratedFrame g = vibtest::GenerateFrame(seed);
    const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
    Saved s = SavedOf(seed, TablesOf(exchange));
    s.Conditions.WaveKind = static_cast<int>(seed % 7);
    const Calculated run = Calculate(exchange, s);
    ASSERT_TRUE(run.Ran);
    EXPECT_EQ(Opened(SavedLines(run, exchange, s)), "")
        << "seed " << seed << ", units " << g.Doc.Model.Model.Units.Force << "/" << g.Doc.Model.Model.Units.Length;
  }
}

// The frame's loads as the external force, on members cut in two.
Saved DynamicLoads() {
  Saved s;
  s.Conditions.AccuracyIndex = 4;
  s.Conditions.Divisions = "2";
  s.Conditions.LoadKind = 1;
  return s;
}

// The issue's cases on one frame: each refused, at the condition's line
// where the report names it.
TEST(RespResultPhysics, TheIssuesCasesAreRefusedAtTheirLines) {
  const vibtest::GeneratedFrame g = vibtest::GenerateFrame(7);
  const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
  Saved s = DynamicLoads();
  RespConditions& c = s.Conditions;
  c.DynamicG = {"", "0.2", "0", "0"};
  c.CalcTime[0] = "0.4";
  c.StepCount = "40";
  c.ForceRatio = "10%";
  c.WaveKind = kWaveRectangle;
  const Calculated run = Calculate(exchange, s);
  ASSERT_TRUE(run.Ran);
  ASSERT_EQ(Opened(SavedLines(run, exchange, s)), "");
  const auto refusedAt = [&](const Saved& other, const std::string& line) {
    const std::string refusal = Opened(SavedLines(run, exchange, other));
    EXPECT_NE(refusal.find(line), std::string::npos) << refusal;
  };
  Saved ratio = s;
  ratio.Conditions.ForceRatio = "20%";
  refusedAt(ratio, "(9行目)");
  Saved wave = s;
  wave.Conditions.WaveKind = kWaveHalfSine;
  refusedAt(wave, "(9行目)");
  Saved kind = s;
  kind.Conditions.LoadKind = 0;
  refusedAt(kind, "(9行目)");
  Saved damping = s;
  damping.Conditions.DampMass = "0.5";
  refusedAt(damping, "(7行目)");
  // What belongs to no line of the conditions: the history's own line.
  for (const vibtest::NamedChange& change : vibtest::StructureChanges(g.FreeNode)) {
    if (change.Name != "node moved 100 mm up" && change.Name != "E of material 1") continue;
    const std::string refusal = Opened(SavedLines(run, vibtest::ExchangeLinesOf(vibtest::GenerateFrame(7, change.Change)), s));
    EXPECT_NE(refusal.find("構造データ"), std::string::npos) << change.Name << ": " << refusal;
  }
}

// A load template's page: checked over its steps when the template is at
// hand (the same name with another wave is refused at the page's line),
// and without it with the wave its report gives (a structure changed is
// refused all the same).
TEST(RespResultPhysics, TemplatePagesAreCheckedWithTheirTemplate) {
  testsupport::TempFolder folder("resp_physics_template");
  const auto writeTemplate = [&folder](const std::string& file, double scale) {
    std::vector<std::string> lines{"名称,試験外力", "時間,0.3", "時間間隔,.01", "x,x"};
    for (int i = 1; i <= 30; ++i) lines.push_back(std::to_string(i) + "," + basic::CStr(scale * std::sin(0.3 * i)));
    const std::string path = (folder.Path() / file).string();
    textfile::WriteLines(path, lines);
    return path;
  };
  const std::string path = writeTemplate("LoadPattern01.csv", 1), other = writeTemplate("LoadPattern02.csv", 1.5);
  const vibtest::GeneratedFrame g = vibtest::GenerateFrame(9);
  const std::vector<std::string> exchange = vibtest::ExchangeLinesOf(g);
  Saved s = DynamicLoads();
  RespConditions& c = s.Conditions;
  c.Page = ForcePage::LoadTemplate;
  c.CalcTime[1] = "0.4";
  c.LoadPatternName = "試験外力";
  const Calculated run = Calculate(exchange, s, path);
  ASSERT_TRUE(run.Ran) << run.Refusal;
  const std::vector<std::string> lines = SavedLines(run, exchange, s);
  const auto at = [](const std::string& p) {
    return [p](ForcePage page, const std::string& name) { return page == ForcePage::LoadTemplate && name == "試験外力" ? p : ""; };
  };
  EXPECT_EQ(Opened(lines, at(path)), "");
  EXPECT_EQ(Opened(lines), "");
  const std::string refusal = Opened(lines, at(other));
  EXPECT_NE(refusal.find("(10行目)"), std::string::npos) << refusal;
  for (const vibtest::NamedChange& change : vibtest::StructureChanges(g.FreeNode)) {
    if (change.Name != "E of material 1") continue;
    const std::vector<std::string> changed = SavedLines(run, vibtest::ExchangeLinesOf(vibtest::GenerateFrame(9, change.Change)), s);
    EXPECT_NE(Opened(changed), "");
    EXPECT_NE(Opened(changed, at(path)), "");
  }
}

}  // namespace resp_physics_test
}  // namespace vibration
