#pragma once
// Format of a Double with a digit pattern, as the BASIC runtime wrote the
// patterns the suite's number formats are built from. Only these pattern
// features are understood:
//
//   integer part   "#" and "0" placeholders; the integer part is written in
//                  full, without separators, padded with zeros to the number
//                  of "0" placeholders
//   "." decimals   "0" placeholders (always written) followed by "#"
//                  placeholders (written up to the last non-zero digit);
//                  the point is written whenever the pattern has one
//   "E+" / "E-"    exponent form ("e" likewise): exactly one integer
//                  placeholder, then "E", the exponent's sign ("+" always,
//                  "-" only for a negative exponent) and the exponent,
//                  padded to the number of "0" placeholders after the sign
//                  and at least one digit long; "#" placeholders there only
//                  allow more digits
//
// So "0.000E+##" writes 12345.678 as "1.235E+4" and "#####0.0##" writes 12
// as "12.0" and -0.125 as "-0.125".
//
// The value is first taken to 15 significant digits and then rounded half
// away from zero at the last placeholder; a carry moves into the exponent of
// the exponent form. A value that rounds to zero is written without a minus
// sign. Any other pattern raises InvalidCall; an infinite or NaN value
// raises Overflow.

#include <string>
#include <string_view>

namespace basic {

std::string Format(double value, std::string_view pattern);

}  // namespace basic
