/*
 * Draws the result animations onto a Canvas from an AnimationSetup, which fixes the projected
 * nodes, the drawing unit and the scales before the first frame. On the screen DrawAnimationScene
 * lays down the still picture and DrawAnimationFrame adds a shape for a phase k of K;
 * DrawFullDiagramPicture runs both in one go, while DrawAviFrame composes scene and shape for a
 * single film image. A frame takes either the deformed elements or the diagram chords, and both
 * grow in proportion to k / K. The result values themselves are not in the setup: they are looked
 * up anew for each frame.
 */
#include "frame/animation/animation_frames.h"

#include <algorithm>
#include <array>

#include "common/basic/number_text.h"
#include "common/drawing/projection.h"
#include "common/drawing/support_symbols.h"
#include "common/drawing/view_window.h"
#include "frame/analysis/analysis_build.h"
#include "frame/drawing/draw_context.h"
#include "frame/drawing/projection.h"
#include "frame/results/result_source.h"

namespace frame {
namespace {

using platform::Canvas;
using platform::RGB;
using platform::VbColor;

constexpr VbColor kGrey = RGB(220, 220, 220);  // undeformed members, switched-off elements
constexpr VbColor kMomentLine = RGB(255, 0, 255);
constexpr VbColor kShearLine = RGB(0, 200, 200);
constexpr VbColor kAxisZ = RGB(255, 0, 0), kAxisX = RGB(0, 255, 0), kAxisY = RGB(0, 0, 255);

// End forces of ElemEndResult::EndForce.
constexpr int kQy = 2, kQz = 3, kMy = 5, kMz = 6;

// Chords are dashed up to this share of the pass: 0-20 %, 30-70 % and
// 80-100 % of the chord.
constexpr double kDashedShare = 0.9;
// Start and end of each dash in tenths of the chord, the step DrawChord divides it into.
constexpr std::array<std::array<int, 2>, 3> kDashes{{{0, 2}, {3, 7}, {8, 10}}};

// The axis triad: its origin at these shares of the window from the left
// and (lifted by 0.8 of its length) from the bottom, each axis a tenth of
// the window wide.
constexpr double kTriadLeft = 0.88, kTriadLift = 0.8, kTriadLength = 0.1;
// The only position of the axis mark setting at which the scene has a triad.
constexpr int kTriadBottomRight = 1;

// A title a little in from the top left corner.
constexpr double kTitleInset = 0.007;

// How a force diagram is drawn: force is the index into EndForce, alongZ picks the local axis the
// ordinates follow, and moment picks the normaliser, the magnification and the colour.
struct DiagramKind {
  int force;
  bool alongZ;  // ordinates along the local z axis (else y)
  bool moment;
};

// A moment about y bends the member in its x-z plane, so its ordinates run along z, and one about
// z runs along y. Deformation has no diagram and would land in the default with ShearZ;
// DrawAnimationFrame branches it off before coming here.
DiagramKind KindOf(AnimationType type) {
  switch (type) {
    case AnimationType::MomentY: return {kMy, true, true};
    case AnimationType::MomentZ: return {kMz, false, true};
    case AnimationType::ShearY: return {kQy, false, false};
    default: return {kQz, true, false};
  }
}

// The number must not be negative: the cast would turn it into a huge index.
std::size_t Idx(std::int32_t i) { return static_cast<std::size_t>(i); }

// A member line runs from the end further right, as the scene draws it.
void MemberLine(Canvas& pic, const PicturePoint& p, const PicturePoint& q, VbColor color) {
  if (p.X < q.X) {
    Line(pic, q, p, color);
  } else {
    Line(pic, p, q, color);
  }
}

void DrawMembers(Canvas& pic, const FrameModel& model, const AnimationSetup& setup, VbColor color) {
  const ModelTables& m = model.Model;
  pic.SetDrawWidth(1);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    // An end numbered 0 or beyond the node table has no projected point, so the member is left out
    // instead of running to an unset position.
    if (r.StartNode < 1 || r.EndNode < 1 || r.StartNode > m.Nodes.Count || r.EndNode > m.Nodes.Count) continue;
    MemberLine(pic, setup.NodePic[Idx(r.StartNode)], setup.NodePic[Idx(r.EndNode)], color);
  }
}

void DrawTriad(Canvas& pic, const FrameSettings& settings, const AnimationSetup& setup) {
  if (settings.ImgSet.OptAxisG != kTriadBottomRight) return;
  // A length in model units of any size: a narrow window in metres still
  // gets its axes.
  const double width = pic.ScaleWidth();
  const double len = kTriadLength * width;
  // Top plus height is the bottom edge, and y grows upwards from it. In a window 50 wide the axes
  // are 5 long and the origin lies 44 from the left edge and 4 above the bottom.
  const PicturePoint o{pic.ScaleLeft() + kTriadLeft * width, pic.ScaleTop() + pic.ScaleHeight() + kTriadLift * len};
  pic.SetDrawWidth(1);
  const PicturePoint z = drawing::Zahyo_To_Pic(setup.Terms, 0, 0, len);
  // Only the vertical part of the projected z axis is used, so it stands upright in any view.
  // Print takes no position of its own, so each letter has to follow its axis line directly.
  Line(pic, o, {o.X, o.Y + z.Y}, kAxisZ);
  pic.Print("Z");
  Line(pic, o, o + drawing::Zahyo_To_Pic(setup.Terms, len, 0, 0), kAxisX);
  pic.Print("X");
  Line(pic, o, o + drawing::Zahyo_To_Pic(setup.Terms, 0, len, 0), kAxisY);
  pic.Print("Y");
}

void DrawSupports(Canvas& pic, const FrameModel& model, const AnimationSetup& setup,
                  const drawing::SupportStyle& style) {
  pic.SetForeColor(kBlack);
  const NodeTable& nodes = model.Model.Nodes;
  for (int n = 1; n <= nodes.Count; ++n) {
    drawing::DrawSupportSymbol(pic, setup.Terms, setup.NodePic[Idx(n)], nodes.Rec[n].SupportKind, style);
  }
}

// What every support style of the animation shares: the view's reversal
// switch and zoom.
drawing::SupportStyle AnimationSupportStyle(const FrameSettings& settings, const AnimationSetup& setup) {
  drawing::SupportStyle style;
  // Three quarters of the way up the fitted extent: with a centre of 10 and a half height of 8 the
  // extent is 2 to 18 and the limit 14.
  style.HighAbove = setup.Fit.CentreY + 0.5 * setup.Fit.HalfHeight;
  style.KeepBelow = settings.ImgSet.ChkSupInRev == 1;
  style.LabelZoom = settings.View.ViewZoom;
  return style;
}

// The scene's symbols: the size setting and the line-width setting apply.
drawing::SupportStyle SceneSupportStyle(const FrameSettings& settings, const PictureView& picture,
                                        const AnimationSetup& setup) {
  // A setting below 1 counts as 1, so the symbols never shrink to nothing. Setting 5 gives exactly
  // DrawUnit, setting 10 twice that.
  const double f = std::max(1.0, basic::Val(settings.ImgSet.TxtSupMax));
  const int w = picture.LineWidthFactor;
  drawing::SupportStyle style = AnimationSupportStyle(settings, setup);
  style.Unit = setup.DrawUnit * f / 5;
  style.ThinWidth = w;
  // From size 4 on the pens grow with the symbols: with a line-width factor of 2 the heavy pen
  // goes from 2 to 6 and the rail pen from 2 to 4.
  style.HeavyWidth = (f >= 4 ? 3 : 1) * w;
  style.RailWidth = (f >= 4 ? 2 : 1) * w;
  style.DiagonalColumnBase = true;
  return style;
}

// An AVI frame's symbols: the plain drawing unit and fixed pen widths.
drawing::SupportStyle AviSupportStyle(const FrameSettings& settings, const AnimationSetup& setup) {
  drawing::SupportStyle style = AnimationSupportStyle(settings, setup);
  // Unit and pens equal those of the on-screen scene at size setting 5 and line-width factor 1,
  // whatever the user has set.
  style.Unit = setup.DrawUnit;
  style.ThinWidth = 1;
  style.HeavyWidth = 3;
  style.RailWidth = 2;
  style.ReversedLabelFactor = 0.4;
  return style;
}

// The projected place of a solver node at the share k / K of its scaled displacement. The product
// with s comes first, so the division is done in double; k / K in integers would be 0 until the
// last frame. With s = 100, Dx = 0.02, K = 50 and k = 25 the node moves by 1 in x. A negative k,
// as in the film's second half, moves it the other way.
PicturePoint Displaced(const AnimationSetup& setup, const ResultSource& src, std::int32_t node, int k, int K) {
  const AnalysisModel& an = *src.An;
  const NodeResult& d = src.NodeAtSolver(node);
  const double s = setup.DeformScale;
  return drawing::Zahyo_To_Pic(setup.Terms, an.anNodeX.at(Idx(node)) + s * d.Dx / K * k,
                      an.anNodeY.at(Idx(node)) + s * d.Dy / K * k, an.anNodeZ.at(Idx(node)) + s * d.Dz / K * k);
}

// Each element is a straight line between its displaced ends, so a member appears curved only
// where the analysis has cut it into several elements.
void DrawDeformed(Canvas& pic, const AnimationSetup& setup, const ResultSource& src, int k, int K) {
  for (std::int32_t e = 1; e <= src.An->anElemCount; ++e) {
    const PicturePoint a = Displaced(setup, src, src.ElemNode(e, 1), k, K);
    const PicturePoint b = Displaced(setup, src, src.ElemNode(e, 2), k, K);
    Line(pic, a, b, src.Section(e) > 0 ? kBlack : kGrey);
  }
}

void DrawChord(Canvas& pic, const AnimationSetup& setup, const ResultSource& src, const DiagramKind& kind,
               double norm, double mag, std::int32_t c, int k, int K) {
  const AnalysisModel& an = *src.An;
  const double u = setup.DrawUnit;
  const auto f = static_cast<std::size_t>(kind.force);
  // The value at the segment's start enters with its sign, the one at its
  // end turned over.
  // Without a largest value there is no scale: the chords lie on the axis.
  const double a1 = norm > 0 ? src.Elem(c, 1).EndForce[f] / norm * mag * u / K * k : 0;
  // The forces at the two ends of an unloaded segment are opposite, so one sign is turned to put
  // both ordinates on the same side: end shears of 10 and -10 give a chord parallel to the axis.
  // With norm 40, mag 2, u 0.5 and k / K = 25 / 50 both ordinates are 0.125.
  const double a2 = norm > 0 ? -src.Elem(c, 2).EndForce[f] / norm * mag * u / K * k : 0;
  // Both ends are shifted along the segment's own local axis in model space and projected
  // afterwards, so the diagram turns with the view.
  const std::array<double, 3>& v = kind.alongZ ? an.anAxisZ.at(Idx(c)) : an.anAxisY.at(Idx(c));
  const std::int32_t n1 = src.ElemNode(c, 1), n2 = src.ElemNode(c, 2);
  const PicturePoint A = drawing::Zahyo_To_Pic(setup.Terms, an.anNodeX.at(Idx(n1)) + a1 * v[0],
                                      an.anNodeY.at(Idx(n1)) + a1 * v[1], an.anNodeZ.at(Idx(n1)) + a1 * v[2]);
  const PicturePoint B = drawing::Zahyo_To_Pic(setup.Terms, an.anNodeX.at(Idx(n2)) + a2 * v[0],
                                      an.anNodeY.at(Idx(n2)) + a2 * v[1], an.anNodeZ.at(Idx(n2)) + a2 * v[2]);
  const VbColor color = kind.moment ? kMomentLine : kShearLine;
  // With K = 50 the frames 0 to 45 are dashed and 46 to 50 solid, so the final values stand out
  // among the chords piled up before them.
  if (k <= K * kDashedShare) {
    const auto at = [&](int j) { return PicturePoint{A.X + (B.X - A.X) / 10 * j, A.Y + (B.Y - A.Y) / 10 * j}; };
    for (const auto& [from, to] : kDashes) Line(pic, at(from), at(to), color);
  } else {
    Line(pic, A, B, color);
  }
}

void DrawDiagram(Canvas& pic, const ModelTables& model, const AnimationSetup& setup, const ResultSource& src,
                 AnimationType type, int k, int K) {
  const DiagramKind kind = KindOf(type);
  const double norm = kind.moment ? setup.MomentNorm : setup.ShearNorm;
  const double mag = kind.moment ? setup.MomentMag : setup.ShearMag;
  std::int32_t next = 1;
  for (int m = 1; m <= model.Elems.Count; ++m) {
    // The running element number is handed from member to member, so it has to advance for members
    // without a diagram as well: a member whose elements start at 5 and number 4 leaves 9 for the
    // next.
    const auto [first, n] = src.ElementsOfMember(m, next);
    next = first + n;
    // Only the members the analysis cuts into segments get diagrams.
    if (IsSubdividedMember(model, m)) {
      for (int j = 0; j < n; ++j) DrawChord(pic, setup, src, kind, norm, mag, first + j, k, K);
    }
    // The member's line comes after its chords, so that it stays visible over chords lying on the
    // axis, as they all do at k = 0. Members without a diagram get it too.
    const ElemRecord& r = model.Elems.Rec[m];
    if (r.StartNode >= 1 && r.EndNode >= 1 && r.StartNode <= model.Nodes.Count && r.EndNode <= model.Nodes.Count) {
      MemberLine(pic, setup.NodePic[Idx(r.StartNode)], setup.NodePic[Idx(r.EndNode)], kBlack);
    }
  }
}

}  // namespace

