/*
 * Draws animation pictures as lines whose height grows with the frame number. The largest value of
 * a kind comes from AnimationMaximaOf through KindMaximum and the wanted size from KindSize;
 * DrawAnimationFrame joins the two into one scale factor. The canvas carries the scale, colour and
 * line width from one call to the next, so each step sets what it needs before drawing.
 * DrawAnimationBackground applies the window's scale itself, while DrawAviFrame expects a canvas
 * that already has it.
 */
#include "beam/animation/animation_frames.h"

#include <algorithm>
#include <cmath>

#include "beam/analysis/calc_model_build.h"
#include "beam/drawing/beam_symbols.h"
#include "common/basic/number_text.h"

namespace beam {
namespace {

using platform::RGB;

constexpr platform::VbColor kBlack = RGB(0, 0, 0);
constexpr platform::VbColor kWhite = RGB(255, 255, 255);

// Passes no colour, so the lines take the fore colour and width that the caller has set on the
// canvas.
void DrawLines(platform::Canvas& pic, const std::vector<DiagramLine>& lines, const PictureFrame& w) {
  for (const DiagramLine& l : lines) pic.Line(l.X1, w.Y(l.D1), l.X2, w.Y(l.D2));
}

}  // namespace

std::optional<AnimationKind> AnimationKindOf(int index) {
  // Checked before the cast, since an enum value that names no kind would match no case in the
  // switches below.
  if (index < 0 || index >= kAnimationKinds) return std::nullopt;
  return static_cast<AnimationKind>(index);
}

const char* NoValueMessage(AnimationKind kind) {
  switch (kind) {
    case AnimationKind::Deflection: return "変位がありません.";
    case AnimationKind::Moment: return "モーメントがありません.";
    case AnimationKind::Shear: return "せん断力がありません.";
  }
  return "";
}

AnimationMaxima AnimationMaximaOf(const AnalysisView& a) {
  AnimationMaxima m{LargestDeflection(a).Value, 0, 0};
  // The moment and the shear at the beam's calculation rows, both sides of
  // each, in the units the frames draw.
  for (int i = 1; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i);
    // Node n reads the near end of element n and the far end of element n - 1, and the end nodes
    // have only one of the two. With 4 elements, node 1 reads only M1(1) and node 5 only M2(4).
    if (n <= a.Elements()) {
      m.Moment = std::max(m.Moment, std::fabs(a.M1(n)));
      m.Shear = std::max(m.Shear, std::fabs(a.Q1(n)));
    }
    if (n > 1) {
      m.Moment = std::max(m.Moment, std::fabs(a.M2(n - 1)));
      m.Shear = std::max(m.Shear, std::fabs(a.Q2(n - 1)));
    }
  }
  // Round-off would otherwise count as a real maximum and be blown up to the full size; 0 makes
  // DrawAnimationFrame draw nothing.
  if (m.Moment < 1e-8) m.Moment = 0;
  if (m.Shear < 1e-8) m.Shear = 0;
  return m;
}

double KindMaximum(AnimationKind kind, const AnimationMaxima& maxima) {
  switch (kind) {
    case AnimationKind::Deflection: return maxima.Deflection;
    case AnimationKind::Moment: return maxima.Moment;
    case AnimationKind::Shear: return maxima.Shear;
  }
  return 0;
}

double KindSize(AnimationKind kind, const BeamImgSettings& img) {
  switch (kind) {
    case AnimationKind::Deflection: return basic::ValOrZero(img.txtDMax);
    case AnimationKind::Moment: return basic::ValOrZero(img.TxtMMax);
    case AnimationKind::Shear: return basic::ValOrZero(img.TxtFMax);
  }
  return 0;
}

void DrawAnimationAxis(platform::Canvas& pic, const BeamModel& model, const PictureFrame& window) {
  pic.SetDrawWidth(2);
  const BeamNodeTable& nodes = model.Nodes;
  // Nodes are numbered from 1, and a table with fewer than two nodes has no span to draw.
  for (int i = 1; i < nodes.Count; ++i) pic.Line(nodes.Rec[i].X, window.BeamY, nodes.Rec[i + 1].X, window.BeamY, kBlack);
}

