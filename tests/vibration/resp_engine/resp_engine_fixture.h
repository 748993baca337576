#pragma once
// What the response engine's tests share: a report kept in memory, the
// displacements, member forces and reactions read back from it the way the
// window's reader finds them, and a column with a mass at its top.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/resp_engine/resp_engine.h"
#include "vibration/resp_model/resp_calc_input.h"
#include "vibration/resp_model/vib_model_build.h"

namespace resptest {

class MemorySink : public vibration::RespReportSink {
 public:
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

inline std::vector<double> Fields(const std::string& line) {
  std::vector<double> v;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t comma = line.find(',', start);
    const std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    v.push_back(basic::Val(field));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return v;
}

// Per output block: the time and, per node 1..nodes, the six total
// displacements (index 0 unused), read as the window's reader does.
struct Block {
  double t = 0;
  std::vector<std::array<double, 7>> disp;          // by node
  std::vector<std::array<double, 10>> startEnd, endEnd;  // by element: fields 1..9
  std::vector<std::array<double, 7>> reactions;     // by restraint entry
};

inline std::vector<Block> ReadBlocks(const std::vector<std::string>& lines, int nodes, int elems, int restraints) {
  std::vector<Block> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("＜変位データ＞") == std::string::npos) continue;
    Block b;
    b.disp.resize(static_cast<std::size_t>(nodes) + 1);
    std::size_t at = i + 2;
    for (int n = 1; n <= nodes; ++n, ++at) {
      const std::vector<double> f = Fields(lines.at(at));
      b.t = f.at(0);
      EXPECT_EQ(static_cast<int>(f.at(1)), n);
      for (int d = 1; d <= 6; ++d) b.disp[static_cast<std::size_t>(n)][static_cast<std::size_t>(d)] = f.at(static_cast<std::size_t>(d + 1));
    }
    at += 3;
    b.startEnd.resize(static_cast<std::size_t>(elems) + 1);
    b.endEnd.resize(static_cast<std::size_t>(elems) + 1);
    for (int e = 1; e <= elems; ++e) {
      EXPECT_NE(lines.at(at).find("［要素番号］"), std::string::npos);
      for (int end = 0; end < 2; ++end) {
        const std::vector<double> f = Fields(lines.at(at + 1 + static_cast<std::size_t>(end)));
        auto& row = end == 0 ? b.startEnd[static_cast<std::size_t>(e)] : b.endEnd[static_cast<std::size_t>(e)];
        for (std::size_t k = 0; k < 9; ++k) row[k + 1] = f.at(k);
      }
      at += 3;
    }
    at += 3 + static_cast<std::size_t>(nodes) + 3;
    b.reactions.resize(static_cast<std::size_t>(restraints) + 1);
    for (int k = 1; k <= restraints; ++k, ++at) {
      const std::vector<double> f = Fields(lines.at(at));
      for (int d = 1; d <= 6; ++d) b.reactions[static_cast<std::size_t>(k)][static_cast<std::size_t>(d)] = f.at(static_cast<std::size_t>(d + 1));
    }
    blocks.push_back(std::move(b));
  }
  return blocks;
}

// A column of height 3 m (mm and N) fixed at node 1, with a node mass at
// its top node 2 and a member of almost no mass: a single mass on a spring
// k = 3EI/L³ in X and Y.
struct Column {
  double L = 3;            // m
  double EI = 205000e6 * 2e-5;
  double k = 3 * 205000e6 * 2e-5 / 27;
  double mass = 1000;      // kg
  double omega = std::sqrt(3 * 205000e6 * 2e-5 / 27 / 1000);
};

inline vibration::VibStructTables ColumnTables(double massKg, double density = 0) {
  vibration::VibStructTables t = vibtest::Empty();
  vibtest::AddNode(t, 0, 0, 0, "全固定");
  vibtest::AddNode(t, 0, 0, 3000);
  vibtest::AddSteel(t, 5000, 2e7, 2e7, 5e6, density);
  vibtest::AddMember(t, 1, 2, 1);
  t.NodeMass[2] = massKg;
  return t;
}

inline vibration::RespCalcInput InputOf(const vibration::VibStructTables& t, const vibration::VibModelConditions& c) {
  const vibration::VibModelBuild b = vibration::BuildVibModel(t, c);
  EXPECT_EQ(b.Status, vibration::VibModelStatus::Ok) << (b.Messages.empty() ? "" : b.Messages.front());
  vibration::RespCalcInput in = vibration::MakeRespCalcInput(b.Model);
  in.NodeMass.assign(static_cast<std::size_t>(t.NodeCount) + 1, 0);
  for (int i = 1; i <= t.NodeCount; ++i) in.NodeMass[static_cast<std::size_t>(i)] = t.NodeMass[i];
  return in;
}

// The column under a step force of 1 kN at its top across it, for steps of
// 0.01 s, the force acting over the first `meshes` steps.
inline vibration::RespCalcInput StepColumn(int steps, int meshes) {
  vibration::VibStructTables t = ColumnTables(1000);
  t.LoadF[2] = {0, 1000, 0, 0};
  vibration::VibModelConditions c;
  c.LoadAct = vibration::LoadActMode::Dynamic;
  vibration::RespCalcInput in = InputOf(t, c);
  in.StepCount = steps;
  in.CalcTime = 0.01 * steps;
  in.WaveKind = vibration::kWaveRectangle;
  in.WaveMeshCount = meshes;
  return in;
}

inline vibration::RespRunResult RunToMemory(const vibration::RespCalcInput& in, MemorySink& sink) {
  std::atomic<bool> stop{false};
  return vibration::RunResponseTo(in, sink, stop);
}

}  // namespace resptest
