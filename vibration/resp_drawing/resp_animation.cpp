#include "vibration/resp_drawing/resp_animation.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/drawing/support_symbols.h"
#include "common/format/number_format.h"

namespace vibration {
namespace {

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);
constexpr platform::VbColor kLight = platform::RGB(220, 220, 220);

int Rounded(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return r > 0 ? 2147483647 : -2147483647;
  return static_cast<int>(r);
}

void DrawFrameMembers(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g,
                      const RespStepShape& shape, const FrameStyle& style) {
  if (shape.Model == nullptr || !(shape.DMax > 0)) return;
  const VibAnalysisModel& m = *shape.Model;
  const int n = m.NodeCount();
  pic.SetDrawWidth(1);
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const AnalysisElem& el = m.Elems[static_cast<std::size_t>(e)];
    if (!DrawnInShape(el, true) || el.Node1 < 1 || el.Node1 > n || el.Node2 < 1 || el.Node2 > n) continue;
    const drawing::PicturePoint a =
        DisplacedPoint(g.Terms, m, el.Node1, shape.Disp(el.Node1), shape.DMax, style.DeformFactor, g.Unit);
    const drawing::PicturePoint b =
        DisplacedPoint(g.Terms, m, el.Node2, shape.Disp(el.Node2), shape.DMax, style.DeformFactor, g.Unit);
    platform::VbColor colour = kBlack;
    if (el.Section < 1) {
      colour = kLight;
    } else if (style.MemberColouring == 2) {
      colour = picture::MemberColour(s, el.Section, 2).value_or(kBlack);
    }
    pic.Line(a.X, a.Y, b.X, b.Y, colour);
  }
}

}  // namespace

AnimationPace AnimationPaceOf(const std::string& delayText, const std::string& stepText, int calcSteps) {
  AnimationPace p;
  // A number beyond a double's range is beyond the bound on its side.
  p.DelayMs = std::clamp(Rounded(format::ValOrLargest(delayText)), 1, kMaxAnimationDelayMs);
  p.Step = std::max(1, Rounded(format::ValOrLargest(stepText)));
  if (calcSteps / 10.0 < p.Step) p.Step = std::max(1, Rounded(calcSteps / 10.0));
  return p;
}

std::vector<int> AnimationSteps(int lastStep, int step) {
  std::vector<int> steps;
  step = std::max(step, 1);
  for (int v = 0; v <= lastStep; v += step) steps.push_back(v);
  return steps;
}

void DrawAnimationBackground(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g,
                             const FrameStyle& style) {
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  if (style.TriadCorner == 1) {
    const double w = pic.ScaleWidth(), h = pic.ScaleHeight();
    const double l = Rounded(0.1 * w);
    picture::DrawAxisTriad(pic, g.Terms, {pic.ScaleLeft() + 0.88 * w, pic.ScaleTop() + h + 0.8 * l}, l);
  }
  drawing::SupportStyle st;
  st.Unit = g.Unit;
  st.HeavyWidth = 3;
  st.RailWidth = 2;
  st.HighAbove = g.CentreY + 0.5 * g.Half;
  st.KeepBelow = style.KeepSupportsBelow;
  st.ReversedLabelFactor = 0.4;
  st.LabelZoom = g.Zoom;
  pic.SetForeColor(kBlack);
  picture::DrawSupportSymbols(pic, s, g.Terms, g.NodePic, st);
  pic.SetDrawWidth(1);
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (r.Node1 < 1 || r.Node2 < 1 || r.Node1 > s.NodeCount || r.Node2 > s.NodeCount) continue;
    drawing::PicturePoint a = g.NodePic[static_cast<std::size_t>(r.Node1)];
    drawing::PicturePoint b = g.NodePic[static_cast<std::size_t>(r.Node2)];
    if (b.X > a.X) std::swap(a, b);
    pic.Line(a.X, a.Y, b.X, b.Y, kLight);
  }
}

void DrawAnimationFrame(platform::Canvas& pic, const RespPictureGeometry& g, const RespStepShape& shape,
                        const FrameStyle& style, const std::string& timeLabel, const VibStructTables& s) {
  pic.SetForeColor(kBlack);
  pic.SetCurrentX(pic.ScaleLeft());
  pic.SetCurrentY(pic.ScaleTop());
  pic.Print(timeLabel);
  DrawFrameMembers(pic, s, g, shape, style);
}

drawing::ViewWindow FilmWindow(const RespPictureGeometry& g, const drawing::PanZoom& pan, double aspect) {
  return drawing::PannedWindow(g.CentreX, g.CentreY, g.Half, g.Half, pan, aspect);
}

void DrawFilmFrame(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g,
                   const drawing::PanZoom& pan, const RespStepShape& shape, const FrameStyle& style,
                   const std::string& timeLabel, const std::string& comment) {
  const double aspect = static_cast<double>(pic.WidthPixels()) / std::max(1, pic.HeightPixels());
  const drawing::ViewWindow w = FilmWindow(g, pan, aspect);
  pic.Scale(w.Left, w.Top, w.Right, w.Bottom);
  pic.SetBackColor(kWhite);
  pic.Cls();
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  pic.SetCurrentX(pic.ScaleLeft());
  pic.SetCurrentY(pic.ScaleTop());
  pic.Print(timeLabel);
  if (!comment.empty()) {
    pic.SetCurrentX(pic.ScaleLeft());
    pic.Print(comment);
  }
  DrawAnimationBackground(pic, s, g, style);
  DrawFrameMembers(pic, s, g, shape, style);
}

std::int32_t FilmFrameCount(int lastStep) { return std::clamp<std::int32_t>(lastStep + 1, 0, kMaxFilmFrames); }

}  // namespace vibration
