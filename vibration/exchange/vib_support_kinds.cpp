/*
 * Turns the structure's support names and unit codes into what a calculation needs: six
 * held-or-free flags, and factors to newtons and metres. A support name is brought to its
 * full-width form and then looked up by exact text in one constant table, and the test for a known
 * kind rests on that same lookup. Nothing here keeps state between calls, so their order does not
 * matter.
 */
#include "vibration/exchange/vib_support_kinds.h"

#include <stdexcept>

namespace vibration {
namespace {

struct SupportKind {
  const char* Name;
  std::array<bool, 6> Held;
};
// The rotation kinds name the axes left free to turn: "Ｘ回転" clears rX alone, "ＸＹ回転" clears rX and
// rY.
const SupportKind kSupportKinds[] = {
    {"全固定", {1, 1, 1, 1, 1, 1}},   {"ピン支持", {1, 1, 1, 0, 0, 0}},
    {"Ｘ固定", {1, 0, 0, 0, 0, 0}},   {"Ｙ固定", {0, 1, 0, 0, 0, 0}},   {"Ｚ固定", {0, 0, 1, 0, 0, 0}},
    {"Ｘ解除", {0, 1, 1, 0, 0, 0}},   {"Ｙ解除", {1, 0, 1, 0, 0, 0}},   {"Ｚ解除", {1, 1, 0, 0, 0, 0}},
    {"ＸＹ回転", {1, 1, 1, 0, 0, 1}}, {"ＸＺ回転", {1, 1, 1, 0, 1, 0}}, {"ＹＺ回転", {1, 1, 1, 1, 0, 0}},
    {"Ｘ回転", {1, 1, 1, 0, 1, 1}},   {"Ｙ回転", {1, 1, 1, 1, 0, 1}},   {"Ｚ回転", {1, 1, 1, 1, 1, 0}},
    {"柱脚", {1, 1, 1, 0, 0, 0}},
    {"Ｘ＋自由", {1, 0, 0, 0, 0, 0}}, {"Ｘ－自由", {1, 0, 0, 0, 0, 0}}, {"Ｘ＋固定", {1, 0, 0, 0, 0, 0}},
    {"Ｘ－固定", {1, 0, 0, 0, 0, 0}}, {"Ｙ＋自由", {0, 1, 0, 0, 0, 0}}, {"Ｙ－自由", {0, 1, 0, 0, 0, 0}},
    {"Ｙ＋固定", {0, 1, 0, 0, 0, 0}}, {"Ｙ－固定", {0, 1, 0, 0, 0, 0}}, {"Ｚ＋自由", {0, 0, 1, 0, 0, 0}},
    {"Ｚ－自由", {0, 0, 1, 0, 0, 0}}, {"Ｚ＋固定", {0, 0, 1, 0, 0, 0}}, {"Ｚ－固定", {0, 0, 1, 0, 0, 0}},
};

}  // namespace

std::string FullWidthSupportName(const std::string& kind) { return kind == "ﾋﾟﾝ支持" ? "ピン支持" : kind; }

std::optional<std::array<bool, 6>> HeldComponents(const std::string& kind) {
  const std::string name = FullWidthSupportName(kind);
  for (const SupportKind& k : kSupportKinds) {
    if (name == k.Name) return k.Held;
  }
  return std::nullopt;
}

bool IsSupportKind(const std::string& kind) {
  // These three have no row in the table, so HeldComponents alone would reject them.
  return kind == kSupportFree || kind == kSupportSpring || kind == kSupportForced || HeldComponents(kind).has_value();
}

double ForceToNewton(int forceUnitCode) {
  switch (forceUnitCode) {
    case 0: return 9.80665;
    case 1: return 9806.65;
    case 2: return 1;
    case 3: return 1000;
    default: throw std::out_of_range("force unit code " + std::to_string(forceUnitCode));
  }
}

double LengthToMetre(int lengthUnitCode) {
  switch (lengthUnitCode) {
    case 0: return 0.001;
    case 1: return 0.01;
    case 2: return 1;
    default: throw std::out_of_range("length unit code " + std::to_string(lengthUnitCode));
  }
}

}  // namespace vibration