const char* NoValueMessage(AnimationType type) {
  switch (type) {
    case AnimationType::Deformation: return "変位がありません.";
    case AnimationType::MomentY: return "Ｙ軸モーメントがありません.";
    case AnimationType::MomentZ: return "Ｚ軸モーメントがありません.";
    case AnimationType::ShearY: return "Ｙ軸せん断力がありません.";
    case AnimationType::ShearZ: return "Ｚ軸せん断力がありません.";
  }
  // Reached only by a value outside the enumeration. Leaving out a default label lets a compiler
  // warn when a new type has no case here.
  return "";
}

double TypeMaximum(const ResultMaxima& m, AnimationType type) {
  switch (type) {
    case AnimationType::Deformation: return m.maxDisp;
    // The absolute maximum is taken, so a diagram with only negative values does not count as
    // empty.
    case AnimationType::MomentY: return m.maxMyB.AbsMax;
    case AnimationType::MomentZ: return m.maxMzB.AbsMax;
    case AnimationType::ShearY: return m.maxFyB.AbsMax;
    case AnimationType::ShearZ: return m.maxFzB.AbsMax;
  }
  return 0;
}

AnimationSetup MakeAnimationSetup(const FrameModel& model, const FrameSettings& settings, const ShownView& shown) {
  const PictureView& v = shown.Picture;
  const ResultMaxima& m = shown.ResultPages.Maxima;
  AnimationSetup s;
  s.Terms = v.Terms;
  s.Window = v.Window;
  s.Fit = v.Fit;
  s.DrawUnit = v.ViewSymbolUnit;
  s.DeformScale = v.DeformationScale;
  // Both moments share one normaliser, and so do both shears, which keeps the two diagrams of a
  // family comparable: with maxima of 30 and 120 the smaller one peaks at a quarter of the larger
  // one's height.
  s.MomentNorm = std::max(m.maxMyB.AbsMax, m.maxMzB.AbsMax);
  s.ShearNorm = std::max(m.maxFyB.AbsMax, m.maxFzB.AbsMax);
  s.MomentMag = basic::Val(settings.ImgSet.txtMMax);
  s.ShearMag = basic::Val(settings.ImgSet.TxtSFMax);
  const NodeTable& nodes = model.Model.Nodes;
  for (int n = 1; n <= nodes.Count; ++n) {
    const NodeRecord& r = nodes.Rec[n];
    s.NodePic[Idx(n)] = drawing::Zahyo_To_Pic(s.Terms, r.X, r.Y, r.Z);
  }
  return s;
}

