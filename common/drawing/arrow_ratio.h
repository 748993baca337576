#pragma once
// Arrow lengths of the load and reaction symbols as a share of their full
// length, so that small values still show a visible arrow.

namespace drawing {

// Loads: with automatic scaling on, e = value / maximum (a full arrow of the
// value's sign when the maximum is not above 0), its magnitude raised to
// 0.8·|e| + 0.1 up to 0.5, signed as e; otherwise the sign of the value
// (+1, -1). A value of 0 gives 0.
double GetArrowRatio(double value, double maximum, bool autoScale);

// Reactions: e = value / reference (1 when the reference is not above 0, so
// that the arrow keeps the sign of its value), |e| above 0.5 as it is, else
// 0.8·|e| + 0.1, signed as the value.
double GetArrowRatioResult(double value, double reference);

}  // namespace drawing
