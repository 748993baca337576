/*
 * Draws the structure and, over it, a mode shape in a single pass, layer upon layer, so that a
 * later layer covers an earlier one. The nodes are projected first; their bounding box gives the
 * fitted square, the base unit and the window, and every layer after that draws in those
 * coordinates. The geometry is filled in along the way and returned even when the pass ends early,
 * for a structure with no extent or when no shape is chosen. One flag, set by the presence of
 * records, switches the layers between the screen's rules and the report's.
 */
#include "vibration/mode_drawing/mode_picture.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/drawing/support_symbols.h"
#include "vibration/drawing/vib_picture_layers.h"
#include "vibration/mode_engine/mode_animation.h"

namespace vibration::mode {

namespace {

using drawing::PicturePoint;

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);

// Modes are numbered from 1 up to Count, so this test also guards the index into Modes->Shape. The
// choice of the masses and the drawing of the shape both ask it and so agree on whether a shape is
// shown.
bool ShapeShown(const ModeShapeChoice& shape) {
  return shape.Model != nullptr && shape.Modes != nullptr && shape.Mode >= 1 && shape.Mode <= shape.Modes->Count;
}

}  // namespace

std::string ModeCaption(int mode, const std::string& frequencyText) {
  // Blanks at both ends go, so that " 2.5" gives "(2.5Hz)".
  std::string f = frequencyText;
  while (!f.empty() && f.front() == ' ') f.erase(f.begin());
  while (!f.empty() && f.back() == ' ') f.pop_back();
  return "振動モードNo" + std::to_string(mode) + " (" + f + "Hz)";
}

double ModePictureFontSize(int code) { return picture::FontSizeOfSetting(code).value_or(8); }

