#pragma once
// The display ratio of a load against the largest of its kind, which the
// response program's picture and its force grid both scale by.

namespace vibration {

// c = v / max (1 when max is not above 0); |c| above 0.5 as it is, else
// 0.8·|c| + 0.1, with the sign of c (a value of 0 gives +0.1): small
// shares still draw at least a tenth of full size.
double CalcDspRatio(double value, double maximum);

}  // namespace vibration
