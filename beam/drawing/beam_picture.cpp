#include "beam/drawing/beam_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "beam/analysis/calc_model_build.h"
#include "beam/document/beam_units.h"
#include "beam/drawing/beam_symbols.h"
#include "beam/drawing/result_diagrams.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/drawing/arrow_ratio.h"
#include "common/engineering/unit_texts.h"
#include "common/format/number_format.h"

namespace beam {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kBlack = RGB(0, 0, 0);
constexpr VbColor kWhite = RGB(255, 255, 255);
constexpr VbColor kRed = RGB(255, 0, 0);
constexpr VbColor kMagenta = RGB(255, 0, 255);
constexpr VbColor kBlue = RGB(0, 0, 255);
constexpr VbColor kGridGrey = RGB(230, 230, 230);

// A number as the picture writes it beside a symbol: the shortest form,
// without a zero before the point, without blanks (".5", "-12.25").
std::string PlainText(double v) { return basic::Trim(basic::Str(v)); }

// The report's font sizes by font level (-6..5): of the labels, of the
// pattern's name and of the precision below it (the precision alone takes
// the name's size); another level keeps the size in force.
constexpr double kReportLabelPoints[] = {18, 16.5, 15, 13.5, 12, 10.5, 9, 7.5, 6.75, 6, 5.25, 4.6};
constexpr double kReportNamePoints[] = {16, 14.7, 13.3, 12, 10.7, 9.3, 8, 6.7, 6, 5.3, 4.7, 4};
constexpr double kReportPrecisionPoints[] = {12, 11, 10, 9, 8, 7, 6, 5, 4.5, 4, 3.5, 3};
double ReportPoints(const double (&sizes)[12], int fontLevel, double current) {
  return fontLevel < -6 || fontLevel > 5 ? current : sizes[fontLevel + 6];
}

// One redraw: the picture, its mapping and what the passes share.
class Painter {
 public:
  Painter(platform::Canvas& pic, const BeamPictureInput& in, const PictureFrame& frame)
      : pic_(pic),
        in_(in),
        m_(*in.Model),
        img_(*in.Img),
        f_(frame),
        u_(SymbolUnitsOf(img_, frame.PicUnit)),
        fl_(img_.ComboFontSize),
        captions_(UnitCaptionsOf(m_.Units)),
        factors_(UnitFactorsOf(m_.Units)),
        maxima_(LoadMaximaOf(m_)),
        report_(in.ReportPens.has_value()),
        rec_(report_ ? in.ReportPens->Records : nullptr) {}

  void Grid();
  void Spans();
  void Flags();
  void NodeNumbers();
  void MaterialNumbers();
  void FixedSupports();
  void NodeSupportsAndLoads();
  // The report's order: the supports of every node, then their point
  // loads, then their moments.
  void NodeSupportsThenLoads();
  void DistributedLoads();
  void MoveNodeNumbers();
  void MoveNodeSupports();
  void MoveNodeLoads();
  void Figures();
  void Masses();
  void PatternCaption();
  void Results(BeamPictureOutcome& out);
  // The report's pattern name and precision (or the precision alone) at
  // the window's top left, in their own fonts.
  void ReportTitleLines();

