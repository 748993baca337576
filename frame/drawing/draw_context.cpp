#include "frame/drawing/draw_context.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/drawing/projection.h"
#include "common/format/number_format.h"

namespace frame {
namespace {

// A view steeper than this is a plan view: vertical arrows become dots.
constexpr double kPlanViewElevation = 89.9;

}  // namespace

PicturePoint DrawContext::P(double x, double y, double z) const { return drawing::Zahyo_To_Pic(View().Terms, x, y, z); }

bool DrawContext::PlanView() const { return std::fabs(Session.Settings.View.ViewElevation) > kPlanViewElevation; }

bool DrawContext::NodeShown(int n) const { return NodeInDisplayGroup(Session.Settings.View, n); }

bool DrawContext::ElemShown(int e) const { return ElemInDisplayGroup(Session.Settings.View, e); }

std::int16_t ColorComponent(const std::string& text) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  // A number beyond a double's range is beyond the bound on its side.
  const double v = std::nearbyint(format::ValOrLargest(text));
  return static_cast<std::int16_t>(std::clamp(v, 0.0, 255.0));
}

platform::VbColor ColorOfTexts(const ColorTexts& texts) {
  return platform::RGB(ColorComponent(texts[0]), ColorComponent(texts[1]), ColorComponent(texts[2]));
}

}  // namespace frame
