#include "frame/report/value_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame/report/report_data_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

constexpr int kAxialStressCol = 19;

// The entry of ResultMaxima::stressMax that holds the largest absolute
// value of each stress column; 0 for none.
std::size_t StressMaxEntry(int col) {
  switch (col) {
    case 4: return 2;
    case 7: return 3;
    case 10: return 1;
    case 13: return 4;
    case 16: return 5;
    case 25: return 9;
    case 28: return 10;
    case 31: return 8;
    case 33: return 11;
    case 35: return 12;
    case 37: return 13;
    default: return 0;
  }
}

}  // namespace

ValueMark MarkOf(double v, double max, const LargeValueOption& large, const LargeValueOption& maximum) {
  ValueMark mark = ValueMark::None;
  if (large.On && max > 0 && AbovePercent(v, max, large.Percent)) mark = ValueMark::Large;
  if (maximum.On && AtMaximum(v, max)) mark = ValueMark::Maximum;
  return mark;
}

std::string MarkText(ValueMark mark, const LargeValueOption& large, const LargeValueOption& maximum) {
  if (mark == ValueMark::Large) return large.Mark;
  if (mark == ValueMark::Maximum) return maximum.Mark;
  return {};
}

std::string MarkCell(ValueMark mark, const LargeValueOption& large, const LargeValueOption& maximum) {
  const std::string text = MarkText(mark, large, maximum);
  if (text.empty()) return {};
  return "(" + text + ")";
}

bool IsStressColumn(int col) { return col == kAxialStressCol || StressMaxEntry(col) != 0; }

double StressColumnMax(const ResultMaxima& maxima, int col, double v) {
  if (col == kAxialStressCol) {
    // Entries 6 and 7 hold the most tensile and the most compressive
    // stress; which of them is positive depends on the sign convention of
    // the run, so the larger is the largest value and the smaller the
    // smallest.
    const double largest = std::max(maxima.stressMax[6], maxima.stressMax[7]);
    const double smallest = std::min(maxima.stressMax[6], maxima.stressMax[7]);
    return std::fabs(v > 0 ? largest : smallest);
  }
  const std::size_t entry = StressMaxEntry(col);
  return entry == 0 ? 0 : std::fabs(maxima.stressMax.at(entry));
}

bool StressLarge(const ResultMaxima& maxima, int col, double v, int percent) {
  return AbovePercent(v, StressColumnMax(maxima, col, v), percent);
}

}  // namespace frame