 private:
  // The report's pen records; nothing on the screen.
  void LayerPen(std::size_t layer) {
    if (rec_) rec_->PenColor(in_.ReportPens->Layers[layer]);
  }
  void NumberPen(double number) {
    if (rec_) rec_->PenColor(number);
  }
  // The three texts' values, as they are.
  void TextsPen(const ColorTexts& rgb) {
    if (rec_) rec_->RgbColor(basic::ValOrZero(rgb[0]), basic::ValOrZero(rgb[1]), basic::ValOrZero(rgb[2]));
  }
  // Each value rounded and held to 0..255.
  void ClampedPen(const ColorTexts& rgb) {
    auto c = [](const std::string& t) { return std::clamp(std::nearbyint(basic::ValOrZero(t)), 0.0, 255.0); };
    if (rec_) rec_->RgbColor(c(rgb[0]), c(rgb[1]), c(rgb[2]));
  }
  void WidthPen(double width) {
    if (rec_) rec_->PenWidth(width);
  }
  void FontRecord(double points) {
    pic_.SetFontSize(points);
    if (rec_) rec_->FontSize(points);
  }
  // A text's extent on the picture, its top left corner at (x, y).
  struct TextBox {
    double Left = 0, Right = 0, Bottom = 0, Top = 0;
    bool Overlaps(const TextBox& o) const {
      return Left < o.Right && o.Left < Right && Bottom < o.Top && o.Bottom < Top;
    }
  };
  TextBox BoxOf(double x, double y, const std::string& text) const {
    const double w = pic_.TextWidth(text), h = pic_.TextHeight(text);
    return {std::min(x, x + w), std::max(x, x + w), std::min(y, y + h), std::max(y, y + h)};
  }
  void Text(double x, double y, const std::string& text) {
    Print(x, y, text);
    texts_.push_back(BoxOf(x, y, text));
  }
  void Print(double x, double y, const std::string& text) {
    pic_.SetCurrentX(x);
    pic_.SetCurrentY(y);
    pic_.Print(text);
  }
  // The report page sets the texts at the picture's top edge on a line of
  // their own above the picture: none of them stands in the way of a text
  // in the picture, nor one of those in theirs.
  bool OnReportTitleLine(double y) const {
    return report_ && std::fabs(y - pic_.ScaleTop()) * pic_.HeightPixels() < std::fabs(pic_.ScaleHeight());
  }
  // A label whose place is a choice of the picture's (a largest value's,
  // the precision's) rather than a point it marks: where it is given when
  // it is clear there of every text drawn before it, else at the nearest
  // place that is, towards the beam line first, without leaving the
  // picture more than it would have. On a small picture the texts take
  // more of its height and would otherwise be drawn over each other.
  // A label that marks a value keeps within its own width of where it is
  // given; one that marks none (the precision) may go anywhere across. The
  // report's labels are measured as its page prints them (its canvas
  // measures so) and keep off its title line, where the page would take
  // them out of the picture.
  void ClearText(double x, double y, const std::string& text, bool anywhereAcross = false);
  double LabelDX() const { return (10 - 0.35 * fl_) * 0.5 * f_.Zoom * factors_.Length; }
  // The moving conditions' labels stand as far from their loads as the
  // nodes' do: the offset is 5 mm in whatever unit the lengths are shown,
  // never 5 m when they are shown in m.
  double MvLabelDX() const { return LabelDX(); }
  std::string LoadText(double v, const std::string& unit) const {
    return PlainText(v) + (On(img_.ChkLoadTanDsp) ? unit : std::string());
  }
  std::string PositionText(double x) const {
    return "(" + PlainText(x) + (On(img_.ChkNodePosTanDsp) ? captions_.Length : std::string()) + ")";
  }
  void PointLoad(double x, double p, VbColor colour, bool moving);
  void Moment(double x, double m, VbColor colour, bool moving);
  void Mass(double x, double mass, const std::string& massUnit);
  std::string MassText(double v, const std::string& unit) const {
    const double rounded = std::floor(v * 10 + 0.5) / 10;
    return " " + PlainText(rounded) + (On(img_.ChkMassTanDsp) ? unit : std::string());
  }
  void Deflection(const AnalysisView& a, BeamPictureOutcome& out, BeamPictureLabels& labels);
  void MomentDiagram(const AnalysisView& a, BeamPictureLabels& labels);
  void ShearDiagram(const AnalysisView& a);
  void Reactions();
  void PrecisionCaption();
  void Lines(const std::vector<DiagramLine>& lines) {
    for (const DiagramLine& l : lines) pic_.Line(l.X1, f_.Y(l.D1), l.X2, f_.Y(l.D2));
  }
  std::string Label(double v, bool unitOn, const std::string& unit, const char* prefix) const {
    return ResultLabel(v, img_.TxtValDspValYuko, unitOn, unit, On(img_.ChkValMarkDsp), prefix);
  }