void DrawAnimationScene(Canvas& pic, const FrameModel& model, const FrameSession& session, const ShownView& shown,
                        const AnimationSetup& setup, const ViewWindow& window, bool transientFrames) {
  pic.SetAutoRedraw(true);
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetDrawWidth(1);
  // The coordinate system has to be set before anything is drawn, since DrawTriad takes its size
  // and place from it.
  pic.Scale(window.Left, window.Top, window.Right, window.Bottom);
  DrawTriad(pic, session.Settings, setup);
  DrawSupports(pic, model, setup, SceneSupportStyle(session.Settings, shown.Picture, setup));
  DrawMembers(pic, model, setup, kGrey);
  pic.SetForeColor(kBlack);
  if (transientFrames) pic.SetAutoRedraw(false);
  pic.SetDrawWidth(1);
}

bool DrawAnimationFrame(Canvas& pic, const FrameModel& model, const FrameSession& session, const AnimationSetup& setup,
                        AnimationType type, int k, int K) {
  // The pattern is read at each call, while the scales in setup stay as they were at the start.
  // The current pattern must therefore remain the one the setup was made for.
  const std::optional<ResultSource> src = MakeResultSource(model, session, model.Model.Patterns.Current).Source;
  if (!src) return false;
  pic.SetDrawWidth(1);
  if (type == AnimationType::Deformation) {
    DrawDeformed(pic, setup, *src, k, K);
  } else {
    DrawDiagram(pic, model.Model, setup, *src, type, k, K);
  }
  return true;
}

