#include "beam/analysis/run_memory.h"

#include <algorithm>
#include <array>
#include <string>

#include "beam/analysis/calc_model_build.h"
#include "beam/analysis/double_double.h"
#include "beam/document/beam_model_ops.h"
#include "common/solver/run_shortage.h"

namespace beam {
namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;
// Memory left to the rest of the program (the picture, the grids, the
// outputs) beside a run: a share of what the run takes, and a floor.
constexpr std::uint64_t kFloorLeft = 64 * kMegabyte;
constexpr std::uint64_t kShareLeftPercent = 10;

std::uint64_t Bytes(const BeamPatternResults& r) {
  return r.Disp.capacity() * sizeof(r.Disp[0]) + r.EndForce.capacity() * sizeof(r.EndForce[0]) +
         r.Stress.capacity() * sizeof(r.Stress[0]) + r.Reaction.capacity() * sizeof(double) +
         r.RowValues.capacity() * sizeof(RowResults);
}

std::string Megabytes(std::uint64_t bytes) { return std::to_string((bytes + kMegabyte - 1) / kMegabyte); }

}  // namespace

std::uint64_t ResultBytesPerRow() {
  using R = BeamPatternResults;
  return sizeof(decltype(R::Disp)::value_type) + sizeof(decltype(R::EndForce)::value_type) +
         sizeof(decltype(R::Stress)::value_type);
}

std::uint64_t EngineBytesPerRow() {
  // Per analysis row: the node and element arrays of the build (codes,
  // coordinates, loads, exact loads, ends, eight section and length
  // columns, equation numbers, exact shears), the band of three equations
  // a node over its seven columns with the right-hand side and the eight
  // numbers of a node and an element it was made of, and the spans' joint
  // work; counted over with a half for the growth of the vectors.
  const std::uint64_t build = 16 + 2 * 8 + 32 + sizeof(DoubleDouble) + 12 + 8 * 8 + 28 + sizeof(DoubleDouble);
  const std::uint64_t band = 3 * 7 * 8 + 3 * 8 + 8 * 8;
  return (build + band) * 3 / 2;
}

std::uint64_t RunMemoryNeed(const BeamModel& model, const FemModel& fem, int divisions) {
  BeamResultTables scratch;
  scratch.Patterns.clear();
  BuildCalcRows(model, scratch);
  const int rows = scratch.RowCount;
  if (rows < 1) return 0;
  const std::uint64_t n = static_cast<std::uint64_t>(std::max(divisions, 1));
  int springs = 0;
  for (int r = 1; r <= rows; ++r) springs += IsSpringKind(scratch.Rows[static_cast<std::size_t>(r)].SupportKind) ? 1 : 0;
  const std::uint64_t nodes = static_cast<std::uint64_t>(rows - 1) * n + 1;
  const std::uint64_t bound = nodes + 10 + static_cast<std::uint64_t>(springs) + 1;

  const std::uint64_t engineNow = static_cast<std::uint64_t>(std::max(fem.RowBound, 0)) + 1;
  const std::uint64_t engine = bound > engineNow ? (bound - engineNow) * EngineBytesPerRow() : 0;

  const BeamResultTables& held = model.Results;
  const bool sameNodes = static_cast<std::uint64_t>(fem.RecordedNodeCount) == nodes &&
                         static_cast<std::uint64_t>(std::max(held.RowBound, 0)) + 1 >= bound;
  std::uint64_t givenUp = 0;
  if (!sameNodes) {
    for (const BeamPatternResults& r : held.Patterns) givenUp += Bytes(r);
  }
  const BeamPatternResults& mine = held.Patterns.at(static_cast<std::size_t>(model.Patterns.Current));
  // The values of each calculation row as the table shows them, beside
  // those of every analysis row.
  const std::uint64_t rowValues = static_cast<std::uint64_t>(rows + 1) * (sizeof(RowResults) + sizeof(double));
  const std::uint64_t pattern = sameNodes && !mine.Disp.empty() ? 0 : bound * ResultBytesPerRow() + rowValues;
  // Every run's own work beside them, given back when it ends: the exact
  // shears and loads of the spans' statics.
  const std::uint64_t work = bound * 2 * sizeof(DoubleDouble);
  const std::uint64_t need = engine + pattern + work;
  return need > givenUp ? need - givenUp : 0;
}

namespace {

// The beam's own way of making a run smaller.
constexpr char kSmallerRun[] = "計算精度の分割数を小さくするか、";

CalcMessage MemoryMessage(std::string text) {
  CalcMessage m;
  m.Box.icon = platform::MsgIcon::Error;
  m.Box.buttons = platform::MsgButtons::Ok;
  m.Box.title = "ＦＥＭ計算エラー";
  m.Box.text = std::move(text);
  return m;
}

}  // namespace

std::optional<CalcMessage> MemoryRefusal(std::uint64_t need, std::optional<std::uint64_t> offered) {
  if (!offered) return std::nullopt;
  const std::uint64_t left = std::max(kFloorLeft, need / 100 * kShareLeftPercent);
  if (need + left <= *offered) return std::nullopt;
  return MemoryMessage("この計算には約" + Megabytes(need + left) + "MBのメモリが必要ですが、使用できるメモリは約" +
                       Megabytes(*offered) + "MBですので計算を中止します．\r\n" + solver::WhatHelpsText(kSmallerRun));
}

CalcOutcome MemoryShortOutcome(BeamModel& model) {
  const int p = model.Patterns.Current;
  ClearClcFlag(model, p);
  model.Results.Patterns.at(static_cast<std::size_t>(p)) = BeamPatternResults{};
  return {FemResultState::Abnormal, CalcRunState::Failed,
          MemoryMessage(solver::ShortOfResourcesText(kSmallerRun))};
}

}  // namespace beam