  platform::Canvas& pic_;
  const BeamPictureInput& in_;
  const BeamModel& m_;
  const BeamImgSettings& img_;
  const PictureFrame& f_;
  const SymbolUnits u_;
  const int fl_;  // the font level
  const BeamUnitCaptions captions_;
  const BeamUnitFactors factors_;
  const LoadMaxima maxima_;
  const bool report_;
  ReportPenRecords* const rec_;
  std::vector<TextBox> texts_;  // every text drawn so far
};

void Painter::ClearText(double x, double y, const std::string& text, bool anywhereAcross) {
  const TextBox at = BoxOf(x, y, text);
  // Nor across the beam line.
  const TextBox beam{f_.XMin, f_.XMax, f_.BeamY, f_.BeamY};
  const auto clear = [&](const TextBox& b) {
    return !b.Overlaps(beam) &&
           std::none_of(texts_.begin(), texts_.end(), [&](const TextBox& t) { return t.Overlaps(b); });
  };
  const double height = at.Top - at.Bottom, width = at.Right - at.Left;
  if (clear(at) || !(height > 0) || !(width > 0) || pic_.ScaleWidth() == 0 || pic_.ScaleHeight() == 0) {
    Text(x, y, text);
    return;
  }
  const double left = std::min(pic_.ScaleLeft(), pic_.ScaleLeft() + pic_.ScaleWidth());
  const double right = std::max(pic_.ScaleLeft(), pic_.ScaleLeft() + pic_.ScaleWidth());
  const double bottom = std::min(pic_.ScaleTop(), pic_.ScaleTop() + pic_.ScaleHeight());
  const double top = std::max(pic_.ScaleTop(), pic_.ScaleTop() + pic_.ScaleHeight());
  const auto outside = [&](const TextBox& b) {
    return std::max(0.0, b.Top - top) + std::max(0.0, bottom - b.Bottom) + std::max(0.0, b.Right - right) +
           std::max(0.0, left - b.Left);
  };
  const double limit = outside(at);
  // Steps of a quarter of the text's height, as many pixels across as up;
  // up and down over the picture, and sideways as far as it may go.
  const double stepY = height / 4;
  const double pixelsX = pic_.WidthPixels() / (right - left), pixelsY = pic_.HeightPixels() / (top - bottom);
  const double stepX = stepY * pixelsY / pixelsX;
  const int rows = static_cast<int>(std::ceil((top - bottom) / stepY));
  const int cols = static_cast<int>(std::ceil((anywhereAcross ? right - left : width) / stepX));
  const double towardBeam = (at.Top + at.Bottom) / 2 > f_.BeamY ? -1 : 1;
  double best = std::numeric_limits<double>::infinity();
  double chosenX = x, chosenY = y;
  // The nearest place, a step away from the beam line counting twice (the
  // label stays between its mark and the beam where it can); of two as
  // near, the one straight above or below. Offsets in steps.
  const auto consider = [&](double i, double j) {
    const double up = i * towardBeam < 0 ? 2.0 * i : i;
    const double distance = up * up + j * j + (j != 0 ? 0.125 : 0);
    if (distance >= best) return;
    const double dx = j * stepX, dy = i * stepY;
    const TextBox moved{at.Left + dx, at.Right + dx, at.Bottom + dy, at.Top + dy};
    if (outside(moved) > limit || !clear(moved) || OnReportTitleLine(y + dy)) return;
    best = distance;
    chosenX = x + dx;
    chosenY = y + dy;
  };
  for (int i = -rows; i <= rows; ++i) {
    for (int j = -cols; j <= cols; ++j) consider(i, j);
  }
  if (report_) {
    // The report's page prints its texts large beside its picture: the one
    // gap between two rows of texts may be narrower than a step. There the
    // label also tries the places a pixel off each text, the beam line and
    // the picture's edges (two off the top, which is the title line's).
    std::vector<double> is, js;
    // Above, below, right of and left of t, gapBelow pixels below it.
    const auto offsets = [&](const TextBox& t, double gapBelow) {
      is.push_back((t.Top + 1 / pixelsY - at.Bottom) / stepY);
      is.push_back((t.Bottom - gapBelow / pixelsY - at.Top) / stepY);
      js.push_back((t.Right + 1 / pixelsX - at.Left) / stepX);
      js.push_back((t.Left - 1 / pixelsX - at.Right) / stepX);
    };
    for (const TextBox& t : texts_) offsets(t, 1);
    offsets(beam, 1);
    // The picture's edges: inside them.
    offsets({right, left, top, bottom}, 2);
    for (const double i : is) {
      if (std::fabs(i) > rows) continue;
      for (int j = -cols; j <= cols; ++j) consider(i, j);
      for (const double j : js) {
        if (std::fabs(j) <= cols) consider(i, j);
      }
    }
    for (const double j : js) {
      if (std::fabs(j) > cols) continue;
      for (int i = -rows; i <= rows; ++i) consider(i, j);
    }
  }
  Text(chosenX, chosenY, text);
}

void Painter::Grid() {
  if (report_ || !GridShown(in_.Grid, in_.CurrentTab)) return;
  const double left = pic_.ScaleLeft(), right = left + pic_.ScaleWidth();
  const double top = pic_.ScaleTop(), bottom = top + pic_.ScaleHeight();
  pic_.SetDrawWidth(1);
  for (double x : GridLineXs(left, right, in_.Grid.GridPitch, factors_.Length)) pic_.Line(x, top, x, bottom, kGridGrey);
}

void Painter::Spans() {
  const BeamNodeTable& nodes = m_.Nodes;
  const VbColor highlight = SettingColor(img_.TxtHiCol);
  LayerPen(0);
  WidthPen(2);
  for (int i = 1; i < nodes.Count; ++i) {
    const double x1 = nodes.Rec[i].X, x2 = nodes.Rec[i + 1].X;
    pic_.SetDrawWidth(2);
    std::optional<VbColor> colour;
    const int mat = nodes.Rec[i].MaterialNo;
    if (!report_ && in_.ColourByMaterial && mat >= 1 && mat <= kMaxMaterials) {
      const auto& c = m_.Materials.Rec[mat].Color;
      colour = RGB(c[0], c[1], c[2]);
    }
    pic_.Line(x1, f_.BeamY, x2, f_.BeamY, colour);
    if (!report_ && in_.CurrentTab == 1 && i == in_.EditedElement) {
      pic_.SetDrawWidth(3);
      pic_.Line(x1, f_.BeamY, x2, f_.BeamY, highlight);
    }
  }
}

void Painter::Flags() {
  if (!On(img_.ChkFlag)) return;
  pic_.SetDrawWidth(1);
  pic_.SetForeColor(SettingColor(img_.TxtFlagDspCol));
  WidthPen(1);
  TextsPen(img_.TxtFlagDspCol);
  const double size = basic::ValOrZero(img_.TxtFlagMax);
  const double fh = u_.SupH * f_.Zoom / 12 * size / 5;
  const double fw = u_.SupW * f_.Zoom * size / 5;
  const double y = f_.BeamY;
  for (int n = 1; n <= m_.Nodes.Count; ++n) {
    const BeamNode& node = m_.Nodes.Rec[n];
    if (basic::Trim(node.Flag).empty()) continue;
    const double x = node.X;
    pic_.Line(x, y, x + 0.75 * fw, y + 6 * fh);
    pic_.Line(x + 0.5 * fw, y + 4 * fh, x + 3 * fw, y + 5 * fh);
    pic_.Line(x + 0.75 * fw, y + 6 * fh, x + 3 * fw, y + 5 * fh);
    Text(x + 3 * fw, y + 6.5 * fh, node.Flag);
  }
}

void Painter::NodeNumbers() {
  LayerPen(8);
  if (!On(img_.ChkNodeNo)) return;
  pic_.SetForeColor(kBlack);
  const BeamNodeTable& nodes = m_.Nodes;
  const bool moving = m_.MoveNodes.Count > 0;
  // The report's row stands a little lower than the screen's without
  // moving conditions.
  const double rowY = report_ ? 2 - (0.35 * fl_ + 16 - (moving ? 3 : 0.8)) * f_.Zoom : NodeRowY(f_.Zoom, fl_, moving);
  const double step = (2.5 - 0.35 * fl_) * f_.Zoom;
  double y = rowY;
  std::string previous;
  for (int k = 1; k <= nodes.Count; ++k) {
    const double x = nodes.Rec[k].X;
    if (On(img_.ChkAutoNodeNo) && k > 1) {
      // A label that would run into the one before rises by a row, up to
      // the third row; the fourth starts at the bottom again.
      const double previousEnd = nodes.Rec[k - 1].X + pic_.TextWidth(previous);
      y = previousEnd >= x ? y + step : rowY;
      if ((y - rowY) / step > 2.1) y = rowY;
    }
    std::string label = std::to_string(k);
    if (On(img_.ChkNodePos)) label += PositionText(x);
    Text(x - f_.PicUnit * f_.Zoom, y, label);
    previous = label;
    if (!report_ && in_.EditedNode == k) {
      pic_.SetDrawWidth(3);
      pic_.Circle(x, f_.BeamY, f_.PicUnit * f_.Zoom, SettingColor(img_.TxtHiCol));
    }
  }
}

void Painter::MaterialNumbers() {
  if (!On(img_.ChkZaiNo)) return;
  pic_.SetForeColor(kMagenta);
  LayerPen(9);
  const BeamNodeTable& nodes = m_.Nodes;
  const double y = 2 - (16 - 7) * f_.Zoom;
  for (int i = 1; i < nodes.Count; ++i) {
    const double x1 = nodes.Rec[i].X, x2 = nodes.Rec[i + 1].X;
    if (!(x2 - x1 > 0)) continue;
    const std::string number = std::to_string(nodes.Rec[i].MaterialNo);
    Text(x1 + (x2 - x1) / 2 - f_.PicUnit * f_.Zoom, y, report_ ? number : " " + number + " ");
  }
}

void Painter::FixedSupports() {
  pic_.SetDrawWidth(u_.SupLineWidth);
  pic_.SetForeColor(kBlack);
  LayerPen(1);
  WidthPen(u_.SupLineWidth);
  for (int n = 1; n <= m_.Nodes.Count; ++n) {
    const BeamNode& node = m_.Nodes.Rec[n];
    if (node.SupportKind == kSupportFixed) DrawFixedSupport(pic_, node.X, f_, u_, FixedPlaceOf(node.X, f_));
  }
}

void Painter::PointLoad(double x, double p, VbColor colour, bool moving) {
  pic_.SetDrawWidth(u_.LoadLineWidth);
  pic_.SetForeColor(colour);
  const double a = drawing::GetArrowRatio(p, maxima_.Point, On(img_.ChkLoadScale));
  DrawPointLoadArrow(pic_, x, a, f_, u_);
  if (!On(img_.ChkLoadValDsp)) return;
  // The screen lifts the nodes' labels by less a font level than the
  // moving conditions'; the report lifts both alike.
  const double shift = moving || report_ ? 0.35 : 0.25;
  Text(x + (moving ? MvLabelDX() : LabelDX()), 2 - (0.75 - u_.LoadH * a + shift * fl_) * f_.Zoom,
       LoadText(p, captions_.Force));
}

void Painter::Moment(double x, double m, VbColor colour, bool moving) {
  if (!moving) pic_.SetDrawWidth(u_.LoadLineWidth);
  pic_.SetForeColor(colour);
  const double a = drawing::GetArrowRatio(m, maxima_.Moment, On(img_.ChkLoadScale));
  DrawMomentCouple(pic_, x, a, f_, u_);
  if (!On(img_.ChkLoadValDsp)) return;
  Text(x + (moving ? MvLabelDX() : LabelDX()), 2 - (0.75 - 0.5 * u_.LoadH * a + 0.35 * fl_) * f_.Zoom,
       (report_ ? " " : "") + LoadText(m, captions_.Moment));
}

void Painter::NodeSupportsAndLoads() {
  const BeamLoadWork& loads = m_.LoadWork;
  for (int n = 1; n <= m_.Nodes.Count; ++n) {
    const BeamNode& node = m_.Nodes.Rec[n];
    pic_.SetDrawWidth(u_.SupLineWidth);
    pic_.SetForeColor(kBlack);
    if (node.SupportKind == kSupportPinned) {
      DrawPinnedSupport(pic_, node.X, f_, u_);
    } else if (IsSpringKind(node.SupportKind)) {
      DrawSpringSupport(pic_, node.X, f_, u_);
    }
    if (!On(img_.ChkLoad)) continue;
    if (loads.P[n] != 0) PointLoad(node.X, loads.P[n], SettingColor(img_.TxtLoadFDspCol), false);
    if (loads.M[n] != 0) Moment(node.X, loads.M[n], SettingColor(img_.TxtLoadMDspCol), false);
  }
}

void Painter::NodeSupportsThenLoads() {
  const BeamLoadWork& loads = m_.LoadWork;
  const BeamNodeTable& nodes = m_.Nodes;
  pic_.SetDrawWidth(u_.SupLineWidth);
  pic_.SetForeColor(kBlack);
  for (int n = 1; n <= nodes.Count; ++n) {
    if (nodes.Rec[n].SupportKind == kSupportPinned) {
      DrawPinnedSupport(pic_, nodes.Rec[n].X, f_, u_);
    } else if (IsSpringKind(nodes.Rec[n].SupportKind)) {
      DrawSpringSupport(pic_, nodes.Rec[n].X, f_, u_);
    }
  }
  LayerPen(2);
  WidthPen(u_.LoadLineWidth);
  for (int n = 1; n <= nodes.Count && On(img_.ChkLoad); ++n) {
    if (loads.P[n] != 0) PointLoad(nodes.Rec[n].X, loads.P[n], kBlack, false);
  }
  LayerPen(3);
  for (int n = 1; n <= nodes.Count && On(img_.ChkLoad); ++n) {
    if (loads.M[n] != 0) Moment(nodes.Rec[n].X, loads.M[n], kBlack, false);
  }
}

void Painter::DistributedLoads() {
  const BeamLoadWork& loads = m_.LoadWork;
  LayerPen(4);
  WidthPen(1);
  if (!On(img_.ChkDistLoad) || !(maxima_.Distributed > 0) || loads.TrapCount <= 0) return;
  pic_.SetDrawWidth(1);
  pic_.SetForeColor(SettingColor(img_.TxtLoadDDspCol));
  const double k = 8 * u_.LoadH / 10 / maxima_.Distributed;
  for (int t = 1; t <= loads.TrapCount; ++t) {
    // Drawn as the calculation takes it: from its left node to its right one.
    TrapSpan span;
    if (!TrapSpanOf(m_.Nodes, loads.Trap[t], span) || !(span.EndX > span.StartX)) continue;
    const double hs = span.StartValue * k, he = span.EndValue * k;
    DrawTrapezoid(pic_, span.StartX, span.EndX, hs, he, f_, u_);
    if (!On(img_.ChkLoadValDsp)) continue;
    Text(span.StartX + LabelDX(), f_.Y(hs), LoadText(span.StartValue, captions_.PerLength));
    Text(span.EndX + LabelDX(), f_.Y(he), LoadText(span.EndValue, captions_.PerLength));
  }
}

void Painter::MoveNodeNumbers() {
  LayerPen(8);
  if (!On(img_.ChkNodeNo)) return;
  pic_.SetForeColor(kBlack);
  const MoveNodeTable& move = m_.MoveNodes;
  const double y = 2 - ((report_ ? 15.5 : 16 - 0.8) + 0.35 * fl_) * f_.Zoom;
  for (int j = 1; j <= move.Count; ++j) {
    const double x = MoveNodePosition(move, j);
    std::string label = "m" + std::to_string(j);
    if (On(img_.ChkNodePos)) label += PositionText(x);
    Text(x - f_.PicUnit * f_.Zoom, y, label);
    if (!report_ && in_.EditedMoveNode == j) {
      pic_.SetDrawWidth(3);
      pic_.Circle(x, f_.BeamY, f_.PicUnit, SettingColor(img_.TxtHiCol));
    }
  }
}

void Painter::MoveNodeSupports() {
  pic_.SetDrawWidth(u_.SupLineWidth);
  ClampedPen(img_.TxtMvSupCol);
  WidthPen(2);
  const MoveNodeTable& move = m_.MoveNodes;
  for (int j = 1; j <= move.Count; ++j) {
    pic_.SetForeColor(SettingColor(img_.TxtMvSupCol));
    DrawSupportOfKind(pic_, move.Rec[j].SupportKind, MoveNodePosition(move, j), f_, u_, true);
  }
}

void Painter::MoveNodeLoads() {
  ClampedPen(img_.TxtMvLoadCol);
  WidthPen(2);
  if (!On(img_.ChkLoad)) return;
  const MoveNodeTable& move = m_.MoveNodes;
  const VbColor colour = SettingColor(img_.TxtMvLoadCol);
  if (report_) {
    // Every point load, then every moment.
    for (int j = 1; j <= move.Count; ++j) {
      if (move.Rec[j].P != 0) PointLoad(MoveNodePosition(move, j), move.Rec[j].P, colour, true);
    }
    for (int j = 1; j <= move.Count; ++j) {
      if (move.Rec[j].M != 0) Moment(MoveNodePosition(move, j), move.Rec[j].M, colour, true);
    }
    return;
  }
  for (int j = 1; j <= move.Count; ++j) {
    const double x = MoveNodePosition(move, j);
    if (move.Rec[j].P != 0) PointLoad(x, move.Rec[j].P, colour, true);
    if (move.Rec[j].M != 0) Moment(x, move.Rec[j].M, colour, true);
  }
}

void Painter::Figures() {
  const int mode = img_.OptVesDsp;
  if (mode == 1 || mode == 2) {
    TextsPen(img_.TxtVesDspCol);
    WidthPen(1);
  }
  if (mode < 1 || in_.Figures == nullptr) return;
  SizeSectionFigures(m_, mode, basic::ValOrZero(img_.TxtVesDspMax), f_.Zoom, *in_.Figures);
  DrawSectionFigures(pic_, m_, *in_.Figures, f_, SettingColor(img_.TxtVesDspCol));
}

void Painter::Mass(double x, double mass, const std::string& massUnit) {
  const double gv = m_.Patterns.Current >= 1 && m_.Patterns.Current <= kMaxLoadPatterns
                        ? m_.Patterns.Rec[m_.Patterns.Current].GV
                        : 0;
  const double y = f_.BeamY;
  // The report's pen is set once for all the masses (Masses).
  if (!report_) pic_.SetDrawWidth(std::max(1, static_cast<int>(std::nearbyint(basic::ValOrZero(img_.TxtMassMax) + 2))));
  pic_.PSet(x, y);
  if (!On(img_.ChkMassLoad)) {
    if (On(img_.ChkMassValDsp)) Text(x, y - 0.25 * f_.Zoom, MassText(mass, massUnit));
    return;
  }
  const double kg = m_.Nodes.Mass == MassUnit::Kg ? mass : mass / engineering::kGravity;
  const double w = kg * gv * factors_.Force;
  if (w == 0) {
    if (On(img_.ChkMassValDsp)) Text(x, y - 0.25 * f_.Zoom, MassText(w, captions_.Force));
    return;
  }
  const double r = drawing::GetArrowRatio(w, maxima_.Point, On(img_.ChkLoadScale));
  const double tip = y - u_.LoadH * r * f_.Zoom;
  pic_.SetDrawWidth(u_.LoadLineWidth);
  WidthPen(u_.LoadLineWidth);
  pic_.Line(x, y, x, tip);
  pic_.Line(x, tip, x - u_.LoadW * r * f_.Zoom, y - 0.7 * u_.LoadH * r * f_.Zoom);
  pic_.Line(x, tip, x + u_.LoadW * r * f_.Zoom, y - 0.7 * u_.LoadH * r * f_.Zoom);
  if (On(img_.ChkMassValDsp)) Text(x, tip, MassText(w, captions_.Force));
}

void Painter::Masses() {
  if (!On(img_.ChkMass)) return;
  pic_.SetForeColor(SettingColor(img_.TxtMassDspCol));
  if (report_) {
    // The report's dots are the reference value less one wide from 3 up;
    // the moving conditions' masses keep the pen of the nodes' last one.
    const double g = basic::ValOrZero(img_.TxtMassMax);
    WidthPen(g >= 3 ? g - 1 : 1);
    TextsPen(img_.TxtMassDspCol);
  }
  const std::string unit = MassCaption(m_.Nodes.Mass);
  for (int n = 1; n <= m_.Nodes.Count; ++n) {
    const BeamNode& node = m_.Nodes.Rec[n];
    if (node.Mass > 0) Mass(node.X, node.Mass, unit);
  }
  const MoveNodeTable& move = m_.MoveNodes;
  for (int j = 1; j <= move.Count; ++j) {
    if (move.Rec[j].Mass > 0) Mass(MoveNodePosition(move, j), move.Rec[j].Mass, unit);
  }
}

void Painter::PatternCaption() {
  if (report_) {
    ReportTitleLines();
    return;
  }
  if (On(img_.ChkPloadName)) {
    pic_.SetForeColor(kBlack);
    const double size = pic_.FontSize();
    pic_.SetFontSize(report_ ? ReportPoints(kReportNamePoints, fl_, size) : std::max(1.0, size - 2));
    Text(pic_.ScaleLeft(), pic_.ScaleTop(), "荷重パターン:" + in_.PatternCaption);
    pic_.SetFontSize(size);
  }
  pic_.SetDrawWidth(1);
}

void Painter::ReportTitleLines() {
  const double labels = pic_.FontSize();
  const std::string precision =
      "計算精度=" + in_.Accuracy.AccuracyName + "(" + PlainText(in_.Accuracy.PrecisionFactor) + ")";
  const double left = pic_.ScaleLeft(), top = pic_.ScaleTop();
  // The first line goes to the page's title line, clear of the picture.
  if (On(img_.ChkPloadName)) {
    NumberPen(7);
    FontRecord(ReportPoints(kReportNamePoints, fl_, labels));
    Print(left, top, "荷重パターン:" + in_.PatternCaption);
    NumberPen(5);
    FontRecord(ReportPoints(kReportPrecisionPoints, fl_, labels));
    ClearText(left, top - 32 * f_.Zoom - 0.175 * fl_, precision, true);
  } else {
    NumberPen(5);
    FontRecord(ReportPoints(kReportNamePoints, fl_, labels));
    Print(left, top, precision);
  }
  FontRecord(labels);
}

void Painter::Deflection(const AnalysisView& a, BeamPictureOutcome& out, BeamPictureLabels& labels) {
  pic_.SetForeColor(kRed);
  LayerPen(5);
  WidthPen(1);
  const LargestValue d = LargestDeflection(a);
  out.MaxDisp = d.Value;
  double all = d.Value;
  if (On(img_.ChkDspPloadMax)) {
    for (int p = 1; p <= kMaxLoadPatterns; ++p) {
      if (p == m_.Patterns.Current || m_.Patterns.Rec[p].ClcFlag <= 0) continue;
      const AnalysisView other(m_, p);
      for (int n = 1; n <= other.Nodes(); ++n) all = std::max(all, std::fabs(other.Deflection(n)));
    }
  }
  const double fd = factors_.Deflection;
  const bool drawn = d.Value > 0 && On(img_.ChkDisp);
  double s = 0;
  if (drawn) {
    const double size = basic::ValOrZero(img_.txtDMax);
    s = On(img_.ChkDspPloadMax) && all > 0 ? size / all : size / d.Value;
    out.DeflScale = s;
    Lines(DeflectionLines(a, s));
    if (On(img_.ChkDispMax)) {
      const double x = a.XA(d.At);
      const double offset = -a.Deflection(d.At) * s;
      pic_.Circle(x, f_.Y(offset), f_.PicUnit * f_.Zoom);
      const double y = offset < 0 && On(img_.ChkDispMaxPos) ? f_.BeamY - 11.5 * f_.Zoom : f_.BeamY + 14 * f_.Zoom;
      ClearText(x - 4 * f_.PicUnit * f_.Zoom, y,
                Label(a.Deflection(d.At) * fd, On(img_.ChkHenniTanDsp), captions_.Deflection, "δmax="));
    }
  }
  if (d.Value > 0) {
    labels.LblYMax = format::FormatSig(a.Deflection(d.At) * fd, in_.SigDigits);
    labels.LblYMaxPos = format::FormatFixed(a.XA(d.At), 2);
  }
  if (!drawn) return;
  if (!On(img_.ChkValLineCol)) {
    pic_.SetForeColor(kBlack);
    NumberPen(7);
  }
  if (!On(img_.ChkHenniValDsp)) return;
  for (int i = 1; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i);
    const double v = a.Deflection(n);
    if (v == 0 || (On(img_.ChkDispMax) && n == d.At)) continue;
    Text(a.XA(n), f_.BeamY - v * s * f_.Zoom, Label(v * fd, On(img_.ChkHenniTanDsp), captions_.Deflection, "δ="));
  }
}

