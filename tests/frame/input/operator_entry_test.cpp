#include "frame/input/operator_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace frame {
namespace {

constexpr std::int16_t kEnter = 13;
constexpr std::int16_t kBack = 8;

// Keys typed one by one into a box, each applied as the box would: a key
// let through is appended (the caret stands at the end), Enter replaces
// the text when it settles.
struct Typed {
  std::string Text;
  int Beeps = 0;
};
Typed Type(std::string text, const std::string& keys, OperatorBox box) {
  Typed out{std::move(text)};
  for (const char ch : keys) {
    const auto key = static_cast<std::int16_t>(ch == '\n' ? kEnter : ch);
    const OperatorKeyOutcome o = OperatorEntryKey(key, out.Text, box);
    out.Beeps += o.Beep ? 1 : 0;
    if (o.Settled) out.Text = o.Text;
    if (o.Key == kBack) {
      if (!out.Text.empty()) out.Text.pop_back();
    } else if (o.Key != 0) {
      out.Text += static_cast<char>(o.Key);
    }
  }
  return out;
}

TEST(OperatorEntryTest, KeySequences) {
  struct Case {
    const char* start;
    const char* keys;  // "\n" is Enter
    OperatorBox box;
    const char* text;
    int beeps;
  };
  const Case cases[] = {
      {"", "12*3\n", OperatorBox::Signed, " 36", 0},
      {"", "12*\n", OperatorBox::Signed, "12*", 0},        // empty right operand: unchanged
      {"12", "\n", OperatorBox::Signed, "12", 1},          // no operator: Enter is refused
      {"", "-5-3\n", OperatorBox::Signed, "-8", 0},        // leading "-" is a sign
      {"", "7/2\n", OperatorBox::Signed, " 3.5", 0},
      {"5*3", "+", OperatorBox::Signed, "5*3", 0},         // a second operator is dropped silently
      {"", "5-8\n", OperatorBox::Signed, "-3", 0},
      {"", "5-8\n", OperatorBox::NonNegative, "5-", 0},    // negative result refused
      {"", "-4*2\n", OperatorBox::NonNegative, "-4*", 0},  // a sign may be typed, the result is refused
      {"", "2*1.5\n", OperatorBox::NonNegative, " 3", 0},
      {"", "1.2.", OperatorBox::NonNegative, "1.2", 1},    // second point refused
      {"", "2*1.5.", OperatorBox::NonNegative, "2*1.5", 1}, // judged on the right operand
      {"", "2a", OperatorBox::Signed, "2", 1},
      {"", "8/0\n", OperatorBox::NonNegative, "8/0", 1},   // division by zero: beep, text kept
      {"", "0/0\n", OperatorBox::Signed, "0/0", 1},
      {"", "12*3\b4\n", OperatorBox::Signed, " 48", 0},     // Backspace in the right operand
      {"", "12*\b\b4\n", OperatorBox::Signed, "14", 1},    // the operator taken back: no expression
  };
  for (const Case& c : cases) {
    const Typed t = Type(c.start, c.keys, c.box);
    EXPECT_EQ(t.Text, c.text) << c.start << " + " << c.keys;
    EXPECT_EQ(t.Beeps, c.beeps) << c.start << " + " << c.keys;
  }
}

TEST(OperatorEntryTest, SettlingOutsideTheKeys) {
  struct Case {
    const char* text;
    bool refuseNegative;
    const char* settled;
    bool beep;
  };
  const Case cases[] = {
      {"2*1.5", true, " 3", false}, {"5-8", true, "5-", false}, {"5-8", false, "-3", false},
      {"5-", true, "5-", false},    {"3", true, "3", false},    {"", true, "", false},
      {"1/0", false, "1/0", true},  {"1e308*10", false, "1e308*10", true},
  };
  for (const Case& c : cases) {
    const SettledText s = SettleOperatorText(c.text, c.refuseNegative);
    EXPECT_EQ(s.Text, c.settled) << c.text;
    EXPECT_EQ(s.Beep, c.beep) << c.text;
  }
}

}  // namespace
}  // namespace frame
