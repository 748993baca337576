#pragma once
// The one rule by which the template's result outputs mark large values and
// maxima and keep only the rows with a large value: a value is large when
// its magnitude lies strictly above a percentage of its column's maximum,
// and at the maximum when it lies within a relative 0.001 of it. The stress
// columns of the member-force grid name the maximum each is measured
// against; the axial stress measures each sign against the extreme of that
// sign.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/result_view.h"
#include "frame/report/report_template.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

enum class ValueMark : std::int8_t { None, Large, Maximum };

// The mark of value v against its column's maximum: Large when `large` is
// on, max > 0 and v is large at its percentage; Maximum in its place when
// `maximum` is on and v is at max > 0.
ValueMark MarkOf(double v, double max, const LargeValueOption& large, const LargeValueOption& maximum);

// The mark's text: the text of the option that gave it, empty for no mark.
std::string MarkText(ValueMark mark, const LargeValueOption& large, const LargeValueOption& maximum);
// The mark as its own cell: "(" text ")" of the option that gave it, empty
// for no mark or an empty mark text.
std::string MarkCell(ValueMark mark, const LargeValueOption& large, const LargeValueOption& maximum);

// The stress columns of the member-force grid that are tested: 4, 7, 10,
// 13, 16, 19, 25, 28, 31, 33, 35 and 37.
bool IsStressColumn(int col);

// The maximum a value v of stress column `col` is measured against: the
// column's largest absolute value; for the axial stress (19) the magnitude
// of its largest value when v is positive and of its smallest when v is
// negative. 0 for a column that is not tested.
double StressColumnMax(const ResultMaxima& maxima, int col, double v);

// v of stress column `col` is large at `percent` (the filter's test).
bool StressLarge(const ResultMaxima& maxima, int col, double v, int percent);

}  // namespace frame
