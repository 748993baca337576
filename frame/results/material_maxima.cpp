#include "frame/results/material_maxima.h"

#include <array>
#include <cmath>
#include <string>

#include "frame/results/result_text.h"

namespace frame {
namespace {

// A safety-factor slot that no row lowered keeps this value.
constexpr double kSafetyStart = 99999;

struct SlotColumn {
  int Column;    // grid column watched
  bool Minimum;  // smallest value (a safety factor) instead of largest magnitude
  bool Node;     // also keeps the row's node
};

// Bending about Y, bending about Z, shear along Y, shear along Z: each the
// force or moment, the stress and the stress's safety factor. Slot i shows
// in label item i.
constexpr std::array<SlotColumn, 12> kSlots{{
    {3, false, true}, {4, false, true}, {5, true, false},
    {6, false, true}, {7, false, true}, {8, true, false},
    {12, false, false}, {13, false, false}, {14, true, false},
    {15, false, false}, {16, false, false}, {17, true, false},
}};

struct Slot {
  double Value = 0;
  long long Member = 0;
  int Node = 0;
};

std::array<Slot, 12> StartSlots() {
  std::array<Slot, 12> slots{};
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].Value = kSlots[i].Minimum ? kSafetyStart : 0;
  return slots;
}

// Each slot takes a row only when it beats the slot strictly, so of equal
// values the upper row stays.
void ScanRow(const platform::FlexGridModel& grid, int row, std::array<Slot, 12>& slots) {
  const auto member = static_cast<long long>(NumberOfText(grid.TextMatrix(row, 0)));
  const int node = NodeNumberOfLabel(grid.TextMatrix(row, 1));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SlotColumn& watched = kSlots[i];
    const std::string& text = grid.TextMatrix(row, watched.Column);
    Slot& slot = slots[i];
    if (watched.Minimum) {
      const double v = NumberOfText(text);
      if (v < slot.Value && text.find('*') == std::string::npos) slot = Slot{v, member, 0};
    } else {
      const double v = std::fabs(NumberOfText(text));
      if (v > slot.Value) slot = Slot{v, member, watched.Node ? node : 0};
    }
  }
}

void WriteGroupLabels(const std::array<Slot, 12>& slots, int sigDigits, ResultView& view) {
  for (std::size_t lead = 0; lead < slots.size(); lead += 3) {
    if (!(slots[lead].Value > 0)) continue;  // a group without its force keeps its labels empty
    for (std::size_t i = lead; i < lead + 2; ++i) {
      view.LblZaiBetu.at(i) = ResultText(slots[i].Value, sigDigits);
      view.LblZaiBetuEno.at(i) = std::to_string(slots[i].Member);
    }
    const Slot& safety = slots[lead + 2];
    if (safety.Value != kSafetyStart) {
      view.LblZaiBetu.at(lead + 2) = ResultText(safety.Value, sigDigits);
      view.LblZaiBetuEno.at(lead + 2) = std::to_string(safety.Member);
    } else {
      view.LblZaiBetu.at(lead + 2) = kNoMaterialSafetyLabel;
      view.LblZaiBetuEno.at(lead + 2) = "";
    }
  }
}

// The value of the larger slot (the second on a tie) and the position of its node.
std::array<double, 4> MaxPosition(const Slot& a, const Slot& b, const ResultSource& src) {
  const Slot& s = a.Value > b.Value ? a : b;
  std::array<double, 4> pos{s.Value, 0, 0, 0};
  if (s.Node >= 1 && s.Node <= src.An->anNodeTotal) {
    const auto at = static_cast<std::size_t>(src.SolverNode(s.Node));
    pos[1] = src.An->anNodeX.at(at);
    pos[2] = src.An->anNodeY.at(at);
    pos[3] = src.An->anNodeZ.at(at);
  }
  return pos;
}

}  // namespace

void ClearMaterialMaxima(ResultView& view) {
  for (std::size_t i = 0; i < view.LblZaiBetuEno.size(); ++i) {
    view.LblZaiBetu.at(i).clear();
    view.LblZaiBetuEno.at(i).clear();
  }
  view.ZaiBetuMaxMomentPos = {};
  view.ZaiBetuMaxStressPos = {};
}

void FillMaterialMaxima(const platform::FlexGridModel& grid, const ResultSource& src, ResultView& view) {
  std::array<Slot, 12> slots = StartSlots();
  for (int r = 1; r < grid.Rows(); ++r) ScanRow(grid, r, slots);
  ClearMaterialMaxima(view);
  WriteGroupLabels(slots, src.SigDigits, view);
  view.ZaiBetuMaxMomentPos = MaxPosition(slots[0], slots[3], src);
  view.ZaiBetuMaxStressPos = MaxPosition(slots[1], slots[4], src);
}

void WriteMaterialMaximaTitles(const UnitLabels& labels, ResultView& view) {
  view.ZaiBetuTitles = {
      "Ｙ軸最大曲げﾓｰﾒﾝﾄ" + labels.Moment,
      "Ｙ軸最大曲げ応力" + labels.Stress,
      "Ｙ軸最小曲げ応力安全率",
      "Ｚ軸最大曲げﾓｰﾒﾝﾄ" + labels.Moment,
      "Ｚ軸最大曲げ応力" + labels.Stress,
      "Ｚ軸最小曲げ応力安全率",
      "Ｙ軸最大せん断力" + labels.Force,
      "Ｙ軸最大せん断応力" + labels.Stress,
      "Ｙ軸最小せん断応力安全率",
      "Ｚ軸最大せん断力" + labels.Force,
      "Ｚ軸最大せん断応力" + labels.Stress,
      "Ｚ軸最小せん断応力安全率",
  };
}

}  // namespace frame