const char* DiagramTitle(int kind) {
  constexpr std::array<const char*, kDiagramKinds> kTitles{"部材Ｙ軸曲げモーメント線図", "部材Ｚ軸曲げモーメント線図",
                                                          "部材Ｙ軸せん断力線図", "部材Ｚ軸せん断力線図"};
  return kind >= 0 && kind < kDiagramKinds ? kTitles[static_cast<std::size_t>(kind)] : "";
}

void DrawFullDiagramPicture(Canvas& pic, const FrameModel& model, const FrameSession& session, const ShownView& shown,
                            const AnimationSetup& setup, int kind) {
  DrawAnimationScene(pic, model, session, shown, setup, setup.Window, false);
  pic.SetCurrentX(pic.ScaleLeft() + kTitleInset * pic.ScaleWidth());
  pic.SetCurrentY(pic.ScaleTop() + kTitleInset * pic.ScaleHeight());
  pic.Print(DiagramTitle(kind));
  // Diagram kinds start at 0 but type 0 is the deformation, hence the shift by one: kind 2 becomes
  // ShearY.
  const auto type = static_cast<AnimationType>(kind + 1);
  for (int k = 0; k <= kScreenPassFrames; ++k) {
    // Without readable results the picture keeps just the scene and the title.
    if (!DrawAnimationFrame(pic, model, session, setup, type, k, kScreenPassFrames)) return;
  }
}

