#pragma once
// The numbers the generators take from the texts of their dialogs: the
// leading number of a text (0 when it does not begin with one) and that
// number rounded to a whole number, a half to the even neighbour.

#include <string_view>

namespace frame {

// The leading number of text; 0 also for an exponent beyond the range of
// a double.
double Number(std::string_view text);
// Number(text) rounded; values beyond the 16-bit range saturate.
int WholeNumber(std::string_view text);

}  // namespace frame
