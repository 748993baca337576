#include "vibration/mode_files/mode_result_physics.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/basic/number_text.h"

namespace vibration::mode {
namespace {

// The half unit of the fifteenth significant digit, relative: how far a
// written number may be from the value it was written of.
constexpr double kWrittenDigits = 5e-15;
// What the iteration of a large model converges its modes to, relative to
// the operator (its tolerance is 1e-13; the written digits come on top).
constexpr double kIterationDigits = 1e-13;
// How many times the rounding bound a right mode may reach: the bound adds
// magnitudes, the true errors partly cancel, so a right mode stays far
// below it; a mode of another model misses it by many orders.
constexpr double kSafety = 100;
// What the engine's solution leaves of the residual: a backward stable
// solution solves a problem within a few rounding units of the matrices
// (the machine's unit, times the norm of K − λM), however small the mode's
// own Kφ; a thousand of them, against the tens the engine reaches.
constexpr double kSolutionDigits = 1000 * 2.220446049250313e-16;

const char* const kDirNames[] = {"", "X方向", "Y方向", "Z方向", "X軸回り", "Y軸回り", "Z軸回り"};

// y += A x and s += |A| |x| of a symmetric matrix given by its entries;
// rows += the rows' sums of |A|.
void MultiplySym(const std::vector<SymEntry>& a, const std::vector<double>& x, std::vector<double>& y,
                 std::vector<double>& s, std::vector<double>& rows) {
  for (const SymEntry& e : a) {
    const auto r = static_cast<std::size_t>(e.Row), c = static_cast<std::size_t>(e.Col);
    y[r] += e.Value * x[c];
    s[r] += std::fabs(e.Value * x[c]);
    rows[r] += std::fabs(e.Value);
    if (r != c) {
      y[c] += e.Value * x[r];
      s[c] += std::fabs(e.Value * x[r]);
      rows[c] += std::fabs(e.Value);
    }
  }
}

double Largest(const std::vector<double>& v) {
  double big = 0;
  for (const double x : v) big = std::max(big, x);
  return big;
}

double Norm(const std::vector<double>& v) {
  double big = 0;
  for (const double x : v) big = std::max(big, std::fabs(x));
  if (big == 0) return 0;
  double sum = 0;
  for (const double x : v) sum += (x / big) * (x / big);
  return big * std::sqrt(sum);
}

// A node's component of a mode in a direction as the report gave it.
double Written(const NodeShape& s, int dir) {
  switch (dir) {
    case 1: return s.DispX / 1000;
    case 2: return s.DispY / 1000;
    case 3: return s.DispZ / 1000;
    case 4: return s.RotX;
    case 5: return s.RotY;
    default: return s.RotZ;
  }
}

// The eigenvalue of a mode of a report: the modulus squared of an
// underdamped pair (μ μ̄ = λ), from the root of an overdamped one
// (μ² + (α + βλ) μ + λ = 0 solved for λ), the report's own when undamped.
double LambdaOf(const ModeResults& m, std::size_t k, double alpha, double beta) {
  if (!m.Damped || m.Freq[k] != 0) return m.Lambda[k];
  const double mu = -std::sqrt(m.Lambda[k]);
  const double d = 1 + beta * mu;
  return d != 0 ? -(mu * mu + alpha * mu) / d : m.Lambda[k];
}

// Where the vector blocks stand in the report: the index of the first
// block's head and the lines of one block.
struct BlockPlaces {
  std::size_t First = 0;
  std::size_t Size = 0;
  std::size_t Head(int mode) const { return First + static_cast<std::size_t>(mode - 1) * Size; }
  // The δ line (dir 1..3) or the θ line (4..6) of a node in a block.
  std::size_t NodeLine(int mode, int node, int dir) const {
    return Head(mode) + 3 + 3 * static_cast<std::size_t>(node - 1) + (dir <= 3 ? 1 : 2);
  }
};

BlockPlaces PlacesOf(const std::vector<std::string>& lines, int nodes, bool damped) {
  BlockPlaces p;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("＜固有ベクトル＞") != std::string::npos) {
      p.First = i;
      break;
    }
  }
  p.Size = 4 + 3 * static_cast<std::size_t>(nodes) + (damped ? 3 : 0);
  return p;
}

std::string Sci(double v) { return basic::CStr(v); }

}  // namespace

