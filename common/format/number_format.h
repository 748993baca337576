#pragma once
// The number formats every program of the suite shows and writes numbers
// with, and the key filter of the numeric text boxes. Their texts (leading
// blank for a non-negative value, the restored or missing zero before the
// point, the exponent form, the trimmed ".0") appear in every file and report
// and must come out the same everywhere.
//
// The routines take their arguments by value and return the text, except
// FormatSigN, which writes its count back (see there).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace format {

// Material and section property values: v to n significant digits (a count
// below 3 acts as 3; the caller's count is not changed, so a setting that
// must become 3 at its first use is raised by its owner). expSwitch 1 gives
// the exponent form "1.235E+4"; otherwise the value rounded to n digits in
// its trimmed plain form, with "0" restored before the point of a positive
// fraction ("0.01235", but "-.5"). Always one leading blank, also before a
// minus.
[[nodiscard]] std::string FormatSigDigits(double value, std::int16_t n, std::int16_t expSwitch);

}  // namespace format

namespace format {

// v with d decimals: the first decimal always written, decimals 2..d only up
// to the last non-zero one ("12.0", "12.5", "-0.13"); d <= 0 writes the
// whole number. A magnitude below 1e-8 counts as 0, and 0 is written as the
// whole number " 0" whatever d is. A non-negative result gets one leading
// blank. A negative value that rounds to zero is written without its minus
// sign.
[[nodiscard]] std::string FormatFixed(double v, std::int16_t d);

// FormatFixed with decimals chosen by the length k of the plain form of the
// integer part of |v|: 7 - k decimals below 6 characters, else 1.
[[nodiscard]] std::string FormatAuto(double v);

// FormatAuto without a final ".0".
[[nodiscard]] std::string FormatAutoTrim(double v);

// FormatFixed without the leading blank and without a final ".0".
[[nodiscard]] std::string FormatFixedTrim(double v, std::int16_t d);

// Results: at most max(n, 3) significant digits and at most n decimals
// (halves towards plus infinity), trimmed plain form with "0" restored
// before the point of a fraction, one leading blank when not negative.
// n = 0 gives FormatAutoTrim. FormatSigN writes 3 back when n is 1 or 2.
// Every count is used as passed: above 15 the digits beyond the fifteenth
// are zeros, and a negative count keeps 3 digits and rounds to tens,
// hundreds, ... (-1, -2, ...). The rounding step r x 10^n, and the value
// rounded to its digits, must stay within the double range; beyond it the
// routine ends with the Overflow run-time error.
std::string FormatSigN(double v, std::int16_t& n);

// FormatSigN with the program's significant-digit setting.
std::string FormatSig(double v, std::int16_t sigDigits);

// Magnitude of a box's value above which only Backspace is accepted.
inline constexpr double NumKeyMax = 1e20;

// What the key filter decided about one key.
struct NumKeyCheck {
  std::int16_t Key = 0;  // the key to keep, or 0 to drop it
  bool Beep = false;     // the refusal sounds the system beep
};

// Key filter of the numeric text boxes. text is the box's text before the
// key. mode 0 accepts digits, 1 digits and "-", 2 digits and ".", 3 digits,
// "." and "-", and every mode Backspace. Once the text's value is beyond
// NumKeyMax only Backspace is accepted. A second "." and a second leading
// "-" are refused. Every refusal beeps except that of a mode outside 0..3.
[[nodiscard]] NumKeyCheck CheckNumKey(std::int16_t key, std::int16_t mode, std::string_view text);

// The text the key filter checks a typed key against: the box's text, less
// its first character when the selected part begins with a minus sign (the
// sign is about to be replaced).
std::string KeyFilterText(const std::string& text, const std::string& selectedText);

// The leading number of a box's text as basic::Val reads it, where a number
// beyond a double's range (a pasted "1E+400") reads as the largest double of
// its sign instead of raising Overflow: beyond every bound a box is checked
// against.
[[nodiscard]] double ValOrLargest(std::string_view text);

// The leading number of a box's text as a whole value: rounded, halves to
// the even neighbour, 0 for none, then brought into lo..hi; a number beyond
// a double's range (a pasted "1E+400") is the bound on its side, as it is
// beyond every bound.
[[nodiscard]] int WholeValue(std::string_view text, int lo, int hi);

// A box's text after an edit: a value above hi becomes hi's text, one below
// lo lo's text (a number beyond a double's range counts as beyond the bound
// on its side, one too small for a double as 0); a text that is no number
// reads as 0; other texts stay as they are.
[[nodiscard]] std::string BoundedBoxText(std::string_view text, int lo, int hi);

// What a bounded box holds once it is left: a number above hi becomes hi's
// text and one below lo lo's text, a number beyond a double's range being
// beyond the bound on its side; a number too small for a double to hold
// ("1E-400") is 0, and so "0" (or lo's text when 0 is below lo); any other
// number stays as typed. A text that is no number ("NaN", the empty text) is
// refused: none.
[[nodiscard]] std::optional<std::string> BoundedEntryText(std::string_view text, double lo, double hi);

}  // namespace format
