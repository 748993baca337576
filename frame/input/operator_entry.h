#pragma once
// The numeric boxes that take one arithmetic operator: "12*3" typed into
// such a box becomes 36 on Enter. A box holds at most one operator; the
// signed variant takes any result, the non-negative variant (factors,
// masses) keeps the left operand and its operator when the result would be
// below 0, waiting for another right operand. The keys that copy, paste
// and cut are the box's own and do not come here.

#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

enum class OperatorBox { Signed, NonNegative };

// What a key does to a box that holds text.
struct OperatorKeyOutcome {
  std::int16_t Key = 0;    // the key to let through, 0 to drop it
  bool Beep = false;       // the key was refused
  bool Settled = false;    // Enter replaced the text by Text
  std::string Text;        // the text after Enter (Settled only)
};

// The key typed (a character code, 13 for Enter, 8 for Backspace) into a
// box holding text, before the key reaches the text.
OperatorKeyOutcome OperatorEntryKey(std::int16_t key, std::string_view text, OperatorBox box);

// The text an expression settles to: unchanged without an operator or with
// an empty right operand, else the formatted result (a result that is not
// negative carries one leading blank). A division by zero, or any result
// that is not a finite number, keeps the text and beeps; with
// refuseNegative a negative result leaves the left operand and operator.
struct SettledText {
  std::string Text;
  bool Beep = false;
};
SettledText SettleOperatorText(std::string_view text, bool refuseNegative);

}  // namespace frame
