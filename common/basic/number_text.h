#pragma once
// Numbers as the BASIC runtime turned them into text and back. Every file
// format and every grid of the suite depends on these exact texts, so all
// conversions between numbers and texts go through this module.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace basic {

// Val: the leading number of a text. Leading blanks, tabs and line feeds are
// skipped and blanks inside the number are ignored; an optional sign, digits,
// one decimal point and an exponent ("E" or "D", optional sign) are read up
// to the first character that cannot continue the number. "&H" and "&O"
// prefixes read hexadecimal and octal whole numbers. A text without a leading
// number gives 0. An exponent beyond the range of a double raises Overflow.
double Val(std::string_view text);

// Val where a text is read leniently: the leading number of a text, 0 when it
// has none and also when its exponent lies beyond the range of a double
// (where Val raises Overflow).
double ValOrZero(std::string_view text);

// True when the whole text (blanks around it allowed) is one number in the
// form Val reads; the empty text is not a number.
bool IsNumeric(std::string_view text);

// True when the text's leading number (as Val reads it) has a digit other
// than 0 but an exponent so far below the range of a double that no double
// but 0 is near it ("1E-400"): Val reads it as 0, which is not the number
// the text holds. A denormal ("1E-320") is a double, and no such text.
bool UnderflowsToZero(std::string_view text);

// The one-pass reading of the number texts the writers of this module give
// (and typed decimals): a text that is one decimal number and nothing else
// (blanks and tabs around it; an optional minus, digits with at most one
// point, an optional exponent "E" or "e" with its digits) within the range
// of a double is read without a copy into the value Val gives it (so
// "-0" is 0). False, with value untouched, for any other text, the empty
// one included: the caller then reads it the general way, which says what
// is wrong with it.
bool ParsePlainNumber(std::string_view text, double& value);

// The numbers of the given fields (counted from 1, ascending) of a line of
// fields separated by commas, each read by ParsePlainNumber. False when one
// of them is missing, empty or blank, or holds anything else (a quoted
// field too): the caller then reads the line the general way, which says
// what is wrong with it.
bool PlainNumberFields(std::string_view line, std::initializer_list<int> fields, double* values);

// CDbl of a text: the whole text must be a number (see IsNumeric), else
// TypeMismatch is raised.
double CDbl(std::string_view text);

// 16-bit and 32-bit whole numbers: halves round to the even neighbour; a
// result outside the type's range (or NaN) raises Overflow.
std::int16_t CInt(double value);
std::int32_t CLng(double value);
std::int16_t CInt(std::string_view text);  // CDbl, then CInt
std::int32_t CLng(std::string_view text);

// The plain form of a Double (Str): the value taken to 15 significant digits,
// trailing zeros of the fraction and a trailing point dropped, "." as the
// decimal separator; exponent form ("1E+15", "1.5E-05") when the decimal
// exponent of the first significant digit is below -4 or at least 15; a
// fraction loses the zero before its point (".5", "-.05"); zero is "0"; a
// non-negative value gets one leading blank. The magnitudes whose 15 digits
// would lie beyond the largest double (from 1.797693134862315E+308 on) keep
// the shortest digits that read back as them ("1.7976931348623157E+308"),
// so that every text written is read back as a number; the other forms
// below do the same.
std::string Str(double value);
std::string Str(std::int32_t value);
// Str(value) appended to out, for the writers of long reports.
void AppendStr(std::string& out, double value);
void AppendStr(std::string& out, std::int32_t value);
// PlainNumberText(value) appended to out: a number field of a `Write #`
// record of a long report.
void AppendPlainNumberText(std::string& out, double value);

// The trimmed plain form: Str without its leading blank (".5", "-.05", "12").
std::string PlainNumberText(double value);

// A Single as the number it was typed as: the shortest decimal that reads
// back as the same Single, so that 0.4f gives 0.4 and not the 15 digits of
// its double. Not finite values pass unchanged.
double SingleValue(float value);

// CStr of a Double: the 15-digit form of Str without the leading blank and
// with the zero before the point of a fraction ("0.5", "-0.05", "1E+15").
std::string CStr(double value);
std::string CStr(std::int32_t value);

// |value| taken to 15 significant digits, the first step of every number
// text of this module: the digits without trailing zeros and the decimal
// exponent of the first one (12.5 gives "125" and 1, 0.05 gives "5" and -2);
// zero gives no digits and exponent 0. The value must be finite.
struct Digits15 {
  std::string digits;
  int exponent = 0;
};
Digits15 ToDigits15(double value);

}  // namespace basic
