/*
 * Splits the clipboard text into lines, checks them from the coarsest test to the finest, and
 * returns at the first failure with Accepted still false and both texts empty. Only after all four
 * lines have passed are the two box texts filled.
 */
#include "vibration/resp_results/resp_damping_paste.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"

namespace vibration {

namespace {

// The order is part of the format: line r must carry label r exactly.
const std::array<const char*, 4> kLabels = {"質量比例減衰係数", "剛性比例減衰係数", "質量比例臨界減衰係数",
                                            "剛性比例臨界減衰係数"};

DampPaste Refused(std::string message) {
  DampPaste p;
  p.Message = std::move(message);
  return p;
}

}  // namespace

DampPaste ReadDampPaste(const std::optional<std::string>& text) {
  if (!text) return Refused(kDampPasteNotText);
  // The lines, each ended by CR LF (a last line without it is taken too).
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text->size()) {
    std::size_t end = text->find("\r\n", at);
    if (end == std::string::npos) end = text->size();
    lines.push_back(text->substr(at, end - at));
    // After a last line without CR LF this passes the end of the text, which ends the loop.
    at = end + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Empty text and a single line both end here, before any label is looked at.
  if (lines.size() < 2) return Refused(kDampPasteNoData);
  // A loose search that tells foreign data from a damping record with the wrong line count; the
  // loop below compares the labels exactly.
  if (lines[0].find(kLabels[0]) == std::string::npos) return Refused(kDampPasteNotDamping);
  if (lines.size() != 4) {
    return Refused(std::string(kDampPasteNotDamping) + "\n（4行のはずが " + std::to_string(lines.size()) + " 行です）");
  }
  std::array<double, 2> values{};
  for (std::size_t r = 0; r < 4; ++r) {
    const std::string& line = lines[r];
    const std::size_t tab = line.find('\t');
    const std::string label = line.substr(0, tab);
    const std::string where = std::to_string(r + 1) + "行目";
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos || label != kLabels[r]) {
      return Refused(std::string(kDampPasteNotDamping) + "\n（" + where + "は「" + kLabels[r] +
                     "」とタブと値のはずです）");
    }
    if (r >= 2) continue;  // the critical values are not used here
    const std::string value = line.substr(tab + 1);
    if (!basic::IsNumeric(value)) {
      return Refused(std::string(kDampPasteNotDamping) + "\n（" + where + "の値 " + value + " は数値ではありません）");
    }
    double v = 0;
    try {
      v = basic::Val(value);
    } catch (const basic::RuntimeError&) {
      // A value that cannot be converted becomes infinite, so the test below refuses it with the
      // same message as a negative one.
      v = HUGE_VAL;
    }
    if (!std::isfinite(v) || v < 0) {
      return Refused(std::string(kDampPasteNotDamping) + "\n（" + where + "の値 " + value +
                     " は0以上の数値ではありません）");
    }
    values[r] = v;
  }
  DampPaste p;
  p.Accepted = true;
  p.Message = kDampPasteDone;
  // The boxes get the parsed number written anew, not the clipboard's own spelling.
  p.MassText = basic::CStr(values[0]);
  p.StiffText = basic::CStr(values[1]);
  return p;
}

}  // namespace vibration
