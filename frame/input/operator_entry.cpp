/*
 * Decides what a typed key does to a box holding at most one arithmetic operator, and works out
 * the expression on Enter. Key checking and arithmetic split the text through the same search, so
 * they agree on where the right operand starts. Nothing is kept between calls: the box text comes
 * in each time and the outcome goes back by value.
 */
#include "frame/input/operator_entry.h"

#include <cmath>
#include <exception>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace frame {

namespace {

constexpr std::int16_t kEnter = 13;

// The operator of a text: the first "*", else the first "+", else the
// first "-" after the first character (a leading "-" is a sign), else the
// first "/".
std::size_t OperatorAt(std::string_view text) {
  for (char op : {'*', '+'}) {
    if (const std::size_t at = text.find(op); at != std::string_view::npos) return at;
  }
  // Searching from index 1 splits "-3-2" at its second minus into -3 and 2, while "-5" stays a
  // plain number.
  if (text.size() > 1) {
    if (const std::size_t at = text.find('-', 1); at != std::string_view::npos) return at;
  }
  return text.find('/');
}

bool IsOperator(std::int16_t key) { return key == '*' || key == '+' || key == '-' || key == '/'; }

}  // namespace

SettledText SettleOperatorText(std::string_view text, bool refuseNegative) {
  const std::size_t at = OperatorAt(text);
  if (at == std::string_view::npos || at + 1 == text.size()) return {std::string(text)};
  double result = 0;
  try {
    const double left = basic::Val(text.substr(0, at));
    const double right = basic::Val(text.substr(at + 1));
    switch (text[at]) {
      case '*': result = left * right; break;
      case '+': result = left + right; break;
      case '-': result = left - right; break;
      // Only "/" reaches this branch, since OperatorAt finds no other character.
      default:
        if (right == 0) return {std::string(text), true};
        result = left / right;
        break;
    }
  } catch (const std::exception&) {
    // An exponent beyond the double range in a pasted text.
    return {std::string(text), true};
  }
  // Overflow in the arithmetic throws nothing, so 1E308*10 is caught here as infinity.
  if (!std::isfinite(result)) return {std::string(text), true};
  // "3-5" gives -2, so a non-negative box falls back to "3-".
  if (refuseNegative && result < 0) return {std::string(text.substr(0, at + 1))};
  return {format::FormatAutoTrim(result)};
}

OperatorKeyOutcome OperatorEntryKey(std::int16_t key, std::string_view text, OperatorBox box) {
  const bool nonNegative = box == OperatorBox::NonNegative;
  const std::size_t at = OperatorAt(text);
  OperatorKeyOutcome out;
  if (at == std::string_view::npos) {
    if (IsOperator(key)) {
      out.Key = key;
      return out;
    }
    // A signed box has its leading minus taken off, so the check sees only the digits after it.
    const std::string_view judged = !nonNegative && !text.empty() && text[0] == '-' ? text.substr(1) : text;
    const format::NumKeyCheck check = format::CheckNumKey(key, nonNegative ? 2 : 3, judged);
    out.Key = check.Key;
    out.Beep = check.Beep;
    return out;
  }
  // A second operator is dropped without a beep, as Key is still 0.
  if (IsOperator(key)) return out;
  if (key == kEnter) {
    const SettledText settled = SettleOperatorText(text, nonNegative);
    out.Beep = settled.Beep;
    out.Settled = true;
    out.Text = settled.Text;
    return out;
  }
  // The right operand is judged alone, so what the left one holds does not restrict it.
  const format::NumKeyCheck check = format::CheckNumKey(key, nonNegative ? 2 : 3, text.substr(at + 1));
  out.Key = check.Key;
  out.Beep = check.Beep;
  return out;
}

}  // namespace frame
