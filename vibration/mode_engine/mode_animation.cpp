/*
 * The arithmetic and the naming rules behind a moving mode shape, as free functions without shared
 * state. The frame lists yield the factors by which DisplacedCoordinate scales a displacement.
 * File names are built and recognised by the same pattern, so old frames can be told from other
 * files.
 */
#include "vibration/mode_engine/mode_animation.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace vibration::mode {

bool MovesWithMode(const ModelElem& e) { return e.Kind != ElemKind::RigidLink && e.Kind != ElemKind::PinLink; }

double DisplacedCoordinate(double p, double d, double dMax, double f, double unit, double factor) {
  // With p = 100, d = 2, dMax = 4, f = 3, unit = 10 and factor 0.5 the result is 100 + 2/4 · 3 ·
  // 10 · 0.5 = 107.5. When dMax and f are both 0 the node stays at p, which avoids 0/0.
  const double m = dMax > 0 ? dMax : f;
  return m > 0 ? p + d / m * f * unit * factor : p;
}

std::vector<double> AnimationCycleFactors() {
  std::vector<double> f;
  for (int k = 50; k >= -50; --k) f.push_back(k / 50.0);
  for (int k = -50; k <= 50; ++k) f.push_back(k / 50.0);
  return f;
}

std::vector<double> AviFrameFactors(int frames) {
  std::vector<double> f;
  const double n = frames;
  // Eight frames give k = 0, 1, 2, 1, 0, −1, −2, −1.
  for (int i = 0; i < frames; ++i) {
    double k = 0;
    if (i < 0.25 * n) {
      k = i;
    } else if (i < 0.75 * n) {
      k = std::nearbyint(0.5 * n - i);  // halves to even, the default rounding
    } else {
      k = i - n;
    }
    f.push_back(4 * k / n);
  }
  return f;
}

int FrameDelayMs(const std::string& text) {
  // A delay beyond a double's range is beyond the longest one.
  const double v = format::ValOrLargest(text);
  // The negated test also turns NaN into 0.
  if (!(v > 0)) return 0;
  return static_cast<int>(std::min<double>(std::nearbyint(v), kMaxFrameDelayMs));
}

bool IsValidFramePrefix(const std::string& prefix) {
  if (prefix.empty() || prefix.size() > 64) return false;
  return std::all_of(prefix.begin(), prefix.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    // isalnum needs the unsigned value, and the ASCII bound keeps the locale from admitting
    // further letters.
    return u < 0x80 && (std::isalnum(u) || c == '_' || c == '-');
  });
}

std::string AviFrameFileName(const std::string& prefix, int frame) {
  const std::string digits = "0000" + std::to_string(frame);
  return prefix + "_" + digits.substr(digits.size() - 4) + ".bmp";
}

std::vector<std::string> OldAviFrames(const std::string& prefix, const std::vector<std::string>& names) {
  std::vector<std::string> old;
  if (!IsValidFramePrefix(prefix)) return old;
  for (const std::string& name : names) {
    // The 9 counts "_", four digits and ".bmp"; this exact length makes the fixed positions in
    // tail valid below.
    if (name.size() != prefix.size() + 9 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string tail = name.substr(prefix.size());
    if (tail[0] != '_' || basic::LCase(tail.substr(5)) != ".bmp") continue;
    if (!std::all_of(tail.begin() + 1, tail.begin() + 5, [](char c) { return c >= '0' && c <= '9'; })) continue;
    old.push_back(name);
  }
  return old;
}

}  // namespace vibration::mode