// The deformation follows a triangle wave. For n = 40 the phase climbs from 0 to 10 at k = 10,
// falls through 0 at k = 20 to -10 at k = 30 and climbs back to -1 at k = 39, so the film can
// repeat without a jump.
std::int32_t AviPhase(AnimationType type, std::int32_t k, std::int32_t n) {
  if (type != AnimationType::Deformation) return k;
  if (k < 0.25 * n) return k;
  if (k < 0.75 * n) return basic::CLng(0.5 * n - k);
  return k - n;
}

// heightPx must be above 0, since the window is shaped by the ratio of the two sides.
ViewWindow CanvasWindow(const FitRecord& fit, const ViewState& view, double widthPx, double heightPx) {
  return drawing::PannedWindow(fit.CentreX, fit.CentreY, fit.HalfWidth, fit.HalfHeight, PanZoomOf(view),
                               widthPx / heightPx);
}

bool DrawAviFrame(Canvas& pic, const FrameModel& model, const FrameSession& session, const AnimationSetup& setup,
                  const ViewWindow& window, AnimationType type, std::int32_t k, std::int32_t frameCount,
                  const std::string& comment) {
  pic.SetAutoRedraw(true);
  pic.Scale(window.Left, window.Top, window.Right, window.Bottom);
  // The earlier chords of a diagram have to survive, so its canvas is not touched here; comment,
  // triad and symbols are drawn again over themselves, which needs the same window for every
  // frame.
  if (type == AnimationType::Deformation) {
    pic.SetBackColor(kWhite);
    pic.SetForeColor(kBlack);
  }
  pic.SetDrawWidth(1);
  if (!comment.empty()) {
    pic.SetCurrentX(pic.ScaleLeft());
    pic.SetCurrentY(pic.ScaleTop());
    pic.Print(comment);
  }
  DrawTriad(pic, session.Settings, setup);
  DrawSupports(pic, model, setup, AviSupportStyle(session.Settings, setup));
  pic.SetDrawWidth(1);
  const std::int32_t m = AviPhase(type, k, frameCount);
  if (type == AnimationType::Deformation) {
    DrawMembers(pic, model, setup, kGrey);
    // Four times the phase lets the share 4m / N swing between about 1 and -1: for N = 40, m = 10
    // gives the full displacement and m = -10 its mirror image. The grey members are needed only
    // here, as DrawDiagram draws the member lines itself.
    return DrawAnimationFrame(pic, model, session, setup, type, 4 * m, frameCount);
  }
  return DrawAnimationFrame(pic, model, session, setup, type, m, frameCount);
}

}  // namespace frame