ModeMisfit MisfitOfMode(const AssembledModel& model, double lambda, const std::vector<double>& phi, bool iterative) {
  const auto n = static_cast<std::size_t>(model.Problem.Order);
  std::vector<double> kx(n, 0), ks(n, 0), mx(n, 0), ms(n, 0), kRows(n, 0), mRows(n, 0);
  MultiplySym(model.Problem.Stiffness, phi, kx, ks, kRows);
  MultiplySym(model.Problem.Mass, phi, mx, ms, mRows);
  std::vector<double> r(n), s(n);
  for (std::size_t i = 0; i < n; ++i) {
    r[i] = kx[i] - lambda * mx[i];
    s[i] = ks[i] + std::fabs(lambda) * ms[i];
  }
  ModeMisfit m;
  m.Residual = Norm(r);
  m.Reference = Norm(kx);
  m.Length = Norm(phi);
  // The written digits' share and the solution's (the norm of K − λM by
  // its largest row sum, which bounds it).
  const double solution = (Largest(kRows) + std::fabs(lambda) * Largest(mRows)) * m.Length;
  m.Bound = kSafety * kWrittenDigits * Norm(s) + (iterative ? kSafety * kIterationDigits : kSolutionDigits) * solution;
  return m;
}

void CheckModesOfTheModel(const textfile::LineSource& in, const ModeModel& model,
                          const std::vector<std::string>& reportLines, const std::vector<textfile::LineRun>& reportRuns,
                          double massCoef, double stiffCoef) {
  const AssembledModel a = AssembleModel(model);
  if (a.Status != EngineStatus::Solved) {
    in.FailAt(0, "構造データから組み立てた解析モデルには固有値解析の結果がありえません（固有値解析ができない解析モデルです）");
  }
  // Every mode of the report, those the list leaves out included.
  textfile::LineSource report(in.Label(), reportLines, reportRuns);
  ReadModeOptions all;
  all.NodeCount = model.NodeCount();
  const ModeResults modes = ReadEigenReport(report, all);
  const bool iterative = reportLines.size() > 3 && reportLines[3].find("ランチョス") != std::string::npos;
  const BlockPlaces places = PlacesOf(reportLines, all.NodeCount, modes.Damped);
  const auto fileLine = [&report](std::size_t index) { return report.FileLineOf(index); };
  for (int k = 1; k <= modes.Count; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    const std::vector<NodeShape>& shape = modes.Shape[uk];
    // The mode over the free directions, each the row's own component.
    std::vector<double> phi(a.Rows.size());
    for (std::size_t i = 0; i < a.Rows.size(); ++i) {
      phi[i] = Written(shape[static_cast<std::size_t>(a.Rows[i].Node)], a.Rows[i].Dir);
    }
    // Every other direction is what the free ones make of it: 0 where the
    // model holds it, the joint's rigid motion where a joint ties it.
    for (int node = 1; node <= all.NodeCount; ++node) {
      for (int dir = 1; dir <= 6; ++dir) {
        const RowCombination& c = a.NodeDirs[static_cast<std::size_t>(6 * (node - 1) + dir - 1)];
        double expected = 0, scale = 0;
        for (const auto& [row, w] : c) {
          expected += w * phi[static_cast<std::size_t>(row)];
          scale += std::fabs(w * phi[static_cast<std::size_t>(row)]);
        }
        const double written = Written(shape[static_cast<std::size_t>(node)], dir);
        if (std::fabs(written - expected) <= kSafety * kWrittenDigits * (scale + std::fabs(written))) continue;
        const std::string what = "振動モード " + std::to_string(k) + " の節点" + std::to_string(node) + " の" +
                                 kDirNames[dir] + "の成分 " + Sci(written);
        if (c.empty()) {
          in.FailAt(fileLine(places.NodeLine(k, node, dir)),
                    what + " が構造データから組み立てた解析モデルと合いません（その方向は支持で拘束されているか、何も支えていない方向で、成分は 0 のはずです）");
        }
        in.FailAt(fileLine(places.NodeLine(k, node, dir)),
                  what + " が構造データから組み立てた解析モデルの節点の動きと合いません（剛な接合が決める値は " + Sci(expected) + " です）");
      }
    }
    const double lambda = LambdaOf(modes, uk, massCoef, stiffCoef);
    const ModeMisfit m = MisfitOfMode(a, lambda, phi, iterative);
    const std::string mode = "振動モード " + std::to_string(k);
    if (!(std::fabs(m.Length - 1) <= 1e-12)) {
      in.FailAt(fileLine(places.Head(k)), mode + " の固有ベクトルの長さ " + Sci(m.Length) +
                                              " が 1 ではありません（固有ベクトルは構造データから組み立てた解析モデルの自由度で長さ 1 に揃えて書かれます）");
    }
    if (!(m.Residual <= m.Bound)) {
      const std::string relative = m.Reference > 0 ? Sci(m.Residual / m.Reference) : "∞";
      const std::string allowed = m.Reference > 0 ? Sci(m.Bound / m.Reference) : Sci(m.Bound);
      in.FailAt(fileLine(places.Head(k)),
                mode + "（固有値 " + Sci(lambda) + "）が構造データ・精度係数・集中質量から組み立てた解析モデルの振動モードではありません（‖Kφ−λMφ‖/‖Kφ‖ = " +
                    relative + "、書かれた桁数から許される値は " + allowed + " まで）");
    }
  }
}

}  // namespace vibration::mode