void DrawAnimationSupports(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img,
                           const PictureFrame& window) {
  const SymbolUnits u = SymbolUnitsOf(img, window.PicUnit);
  pic.SetDrawWidth(u.SupLineWidth);
  pic.SetForeColor(kBlack);
  const BeamNodeTable& nodes = model.Nodes;
  // Fixed supports get a pass of their own, so that the symbols of the second pass lie over them
  // where they meet.
  for (int n = 1; n <= nodes.Count; ++n) {
    if (nodes.Rec[n].SupportKind == kSupportFixed) {
      DrawFixedSupport(pic, nodes.Rec[n].X, window, u, FixedPlaceOf(nodes.Rec[n].X, window));
    }
  }
  for (int n = 1; n <= nodes.Count; ++n) {
    const std::string& kind = nodes.Rec[n].SupportKind;
    if (kind == kSupportPinned || IsSpringKind(kind)) DrawSupportOfKind(pic, kind, nodes.Rec[n].X, window, u);
  }
  pic.SetForeColor(SettingColor(img.TxtMvSupCol));
  const MoveNodeTable& move = model.MoveNodes;
  for (int j = 1; j <= move.Count; ++j) {
    DrawSupportOfKind(pic, move.Rec[j].SupportKind, MoveNodePosition(move, j), window, u, true);
  }
  pic.SetForeColor(kBlack);
}

void DrawAnimationBackground(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img,
                             const PictureFrame& window) {
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  ApplyScale(pic, window);
  DrawAnimationAxis(pic, model, window);
  DrawAnimationSupports(pic, model, img, window);
  // The supports leave their own line width on the canvas.
  pic.SetDrawWidth(1);
}

void DrawAnimationFrame(platform::Canvas& pic, const AnalysisView& a, AnimationKind kind, double maximum, double size,
                        int k, int frames, const PictureFrame& window, bool last) {
  // Written as a negation so that a NaN maximum is turned away too; both tests protect the
  // divisions below.
  if (!(maximum > 0) || frames <= 0) return;
  // With size 10, maximum 4 and 50 frames, frame 25 gives 10 / 4 / 50 * 25 = 1.25, so the largest
  // value 4 is drawn at 5, half the size. k is not limited here: a negative k puts the line on the
  // other side of the axis.
  const double scale = size / maximum / frames * k;
  pic.SetDrawWidth(1);
  switch (kind) {
    case AnimationKind::Deflection:
      pic.SetForeColor(RGB(255, 0, 0));
      DrawLines(pic, DeflectionLines(a, scale), window);
      return;
    case AnimationKind::Moment:
      pic.SetForeColor(RGB(255, 0, 255));
      DrawLines(pic, MomentLines(a, scale), window);
      return;
    case AnimationKind::Shear:
      pic.SetForeColor(last ? RGB(0, 0, 255) : RGB(0, 200, 200));
      DrawLines(pic, ShearLines(a, scale), window);
      return;
  }
}

void ApplyAviDefaults(avi::AviSettings& s, const std::string& workDir) {
  avi::ApplyFilmDefaults(s, workDir, {"BolkAvi", "BolkTest1.avi", 400, 100, 12.0, 3.0});
}

void DrawAviFrame(platform::Canvas& pic, const BeamModel& model, const BeamImgSettings& img, const AnalysisView& a,
                  AnimationKind kind, const AnimationMaxima& maxima, const PictureFrame& window, int k, int frames,
                  const std::string& comment) {
  // Moment and shear frames start from whatever the canvas already holds, so the canvas must be
  // prepared before their first frame.
  if (kind == AnimationKind::Deflection) {
    pic.SetBackColor(kWhite);
    pic.SetForeColor(kBlack);
  }
  pic.SetDrawWidth(1);
  if (!comment.empty()) {
    pic.SetCurrentX(pic.ScaleLeft());
    pic.SetCurrentY(pic.ScaleTop());
    // Set again because a moment or shear frame drawn earlier leaves its own colour behind.
    pic.SetForeColor(kBlack);
    pic.Print(comment);
  }
  // Frame 0 has scale 0 and lies flat on the axis; the last of 100 frames is drawn at 99/100 of
  // the size.
  const double maximum = KindMaximum(kind, maxima);
  const double size = KindSize(kind, img);
  // A film's frames run 0..N - 1: its last one is the (N - 1)-th.
  const bool last = k == frames - 1;
  // Only one of the two DrawAnimationFrame calls runs: a diagram goes under the axis and supports,
  // the deflected line on top of them.
  if (kind != AnimationKind::Deflection) DrawAnimationFrame(pic, a, kind, maximum, size, k, frames, window, last);
  DrawAnimationAxis(pic, model, window);
  DrawAnimationSupports(pic, model, img, window);
  if (kind == AnimationKind::Deflection) DrawAnimationFrame(pic, a, kind, maximum, size, k, frames, window, last);
}

}  // namespace beam