void Painter::MomentDiagram(const AnalysisView& a, BeamPictureLabels& labels) {
  pic_.SetForeColor(kMagenta);
  LayerPen(6);
  WidthPen(1);
  const double g = img_.ChkMomentImgFlg != 0 ? -1 : 1;
  const LargestValue m = LargestMoment(a);
  if (!(m.Value > 0)) return;
  const double h = basic::ValOrZero(img_.TxtMMax);
  const bool drawn = On(img_.ChkMoment);
  if (drawn) Lines(MomentLines(a, g * h / m.Value));
  const double mm = m.SecondEnd ? -a.M2(m.At) : a.M1(m.At);
  const int labelled = m.SecondEnd ? m.At + 1 : m.At;
  const double x = a.XA(labelled);
  labels.LblMMax = format::FormatSig(mm, in_.SigDigits);
  labels.LblMMaxPos = format::FormatFixed(x, 2);
  if (!drawn) return;
  if (On(img_.ChkMomentMax)) {
    const double c = g * mm / m.Value * h;
    pic_.Circle(x, f_.Y(c), f_.PicUnit * f_.Zoom);
    // The report's label stands further left, and lower under a diagram
    // below the beam.
    const double below = report_ ? 12 : 11.5;
    const double y = c < 0 && On(img_.ChkMomentMaxPos) ? f_.BeamY - below * f_.Zoom : f_.BeamY + 16 * f_.Zoom;
    ClearText(x - (report_ ? 6 : 4) * f_.PicUnit * f_.Zoom, y,
              Label(mm, On(img_.ChkMomentTanDsp), captions_.Moment, "Mmax="));
  }
  if (!On(img_.ChkValLineCol)) {
    pic_.SetForeColor(kBlack);
    NumberPen(7);
  }
  if (!On(img_.ChkMomentValDsp)) return;
  for (int i = 1; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i);
    // The last node begins no element: its moment is the end moment of
    // the element that ends there.
    if (a.Elements() < 1) continue;
    const double v = n <= a.Elements() ? g * a.M1(n) : -g * a.M2(a.Elements());
    if (v == 0 || (On(img_.ChkMomentMax) && n == labelled)) continue;
    Text(a.XA(n), f_.BeamY + v / m.Value * h * f_.Zoom, Label(v, On(img_.ChkMomentTanDsp), captions_.Moment, "Bm="));
  }
}