// Drawing goes through pic, while record widths and text heights are set through records; both
// must therefore be the same canvas, or the settings would miss what is drawn.
ModePictureGeometry DrawModePicture(platform::Canvas& pic, const VibStructTables& s, const ModeShapeChoice& shape,
                                    const ModePictureOptions& o, const ModeView& view, const std::string& caption,
                                    const picture::VibOutlines* outlines, report::ReportPictureCanvas* records) {
  ModePictureGeometry g;
  const bool report = records != nullptr;
  pic.Scale();
  pic.SetDrawWidth(1);
  pic.SetBackColor(kWhite);
  pic.Cls();
  pic.SetForeColor(kBlack);
  pic.SetFontSize(report && o.FontCode == 2 ? 8 : ModePictureFontSize(o.FontCode));

  g.Terms = drawing::MakeViewTerms(view.Azimuth, view.Elevation);
  const int n = s.NodeCount;
  // Entry 0 stays unused so that node numbers index directly; the max keeps a negative count from
  // turning into a huge size.
  g.NodePic.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, {});
  drawing::FitBox box;
  for (int i = 1; i <= n; ++i) {
    const VibNodeRow& r = s.Nodes[i];
    g.NodePic[i] = drawing::Zahyo_To_Pic(g.Terms, r.X, r.Y, r.Z);
    box.Grow(g.NodePic[i]);
  }
  // The box is that of the projected points, so nodes apart in space that project onto one point
  // end here too. Without this the fit would have no size; Terms and NodePic are already set,
  // Drawn stays false.
  if (n < 2 || box.Empty() || (box.MaxX - box.MinX == 0 && box.MaxY - box.MinY == 0)) return g;
  const drawing::SquareFit fit = drawing::FitSquare(box);
  g.CentreX = fit.CentreX;
  g.CentreY = fit.CentreY;
  g.Half = fit.Half;
  // One hundredth of the fitted square's side: a half-size of 5 gives 0.1, and report labels 0.2
  // high. It comes from the fit before pan and zoom, which is why the zoom is handed to the layers
  // separately.
  g.Unit = 2 * fit.Half / 100;
  const double u0 = g.Unit;

  // 800 by 600 pixels give 1.33; a height of 0 counts as 1, which avoids a division by zero.
  const double aspect = static_cast<double>(pic.WidthPixels()) / std::max(1, pic.HeightPixels());
  g.Window = drawing::PannedWindow(fit.CentreX, fit.CentreY, fit.Half, fit.Half, view.Pan, aspect);
  pic.Scale(g.Window.Left, g.Window.Top, g.Window.Right, g.Window.Bottom);
  g.Drawn = true;
  const double z = view.Pan.Zoom;
  if (report) records->SetTextHeight(2 * u0);

  if (const std::optional<PicturePoint> origin = picture::TriadOrigin(pic, o.GlobalAxes)) {
    // Size 5 makes the triad a tenth of the window's width and size 10 a fifth. It is measured on
    // the window, not on the base unit, which does not follow the zoom.
    picture::DrawAxisTriad(pic, g.Terms, *origin, pic.ScaleWidth() * 0.1 * basic::ValOrZero(o.AxesSize) / 5);
  }

  // Nodes: dots and numbers (the nodes of joints carry the joints' labels).
  const picture::JointLabels joints = picture::MakeJointLabels(s, "r", "r");
  picture::NodeLabelStyle labels = picture::PictureNodeLabels(o.NodeDots, o.NodeDotSize, o.MemberColours,
                                                               o.NodeNumbers, o.AutoNodeNumbers, u0, z);
  labels.ReportPlacement = report;
  if (report && labels.Dots) {
    // The report's dots are 0.6 of their size wide, not made whole.
    records->SetRecordWidth(0.6 * basic::ValOrZero(o.NodeDotSize));
    for (int i = 1; i <= n; ++i) pic.PSet(g.NodePic[static_cast<std::size_t>(i)].X, g.NodePic[static_cast<std::size_t>(i)].Y, labels.DotColour);
    records->SetRecordWidth(std::nullopt);
    pic.SetDrawWidth(1);
    // The dots are on the picture already; the shared routine below must add the numbers alone.
    labels.Dots = false;
  }
  picture::DrawNodeDotsAndNumbers(pic, g.NodePic, joints, labels);
  if (o.NodeNumbers) {
    picture::DrawJointLabels(
        pic, s, g.NodePic, joints, u0, z, [report](const std::string& l) { return report ? l : " " + l; }, report);
  }

  // Supports, springs and forced displacements at their nodes.
  drawing::SupportStyle style =
      picture::PictureSupportStyle(u0, o.SupportSize, fit.CentreY, fit.Half, o.KeepSupportsBelow, z);
  pic.SetForeColor(kBlack);
  // The report's rotation labels are 2 support units high and stand a
  // little higher above a mirrored symbol.
  if (report) {
    style.ReversedLabelFactor = 0.4;
    records->SetTextHeight(2 * style.Unit);
  }
  picture::DrawSupportSymbols(pic, s, g.Terms, g.NodePic, style);
  // Back from the support labels' height to that of the member numbers still to come.
  if (report) records->SetTextHeight(2 * u0);
  pic.SetDrawWidth(1);
  pic.SetForeColor(kBlack);

  // Members as handed over, masses, element and material numbers.
  // The report prints a colouring by material as the faint one.
  picture::DrawMemberLines(pic, s, g.NodePic, report && o.MemberColours == 2 ? 1 : o.MemberColours);
  // The masses the shape was computed with while it is shown; the report
  // always shows the structure's own.
  const std::vector<double>* added = !report && ShapeShown(shape) ? shape.AddedMasses : nullptr;
  const bool edited = added != nullptr && static_cast<int>(added->size()) == n;
  const double massSize = picture::MarkSizeOfSetting(o.MassSize);
  // Size 5 gives the report a width of 4 where the screen uses 7; below 3 the report takes 1. The
  // record keeps the fraction the canvas width loses: 4.7 is recorded as 3.7 and drawn as 4.
  if (report) records->SetRecordWidth(massSize >= 3 ? massSize - 1 : 1);
  // Node i's mass is at i − 1 in the modes' list but at i in the structure's own. The length test
  // above keeps the first index within its list.
  picture::DrawMassPoints(
      pic, g.NodePic, [&s, added, edited](int i) { return edited ? (*added)[static_cast<std::size_t>(i - 1)] : s.NodeMass[i]; },
      report ? (massSize >= 3 ? static_cast<int>(std::nearbyint(massSize - 1)) : 1)
             : static_cast<int>(std::nearbyint(massSize + 2)),
      picture::ColourOfTexts(o.MassColour));
  if (report) records->SetRecordWidth(std::nullopt);
  picture::DrawMemberNumbers(pic, s, g.NodePic, o.ElemNumbers, o.MatNumbers, u0, z, report);

  // The members' local axes and their section outlines.
  if (o.MemberAxes) {
    picture::DrawMemberAxes(pic, s, g.Terms, g.NodePic, pic.ScaleWidth() * 0.05 * basic::ValOrZero(o.MemberAxesSize) / 5,
                            o.StrongAxisThick && !report);
    pic.SetDrawWidth(1);
  }
  if (outlines != nullptr && o.SectionShapes >= 1 && o.SectionShapes <= 2) {
    picture::DrawSectionOutlines(pic, s, g.Terms, *outlines,
                                 picture::OutlineSizes(*outlines, s, o.SectionShapes, u0, basic::ValOrZero(o.SectionSize)),
                                 picture::ColourOfTexts(o.SectionColour));
  }

  // The mode shape: every member of the analysis model moves, through the
  // nodes its members were cut at; the joints' links are not drawn.
  if (!ShapeShown(shape)) return g;
  const ModeModel& m = *shape.Model;
  const std::vector<NodeShape>& modeShape = shape.Modes->Shape[static_cast<std::size_t>(shape.Mode)];
  // Shape entry 0 is unused, hence the − 1. Taking the smaller count keeps both the model's nodes
  // and the shape's entries within range below.
  const int an = std::min<int>(m.NodeCount(), static_cast<int>(modeShape.size()) - 1);
  double dMax = 0;
  for (int k = 1; k <= an; ++k) dMax = std::max(dMax, modeShape[static_cast<std::size_t>(k)].DispAbs);
  double f = basic::ValOrZero(o.ModeSize);
  // On the screen a size of 0 counts as 1, as the shape would otherwise lie exactly on the
  // undeformed members.
  if (f == 0 && !report) f = 1;
  g.DMax = dMax;
  // The model's coordinates go back to the structure's length unit to lie over its members: with
  // millimetres (0.001) a node at 2.5 is drawn at 2500. A factor not above 0 leaves them
  // unchanged.
  const double toUnit = m.LengthToMetre > 0 ? 1 / m.LengthToMetre : 1;
  const double sign = shape.Sign < 0 ? -1 : 1;
  g.ShapePic.assign(static_cast<std::size_t>(std::max(an, 0)) + 1, {});
  for (int k = 1; k <= an; ++k) {
    const ModelNode& p = m.Nodes[static_cast<std::size_t>(k)];
    const NodeShape& d = modeShape[static_cast<std::size_t>(k)];
    // All three axes share the same largest displacement, size and frame factor, so the nodes keep
    // their proportions to one another.
    const double x = DisplacedCoordinate(p.X * toUnit, sign * d.DispX, dMax, f, u0, shape.Factor);
    const double y = DisplacedCoordinate(p.Y * toUnit, sign * d.DispY, dMax, f, u0, shape.Factor);
    const double zz = DisplacedCoordinate(p.Z * toUnit, sign * d.DispZ, dMax, f, u0, shape.Factor);
    g.ShapePic[static_cast<std::size_t>(k)] = drawing::Zahyo_To_Pic(g.Terms, x, y, zz);
  }
  const platform::VbColor modeColour = picture::ColourOfTexts(o.ModeColour);
  pic.SetDrawWidth(1);
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const ModelElem& el = m.Elems[static_cast<std::size_t>(e)];
    // An end outside 1..an has no displaced position; such a member is skipped and also left out
    // of ShapeElems.
    if (!MovesWithMode(el) || el.Node1 < 1 || el.Node1 > an || el.Node2 < 1 || el.Node2 > an) continue;
    const PicturePoint &a = g.ShapePic[static_cast<std::size_t>(el.Node1)], &b = g.ShapePic[static_cast<std::size_t>(el.Node2)];
    pic.Line(a.X, a.Y, b.X, b.Y, modeColour);
    g.ShapeElems.push_back(e);
  }
  // Printed at the window's own corner, so pan and zoom do not carry the caption away.
  if (!caption.empty()) {
    pic.SetForeColor(kBlack);
    pic.SetCurrentX(pic.ScaleLeft());
    pic.SetCurrentY(pic.ScaleTop());
    pic.Print(caption);
  }
  return g;
}

}  // namespace vibration::mode
