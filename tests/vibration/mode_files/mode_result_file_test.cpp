// The saved mode result: the frame sample calculated, saved and opened
// again gives back the conditions, the masses, the title and comment, the
// structure and the modes; a file without its report or with a report that
// does not fit the structure is refused as a whole.

#include <gtest/gtest.h>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "tests/support/test_paths.h"
#include "tests/vibration/saved_result_samples.h"
#include "vibration/exchange/vib_exchange_reader.h"
#include "vibration/mode_files/mode_result_file.h"

namespace vibration::mode {
namespace {

std::vector<std::string> SampleExchangeLines() {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  doc.Model.Model.Title = "門型, 試験";
  doc.Model.Model.Comment = "一行目\r\n二行目";
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
  return out.Lines();
}

struct SavedSample {
  ModeResultFile File;
  ModeResults Modes;
  int Nodes = 0;
};

SavedSample CalculateSample() {
  SavedSample s;
  // The damping of the boxes below.
  s.File = vibtest::SavedModeRun(SampleExchangeLines(), 6, 6, 1, 0.004);
  s.Nodes = s.File.ModelNodeCount;
  ModeResultFile& f = s.File;
  f.AccuracyName = "任意";
  f.DampMass = " 1";
  f.DampStiff = " 0.004";
  f.CrDampMass = " 20";
  f.CrDampStiff = " 0.2";
  f.DampMassRate = "5";
  f.DampStiffRate = "2";
  textfile::LineSource report("report", f.ReportLines);
  ReadModeOptions options;
  options.NodeCount = s.Nodes;
  options.OmitSpurious = true;
  s.Modes = ReadEigenReport(report, options);
  return s;
}

TEST(ModeResultFile, SavedAndOpenedAgain) {
  const SavedSample saved = CalculateSample();
  const std::vector<std::string> lines = ModeResultFileLines(saved.File);
  EXPECT_EQ(lines[0], "\"ゼンク１２－振動モード解析データ\"");
  EXPECT_EQ(lines[3], "\"計算精度\",\"任意\",\"精度係数\",6");
  EXPECT_EQ(lines[7], "\"集中質量設定数\"," + std::to_string(saved.File.AddedMasses.size()));
  EXPECT_EQ(lines[8], "\"節点No\",1,\"集中質量(kg)\",1001.5");
  textfile::LineSource in("sample.ZM12", lines);
  const OpenedModeResult opened = OpenModeResult(in, true, 0);
  const ModeResultFile& f = opened.File;
  EXPECT_EQ(f.DataFileName, saved.File.DataFileName);
  EXPECT_EQ(f.AccuracyName, "任意");
  EXPECT_EQ(f.Divisions, 6);
  EXPECT_EQ(f.DampMass, " 1");
  EXPECT_EQ(f.DampStiff, " 0.004");
  EXPECT_EQ(f.CrDampMass, " 20");
  EXPECT_EQ(f.CrDampStiff, " 0.2");
  EXPECT_EQ(f.DampMassRate, "5");
  EXPECT_EQ(f.DampStiffRate, "2");
  EXPECT_EQ(f.AddedMasses, saved.File.AddedMasses);
  EXPECT_EQ(f.ReportLines, saved.File.ReportLines);
  EXPECT_EQ(f.Title, "門型, 試験");
  EXPECT_EQ(f.Comment, "一行目\r\n二行目");
  EXPECT_GT(opened.Structure.NodeCount, 0);
  EXPECT_EQ(opened.Model.Model.NodeCount(), saved.Nodes);
  ASSERT_EQ(opened.Modes.Count, saved.Modes.Count);
  for (int k = 1; k <= saved.Modes.Count; ++k) {
    EXPECT_EQ(opened.Modes.Freq[static_cast<std::size_t>(k)], saved.Modes.Freq[static_cast<std::size_t>(k)]);
    EXPECT_EQ(opened.Modes.Shape[static_cast<std::size_t>(k)][2].DispX, saved.Modes.Shape[static_cast<std::size_t>(k)][2].DispX);
  }
  // Saved again, the opened result gives the same file.
  ModeResultFile again = f;
  EXPECT_EQ(ModeResultFileLines(again), lines);
}

TEST(ModeResultFile, BrokenFilesAreRefusedWhole) {
  const SavedSample saved = CalculateSample();
  const std::vector<std::string> lines = ModeResultFileLines(saved.File);
  // Without its report marker.
  std::vector<std::string> noReport;
  for (const std::string& l : lines) {
    if (l.find(kReportMarker) == std::string::npos) noReport.push_back(l);
  }
  textfile::LineSource a("a.ZM12", noReport);
  EXPECT_THROW(OpenModeResult(a, true, 0), textfile::FileError);
  // A report cut short.
  ModeResultFile cut = saved.File;
  cut.ReportLines.resize(cut.ReportLines.size() / 2);
  textfile::LineSource b("b.ZM12", ModeResultFileLines(cut));
  EXPECT_THROW(OpenModeResult(b, true, 0), textfile::FileError);
  // A mass count that is not a number.
  std::vector<std::string> badMass = lines;
  badMass[7] = "\"集中質量設定数\",x";
  textfile::LineSource c("c.ZM12", badMass);
  EXPECT_THROW(OpenModeResult(c, true, 0), textfile::FileError);
}

// The largest structure the frame program hands over (999 nodes and
// members) makes more than 5000 exchange lines; its result opens again whole,
// the masses of the last nodes included.
// A damped result whose figures contradict each other: a pair's modulus or
// frequency beside its real and imaginary parts, a largest term of M, C or
// K beside the model rebuilt from the structure and the boxes' damping, or
// boxes without damping beside a report of damped pairs. Each is refused
// at the line that holds it (the damping named where C disagrees).
TEST(ModeResultFile, FiguresThatContradictEachOtherAreRefusedAtTheirLine) {
  const SavedSample saved = CalculateSample();
  const std::vector<std::string> lines = ModeResultFileLines(saved.File);
  const auto lineWith = [&lines](const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << text;
    return 0;
  };
  // The field of a line (cut at every comma) times 1.001: beyond the
  // rounding of 15 written digits.
  const auto scaled = [](std::string line, int field) {
    std::vector<std::string> f{""};
    for (const char c : line) {
      if (c == ',') {
        f.emplace_back();
      } else {
        f.back() += c;
      }
    }
    f[static_cast<std::size_t>(field - 1)] = basic::PlainNumberText(1.001 * basic::Val(f[static_cast<std::size_t>(field - 1)]));
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out;
  };
  // The second row of the first pair is the one read.
  const int pair = lineWith("No.、      実数部") + 2;
  struct Case {
    const char* Name;
    int Line, Field;
    std::string Cause;
  } cases[] = {
      {"a real part", pair, 2, "が合いません"},
      {"an imaginary part", pair, 3, "が合いません"},
      {"a modulus", pair, 4, "が合いません"},
      {"a frequency", pair, 5, "が合いません"},
      {"the largest term of M", lineWith("Ｍ行列要素の最大値"), 2, "解析モデルの値"},
      {"the largest term of C", lineWith("Ｃ行列要素の最大値"), 2, "（減衰係数は5行目）"},
      {"the largest term of K", lineWith("Ｋ行列要素の最大値"), 2, "解析モデルの値"},
      {"the stiffness-proportional coefficient", 5, 4, "（減衰係数は5行目）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> damaged = lines;
    std::string& line = damaged[static_cast<std::size_t>(c.Line - 1)];
    if (c.Line == 5) {
      line = "\"質量比例減衰係数\",\" 1\",\"剛性比例減衰係数\",\"0.005\"";
    } else {
      line = scaled(line, c.Field);
    }
    textfile::LineSource in("d.ZM12", damaged);
    try {
      (void)OpenModeResult(in, true, 0);
      ADD_FAILURE() << "read";
    } catch (const textfile::FileError& e) {
      // A box's damping shows in C, whose line names the box's.
      EXPECT_EQ(e.Line(), c.Line == 5 ? lineWith("Ｃ行列要素の最大値") : c.Line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Cause), std::string::npos) << e.what();
    }
  }
  // Boxes without damping beside a report of damped pairs.
  std::vector<std::string> undamped = lines;
  undamped[4] = "\"質量比例減衰係数\",\"0\",\"剛性比例減衰係数\",\"0\"";
  textfile::LineSource in("u.ZM12", undamped);
  try {
    (void)OpenModeResult(in, true, 0);
    ADD_FAILURE() << "read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 5) << e.what();
  }
}

TEST(ModeResultFile, LargestStructuresOpenAgain) {
  frame::FrameDoc doc;
  frame::ModelTables& m = doc.Model.Model;
  m.Units.Force = 2;
  m.Units.Length = 0;
  frame::MaterialRecord& mat = m.Materials.Rec[1];
  mat.E = 205000, mat.Poisson = 0.3, mat.Density = 7.85, mat.A = 1e4, mat.IyB = 8e7, mat.IzB = 3e7, mat.IxB = 1e8;
  m.Nodes.Count = 999;
  for (int i = 1; i <= 999; ++i) {
    frame::NodeRecord& n = m.Nodes.Rec[i];
    n.X = (i - 1) % 37 * 1000.0;
    n.Z = (i - 1) / 37 * 1000.0;
    n.SupportKind = i <= 37 ? "全固定" : "自由";
    n.Mass = i;
  }
  for (int e = 1; e <= 999; ++e) {
    // Columns up the grid, then beams along its rows.
    const int a = e <= 962 ? e : 37 + (e - 963) + (e - 963) / 36;
    frame::ElemRecord& r = m.Elems.Rec[e];
    r.StartNode = static_cast<std::int16_t>(a);
    r.EndNode = static_cast<std::int16_t>(e <= 962 ? a + 37 : a + 1);
  }
  m.Elems.Count = 999;
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [big.ZS12]", 1, out);
  const std::vector<std::string> exchange = out.Lines();
  ASSERT_GT(exchange.size(), 5000u);
  textfile::LineSource in("ZENK3DVIB.TMP", exchange);
  VibStructTables t;
  ASSERT_EQ(ReadVibTmp(in, t, {3.141592653589793}), VibReadOutcome::Structure);
  ModeModelSettings settings;
  settings.Divisions = 1;
  settings.NodeMasses.assign(1000, 0.0);
  for (int i = 1; i <= 999; ++i) settings.NodeMasses[static_cast<std::size_t>(i)] = t.NodeMass[i];
  EXPECT_EQ(settings.NodeMasses[999], 999);
  const ModelBuild build = BuildModeModel(t, settings);
  ASSERT_EQ(build.Status, ModelStatus::Built);
  EngineInput input;
  input.ModeCount = 3;
  const EngineRun run = RunModeEngine(build.Model, input);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  ModeResultFile f;
  f.Divisions = 1;
  f.AddedMasses.assign(settings.NodeMasses.begin() + 1, settings.NodeMasses.end());
  f.ModelNodeCount = build.Model.NodeCount();
  f.ModelElemCount = build.Model.ElemCount();
  f.ExchangeLines = exchange;
  f.ReportLines = EigenReportLines(run, {});
  textfile::LineSource file("big.ZM12", ModeResultFileLines(f));
  const OpenedModeResult opened = OpenModeResult(file, true, 0);
  EXPECT_EQ(opened.Structure.NodeCount, 999);
  EXPECT_EQ(opened.Structure.NodeMass[999], 999);
  EXPECT_EQ(opened.File.AddedMasses.back(), 999);
  ASSERT_EQ(opened.Modes.Count, 3);
  EXPECT_NEAR(opened.Modes.Freq[1], NaturalFrequency(run.Lambda[0]), 1e-12 * opened.Modes.Freq[1]);
}

}  // namespace
}  // namespace vibration::mode