void Painter::ShearDiagram(const AnalysisView& a) {
  pic_.SetForeColor(kBlue);
  LayerPen(7);
  WidthPen(1);
  const LargestValue q = LargestShear(a);
  if (!(q.Value > 0) || !On(img_.ChkSForce)) return;
  const double h = basic::ValOrZero(img_.TxtFMax);
  Lines(ShearLines(a, h / q.Value));
  if (!On(img_.ChkValLineCol)) {
    pic_.SetForeColor(kBlack);
    NumberPen(7);
  }
  if (!On(img_.ChkSForceValDsp)) return;
  const bool unit = On(img_.ChkSForceTanDsp);
  for (int i = 1; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i);
    if (n > a.Elements()) continue;
    const double v = -a.Q1(n);
    if (v == 0) continue;
    Text(a.XA(n), f_.BeamY + (v / q.Value * h + 2.1 - 0.35 * fl_) * f_.Zoom, Label(v, unit, captions_.Force, "Sf="));
  }
  for (int i = 2; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i) - 1;
    const double v = a.Q2(n);
    if (v == 0) continue;
    Text(a.XA(n + 1), f_.BeamY + v / q.Value * h * f_.Zoom, Label(v, unit, captions_.Force, "Sf="));
  }
}

void Painter::Reactions() {
  const ResultTable* table = in_.Results;
  const bool colours = On(img_.ChkReForceCol);
  const bool values = On(img_.ChkReForceValDsp);
  if (colours) {
    WidthPen(u_.SupLineWidth);
  } else {
    NumberPen(7);
  }
  if (table == nullptr || (!colours && !values)) return;
  const double rmax = table->Maxima.Reaction;
  const BeamResultTables& results = m_.Results;
  if (colours) pic_.SetDrawWidth(u_.SupLineWidth);
  if (!colours) pic_.SetForeColor(kBlack);
  for (int i = 1; i <= results.RowCount && static_cast<std::size_t>(i) < results.Rows.size(); ++i) {
    const BeamResultRow& row = results.Rows[static_cast<std::size_t>(i)];
    if (row.SupportKind == kSupportFree) continue;
    const double r = static_cast<std::size_t>(i) < table->Texts.size()
                         ? basic::ValOrZero(TextOf(table->Texts[static_cast<std::size_t>(i)], ResultColumn::Reaction))
                         : 0;
    if (colours) {
      pic_.SetForeColor(ReactionColor(r, rmax));
      if (rec_) {
        const ReactionShade c = ReactionShadeOf(r, rmax);
        rec_->RgbColor(c.Red, c.Green, c.Blue);
      }
      DrawSupportOfKind(pic_, row.SupportKind, row.X, f_, u_);
    }
    if (values) {
      Text(row.X, f_.BeamY - (0.34 * u_.SupH + 0.3) * f_.Zoom,
           Label(r, On(img_.ChkReForceTanDsp), captions_.Force, "Rf="));
    }
  }
}

void Painter::PrecisionCaption() {
  pic_.SetForeColor(kBlue);
  const double size = pic_.FontSize();
  pic_.SetFontSize(std::max(1.0, size - 2));
  const double top = pic_.ScaleTop();
  const double y = On(img_.ChkPloadName) ? top - 32 * f_.Zoom - 0.35 * fl_ : top;
  ClearText(pic_.ScaleLeft(), y,
            "計算精度=" + in_.Accuracy.AccuracyName + "(" + PlainText(in_.Accuracy.PrecisionFactor) + ")", true);
  pic_.SetFontSize(size);
}

void Painter::Results(BeamPictureOutcome& out) {
  const AnalysisView a(m_, m_.Patterns.Current);
  BeamPictureLabels labels;
  Deflection(a, out, labels);
  MomentDiagram(a, labels);
  ShearDiagram(a);

  const LargestValue s = LargestBendingStress(a);
  if (s.Value > 0) {
    labels.LblMOMax = format::FormatSig(s.SecondEnd ? a.Sigma2(s.At) : a.Sigma1(s.At), in_.SigDigits);
    labels.LblMOMaxPos = format::FormatFixed(a.XA(s.SecondEnd ? s.At + 1 : s.At), 2);
  }
  const SmallestSafety safety = SmallestBendingSafety(a, m_, m_.Patterns.Current);
  if (safety.Found) {
    labels.LblMSafeMin = format::FormatSig(safety.Value, in_.SigDigits);
    labels.LblMSafeMinPos = format::FormatFixed(safety.X, 2);
  }
  labels.LblJuryo = format::FormatSig(m_.Results.TotalMass, in_.SigDigits);
  if (report_) {
    // The report's title lines come before the reactions.
    ReportTitleLines();
    Reactions();
  } else {
    Reactions();
    PrecisionCaption();
  }
  out.Labels = labels;
}

}  // namespace

LoadMaxima LoadMaximaOf(const BeamModel& model) {
  LoadMaxima m;
  const BeamLoadWork& loads = model.LoadWork;
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    m.Point = std::max(m.Point, std::fabs(loads.P[n]));
    m.Moment = std::max(m.Moment, std::fabs(loads.M[n]));
  }
  for (int t = 1; t <= loads.TrapCount && t <= kMaxTrapezoids; ++t) {
    m.Distributed = std::max({m.Distributed, std::fabs(loads.Trap[t].StartValue), std::fabs(loads.Trap[t].EndValue)});
  }
  return m;
}

double NodeRowY(double zoom, int fontLevel, bool withMoveNodes) {
  return 2 - ((withMoveNodes ? 16 - 3 : 16 - 0.9) + 0.35 * fontLevel) * zoom;
}

BeamPictureOutcome DrawBeamPicture(platform::Canvas& pic, const BeamPictureInput& in) {
  BeamPictureOutcome out;
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  const BeamModel& model = *in.Model;
  const std::optional<PictureFrame> frame = FitBeamPicture(model.Nodes, in.PanX, in.Zoom, in.BottomExtra);
  if (!frame) {
    if (model.Nodes.Count >= 2) out.TotalLength = "";
    return out;
  }
  out.Frame = frame;
  out.TotalLength = basic::CStr(frame->BeamLength);
  pic.SetFontSize(in.ReportPens ? ReportPoints(kReportLabelPoints, in.Img->ComboFontSize, pic.FontSize())
                                : PictureFontSize(in.Img->ComboFontSize, pic.FontSize()));
  ApplyScale(pic, *frame);
  if (in.ReportPens) {
    // Every text of the report carries two symbol units as its size.
    in.ReportPens->Records->TextSize(2 * frame->PicUnit);
    in.ReportPens->Records->FontSize(pic.FontSize());
  }

  Painter p(pic, in, *frame);
  p.Grid();
  p.Spans();
  p.Flags();
  p.NodeNumbers();
  p.MaterialNumbers();
  p.FixedSupports();
  if (in.ReportPens) {
    p.NodeSupportsThenLoads();
  } else {
    p.NodeSupportsAndLoads();
  }
  p.DistributedLoads();
  p.MoveNodeNumbers();
  p.MoveNodeSupports();
  p.MoveNodeLoads();
  p.Figures();
  p.Masses();
  // The report's pattern name stands with the results' title lines.
  if (!in.ReportPens || !in.ResultShown) p.PatternCaption();
  if (in.ResultShown) p.Results(out);
  return out;
}

}  // namespace beam
