#include "beam/drawing/beam_picture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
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

// A text's extent on the picture, in its user scale.
struct TextBox {
  double Left = 0, Right = 0, Bottom = 0, Top = 0;
  bool Overlaps(const TextBox& o) const {
    return Left < o.Right && o.Left < Right && Bottom < o.Top && o.Bottom < Top;
  }
};

// The texts drawn so far, by the columns of the picture they reach across:
// a text looks for the texts in its way among those of its own columns,
// not among every text of the picture (a beam at its table bounds has
// thousands). A text beyond the picture's sides is filed in the column at
// that side, so that it is still met.
class TextColumns {
 public:
  void Add(const TextBox& box, double left, double right) {
    if (columns_.empty()) {
      origin_ = left;
      width_ = (right - left) / kColumns;
      columns_.resize(kColumns + 2);
    }
    const auto [first, last] = ColumnsOf(box.Left, box.Right);
    for (std::size_t c = first; c <= last; ++c) columns_[c].push_back(boxes_.size());
    boxes_.push_back(box);
    seen_.push_back(0);
  }
  // Every text, in the order drawn.
  const std::vector<TextBox>& All() const { return boxes_; }
  // Calls f once with each text that reaches into left..right.
  template <class F>
  void ForEachAcross(double left, double right, F&& f) const {
    if (boxes_.empty()) return;
    ++stamp_;
    const auto [first, last] = ColumnsOf(left, right);
    for (std::size_t c = first; c <= last; ++c) {
      for (const std::size_t t : columns_[c]) {
        if (seen_[t] == stamp_) continue;
        seen_[t] = stamp_;
        f(boxes_[t]);
      }
    }
  }

 private:
  static constexpr int kColumns = 64;
  std::pair<std::size_t, std::size_t> ColumnsOf(double l, double r) const {
    if (!(width_ > 0) || !std::isfinite(width_)) return {0, 0};
    const auto column = [&](double v) {
      const double c = std::floor((v - origin_) / width_) + 1;
      return static_cast<std::size_t>(std::clamp(std::isnan(c) ? 0.0 : c, 0.0, double(kColumns + 1)));
    };
    return {column(l), column(r)};
  }
  double origin_ = 0, width_ = 0;
  std::vector<std::vector<std::size_t>> columns_;
  std::vector<TextBox> boxes_;
  mutable std::vector<unsigned> seen_;
  mutable unsigned stamp_ = 0;
};

// A count of steps as a whole number: a text given far beyond the picture
// (a load of 1E+300 drawn to scale) is as many steps away as no picture
// holds, and stays out of it.
long long WholeSteps(double steps) {
  if (std::isnan(steps)) return 0;
  return static_cast<long long>(std::clamp(steps, -1e15, 1e15));
}

// The whole number at or above v, and at or below it, of v held to
// -1..most (none given there is further off: it stands for as many steps,
// or none at all); without the library's rounding calls, which cost more
// than the rest of a text's block.
long long CeilWithin(double v, double most) {
  const double held = v > -1 ? std::min(v, most) : -1;
  const auto whole = static_cast<long long>(held);
  return whole + (static_cast<double>(whole) < held ? 1 : 0);
}
long long FloorWithin(double v, double most) {
  const double held = v > -1 ? std::min(v, most) : -1;
  const auto whole = static_cast<long long>(held);
  return whole - (static_cast<double>(whole) > held ? 1 : 0);
}

// How a text may move when where it is given it would cover another text
// or be cut by the picture's edge.
struct Placing {
  // A caption, which marks no point (the pattern's name, the precision):
  // anywhere across the picture. Any other text keeps within its own width
  // of where it is given.
  bool AnywhereAcross = false;
  // A label whose place is a choice of the picture's (a largest value's,
  // the precision's) rather than a point it marks: not even where it is
  // given may it lie across the beam line. The report moves these alone.
  bool Chosen = false;
};

// What a text of the window's picture is, for the notice of the texts it
// leaves out.
enum class TextKind {
  Flag,
  NodeNumber,
  MaterialNumber,
  Load,
  Mass,
  DeflectionMax,
  Deflection,
  MomentMax,
  Moment,
  Shear,
  Reaction,
  Precision,
};
constexpr const char* kLeftOutCaption = "省略した表示: ";
constexpr const char* kTextKindNames[] = {"注目フラグ", "節点番号", "材料番号", "荷重値", "質量値", "δmax",
                                          "δ",          "Mmax",     "Bm",       "Sf",     "Rf",     "計算精度"};

// The picture's extent in its user scale.
struct Bounds {
  double Left, Right, Bottom, Top;
};
Bounds BoundsOf(const platform::Canvas& pic) {
  return {std::min(pic.ScaleLeft(), pic.ScaleLeft() + pic.ScaleWidth()),
          std::max(pic.ScaleLeft(), pic.ScaleLeft() + pic.ScaleWidth()),
          std::min(pic.ScaleTop(), pic.ScaleTop() + pic.ScaleHeight()),
          std::max(pic.ScaleTop(), pic.ScaleTop() + pic.ScaleHeight())};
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
  // The window's pattern name heads the picture: its place is taken before
  // any other text's, though it is drawn after the masses as ever.
  void TakePatternCaptionPlace();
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
  TextBox BoxOf(double x, double y, const std::string& text) const {
    return BoxAt(x, y, pic_.TextWidth(text), pic_.TextHeight(text));
  }
  // A text of width w and height h (as measured) at x, y.
  static TextBox BoxAt(double x, double y, double w, double h) {
    return {std::min(x, x + w), std::max(x, x + w), std::min(y, y + h), std::max(y, y + h)};
  }
  void Text(double x, double y, const std::string& text) {
    Print(x, y, text);
    AddText(BoxOf(x, y, text));
  }
  void AddText(const TextBox& box) {
    const Bounds b = BoundsOf(pic_);
    texts_.Add(box, b.Left, b.Right);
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
  // Every text of the window's picture: where it is given when it is clear
  // there of every text drawn before it and whole inside the picture; else
  // at the nearest place that is, towards the beam line first and not
  // across it. On a small picture or in a large font the texts take more of
  // its room and would otherwise be drawn over each other or cut at its
  // edges. A text given left or right of the picture (a node out of a
  // magnified view) stays where it is given; one given above or below it
  // (the value of a load or a diagram that reaches beyond its edge) comes
  // in. A text with no such place within its reach is left out: over
  // another it would be read as neither, or as a number it is not.
  // The report moves its chosen labels alone and draws its other texts
  // where they are given; a chosen label with no clear place stays where it
  // is given. Its texts are measured as its page prints them (its canvas
  // measures so) and keep off its title line, where the page would take
  // them out of the picture.
  // The window's texts are placed once every pass has given its own: first
  // those that stand clear where they are given, then the others around
  // them, so that a text moved out of the way takes no other's own place;
  // then all are drawn in the order given. A window that had to leave texts
  // out says which kinds in the picture (LeftOutNotice).
  void Place(double x, double y, const std::string& text, TextKind kind, const Placing& how = Placing()) {
    if (!report_) {
      given_.push_back({x, y, text, pic_.FontSize(), pic_.TextWidth(text), pic_.TextHeight(text), pic_.ForeColor(), how,
                        kind});
    } else if (const std::optional<TextPlace> at = PlaceOf(x, y, text, how)) {
      Text(at->X, at->Y, text);
    }
  }
  // Where Place draws a text; none when it leaves it out.
  struct TextPlace {
    double X = 0, Y = 0;
  };
  std::optional<TextPlace> PlaceOf(double x, double y, const std::string& text, const Placing& how) const {
    const TextBox at = BoxOf(x, y, text);
    if (StandsWhereGiven(at, x, how)) return TextPlace{x, y};
    return PlaceFound(at, x, y, how);
  }
  // Whether a text, at its box where it is given at x, is whole and clear
  // there.
  bool StandsWhereGiven(const TextBox& at, double x, const Placing& how) const;
  // The place Place looks for when a text does not stand where it is
  // given (its box at x, y).
  std::optional<TextPlace> PlaceFound(const TextBox& at, double x, double y, const Placing& how) const;

 public:
  // The window's texts placed and drawn; the kinds left out, by their
  // names, in the order of TextKind.
  std::vector<std::string> PlaceAndDrawTexts();

 private:
  struct GivenText {
    double X, Y;
    std::string Text;
    double FontSize;
    double Width, Height;  // as measured in its font
    VbColor Colour;
    Placing How;
    TextKind Kind;
  };
  std::vector<GivenText> given_;
  // The notice of the kinds left out, along the picture's lower edge; where
  // it finds no clear place, the texts in its way at the lower left corner
  // give it theirs (and are named in it).
  void LeftOutNotice(std::vector<std::optional<TextPlace>>& at, std::vector<bool>& leftOut);
  // The names of the kinds with a text left out, in the order of TextKind.
  std::vector<std::string> LeftOutKinds(const std::vector<bool>& leftOut) const;
  double LabelDX() const { return (10 - 0.35 * fl_) * 0.5 * f_.Zoom * factors_.Length; }
  // The moving conditions' labels stand as far from their loads as the
  // nodes' do: the offset is 5 mm in whatever unit the lengths are shown,
  // never 5 m when they are shown in m.
  double MvLabelDX() const { return LabelDX(); }
  std::string PatternCaptionText() const { return "荷重パターン:" + in_.PatternCaption; }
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
  TextColumns texts_;  // every text drawn so far, and the pattern name's
  // The search's working rows, kept from one text to the next.
  struct Scratch {
    std::vector<std::uint64_t> Masks, Open, Columns64;
    std::vector<const TextBox*> Near;
    std::vector<double> Rows, Columns, OffRows, OffColumns, Lefts, Rights;
  };
  mutable Scratch scratch_;
  std::optional<TextPlace> caption_;  // where the pattern name stands
};

// How far a box reaches out of the picture.
double Outside(const TextBox& b, const Bounds& p) {
  return std::max(0.0, b.Top - p.Top) + std::max(0.0, p.Bottom - b.Bottom) + std::max(0.0, b.Right - p.Right) +
         std::max(0.0, p.Left - b.Left);
}

// The highest set bit at or below b, and the lowest at or above b and
// below end, of bits kept 64 to a word; kNoBit where there is none.
constexpr std::size_t kNoBit = std::numeric_limits<std::size_t>::max();
std::size_t OpenAtOrBelow(const std::vector<std::uint64_t>& bits, std::size_t b) {
  std::size_t w = b / 64;
  std::uint64_t word = bits[w] & (b % 64 == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (b % 64 + 1)) - 1);
  while (true) {
    if (word != 0) return w * 64 + 63 - static_cast<std::size_t>(std::countl_zero(word));
    if (w == 0) return kNoBit;
    word = bits[--w];
  }
}
std::size_t OpenAtOrAbove(const std::vector<std::uint64_t>& bits, std::size_t b, std::size_t end) {
  if (b >= end) return kNoBit;
  std::size_t w = b / 64;
  std::uint64_t word = bits[w] & (~std::uint64_t{0} << (b % 64));
  while (true) {
    if (word != 0) {
      const std::size_t found = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
      return found < end ? found : kNoBit;
    }
    if (++w >= bits.size() || w * 64 >= end) return kNoBit;
    word = bits[w];
  }
}

bool Painter::StandsWhereGiven(const TextBox& at, double x, const Placing& how) const {
  const double height = at.Top - at.Bottom, width = at.Right - at.Left;
  if ((report_ && !how.Chosen) || !(height > 0) || !(width > 0) || pic_.ScaleWidth() == 0 ||
      pic_.ScaleHeight() == 0) {
    return true;
  }
  const Bounds p = BoundsOf(pic_);
  // The window shows whole every text of a point in view; one of a point
  // out of view may reach out of the picture as far as where it is given.
  const bool whole = !report_ && p.Left <= x && x <= p.Right;
  const double limit = whole ? 1e-9 * (p.Right - p.Left + p.Top - p.Bottom) : Outside(at, p);
  const TextBox beam{f_.XMin, f_.XMax, f_.BeamY, f_.BeamY};
  if (Outside(at, p) > limit || (how.Chosen && at.Overlaps(beam))) return false;
  bool covered = false;
  texts_.ForEachAcross(at.Left, at.Right, [&](const TextBox& t) { covered = covered || t.Overlaps(at); });
  return !covered;
}

std::optional<Painter::TextPlace> Painter::PlaceFound(const TextBox& at, double x, double y,
                                                      const Placing& how) const {
  const double height = at.Top - at.Bottom, width = at.Right - at.Left;
  const Bounds bounds = BoundsOf(pic_);
  const double left = bounds.Left, right = bounds.Right, bottom = bounds.Bottom, top = bounds.Top;
  const auto outside = [&](const TextBox& b) { return Outside(b, bounds); };
  // The window shows whole every text of a point in view.
  const bool whole = !report_ && left <= x && x <= right;
  // How far out of the picture it may go: a rounding's width when whole,
  // else no further than where it is given.
  const double limit = whole ? 1e-9 * (right - left + top - bottom) : outside(at);
  const TextBox beam{f_.XMin, f_.XMax, f_.BeamY, f_.BeamY};
  // A window's text that marks a point out of view, over another.
  if (!report_ && !whole) return std::nullopt;
  // Steps of a quarter of the text's height, as many pixels across as up;
  // sideways as far as it may go, up and down over the whole picture: a
  // text of the window that marks a point stays in its point's column,
  // however far it has to go up or down there to stand clear.
  const double stepY = height / 4;
  const double pixelsX = pic_.WidthPixels() / (right - left), pixelsY = pic_.HeightPixels() / (top - bottom);
  const double stepX = stepY * pixelsY / pixelsX;
  const long long cols = WholeSteps(std::ceil((how.AnywhereAcross ? right - left : width) / stepX));
  long long lowest = -WholeSteps(std::ceil((top - bottom) / stepY)), highest = -lowest;
  if (!report_) {
    // Every row inside the picture, wherever the text is given.
    lowest = WholeSteps(std::floor((bottom - at.Bottom) / stepY)) - 1;
    highest = WholeSteps(std::ceil((top - at.Top) / stepY)) + 1;
  }
  // The texts it may meet: the report's every one; the window's those
  // within its reach.
  // The report's offsets come from its texts in the order they were drawn.
  std::vector<const TextBox*>& near = scratch_.Near;
  near.clear();
  if (report_) {
    for (const TextBox& t : texts_.All()) near.push_back(&t);
  } else {
    texts_.ForEachAcross(at.Left - cols * stepX, at.Right + cols * stepX, [&](const TextBox& t) {
      if (t.Right > at.Left - cols * stepX && t.Left < at.Right + cols * stepX &&
          t.Top > at.Bottom + lowest * stepY && t.Bottom < at.Top + highest * stepY) {
        near.push_back(&t);
      }
    });
  }
  // The one gap between a text and the picture's edge or the beam line may
  // be narrower than a step: the text also tries the places a pixel off
  // the beam line and the picture's edges (the report two off its top,
  // which is the title line's), in the rows and columns of those places.
  // The report's page prints its texts large beside its picture, where the
  // one gap between two rows of texts may be narrower than a step too: its
  // labels also try the places a pixel off each text.
  std::vector<double>&is = scratch_.Rows, &js = scratch_.Columns;
  is.clear();
  js.clear();
  is.resize(static_cast<std::size_t>(std::max(0LL, highest - lowest + 1)));
  js.resize(static_cast<std::size_t>(std::max(0LL, 2 * cols + 1)));
  for (std::size_t a = 0; a < is.size(); ++a) is[a] = static_cast<double>(lowest + static_cast<long long>(a));
  for (std::size_t b = 0; b < js.size(); ++b) js[b] = static_cast<double>(static_cast<long long>(b) - cols);
  std::vector<double>&offIs = scratch_.OffRows, &offJs = scratch_.OffColumns;
  offIs.clear();
  offJs.clear();
  // Above, below, right of and left of t, gapBelow pixels below it.
  const auto offsets = [&](const TextBox& t, double gapBelow) {
    offIs.push_back((t.Top + 1 / pixelsY - at.Bottom) / stepY);
    offIs.push_back((t.Bottom - gapBelow / pixelsY - at.Top) / stepY);
    offJs.push_back((t.Right + 1 / pixelsX - at.Left) / stepX);
    offJs.push_back((t.Left - 1 / pixelsX - at.Right) / stepX);
  };
  if (report_) {
    for (const TextBox* t : near) offsets(*t, 1);
  }
  offsets(beam, 1);
  if (report_) {
    offsets({right, left, top, bottom}, 2);
  } else {
    // Whole inside the picture: at its edges.
    offIs.push_back((bottom - at.Bottom) / stepY);
    offIs.push_back((top - at.Top) / stepY);
    offJs.push_back((left - at.Left) / stepX);
    offJs.push_back((right - at.Right) / stepX);
  }
  std::erase_if(offIs, [&](double i) { return i < lowest || i > highest; });
  std::erase_if(offJs, [&](double j) { return std::fabs(j) > cols; });
  const std::size_t gridIs = is.size(), gridJs = js.size();
  is.insert(is.end(), offIs.begin(), offIs.end());
  js.insert(js.end(), offJs.begin(), offJs.end());
  // The nearest place, a step away from the beam line counting twice (the
  // label stays between its mark and the beam where it can); of two as
  // near, the one straight above or below, and of two as near as that, the
  // one tried first: every row of whole steps with every column of whole
  // steps, then each row a pixel off with every column, then each column a
  // pixel off with the rows of whole steps. Offsets in steps.
  const double towardBeam = (at.Top + at.Bottom) / 2 > f_.BeamY ? -1 : 1;
  const auto upOf = [&](double i) { return i * towardBeam < 0 ? 2.0 * i : i; };
  const auto distanceOf = [&](double i, double j) {
    const double up = upOf(i);
    return up * up + j * j + (j != 0 ? 0.125 : 0);
  };
  const auto tried = [&](std::size_t a, std::size_t b) {
    if (a < gridIs && b < gridJs) return a * gridJs + b;
    const std::size_t pixelRows = gridIs * gridJs;
    if (a >= gridIs) return pixelRows + (a - gridIs) * js.size() + b;
    return pixelRows + offIs.size() * js.size() + (b - gridJs) * gridIs + a;
  };
  const auto clearAt = [&](std::size_t a, std::size_t b) {
    const double dx = js[b] * stepX, dy = is[a] * stepY;
    const TextBox moved{at.Left + dx, at.Right + dx, at.Bottom + dy, at.Top + dy};
    if (outside(moved) > limit || moved.Overlaps(beam) || OnReportTitleLine(y + dy)) return false;
    return std::none_of(near.begin(), near.end(), [&](const TextBox* t) { return t->Overlaps(moved); });
  };
  // The columns nearest first, so that the search ends once no place left
  // can be nearer than the one found; a rounding's margin on the bounds.
  std::vector<std::size_t> byColumn;
  const auto columnLeast = [&](std::size_t b) { return js[b] * js[b] + (js[b] != 0 ? 0.125 : 0); };
  if (report_) {
    for (std::size_t b = 0; b < js.size(); ++b) byColumn.push_back(b);
    std::stable_sort(byColumn.begin(), byColumn.end(),
                     [&](std::size_t p, std::size_t q) { return columnLeast(p) < columnLeast(q); });
  }
  const auto beyond = [](double least, double best) { return least > best + 1e-9 * (1 + best); };
  double best = std::numeric_limits<double>::infinity();
  std::size_t bestTried = 0;
  double chosenX = x, chosenY = y;
  // Takes a place nearer than the best so far; false when it would have
  // been taken but is not clear.
  const auto take = [&](std::size_t a, std::size_t b) {
    const double distance = distanceOf(is[a], js[b]);
    if (distance > best || (distance == best && tried(a, b) > bestTried)) return true;
    if (!clearAt(a, b)) return false;
    best = distance;
    bestTried = tried(a, b);
    chosenX = x + js[b] * stepX;
    chosenY = y + is[a] * stepY;
    return true;
  };
  if (report_) {
    // Every place, the rows nearest first too.
    std::vector<std::size_t> byRow(is.size());
    for (std::size_t a = 0; a < is.size(); ++a) byRow[a] = a;
    const auto rowLeast = [&](std::size_t a) { return upOf(is[a]) * upOf(is[a]); };
    std::stable_sort(byRow.begin(), byRow.end(),
                     [&](std::size_t p, std::size_t q) { return rowLeast(p) < rowLeast(q); });
    for (const std::size_t a : byRow) {
      if (beyond(rowLeast(a), best)) break;
      for (const std::size_t b : byColumn) {
        if (beyond(rowLeast(a) + columnLeast(b), best)) break;
        take(a, b);
      }
    }
  } else {
    // A text that shows whole: row by row, the columns where it would
    // stand clear of every text and off the beam line. Each text in the way
    // closes a block of rows and columns, as bits over the columns of each
    // row; a row or column within a rounding's margin of a block's ends is
    // measured against every text. Then each row's open columns nearest
    // where the text is given are tried. A window full of texts tries every
    // place for each of its last ones, and finds few.
    constexpr double kMargin = 1e-6;
    const double lowestInside = (bottom - limit - at.Bottom) / stepY - kMargin;
    const double highestInside = (top + limit - at.Top) / stepY + kMargin;
    const std::size_t rows = is.size(), columns = js.size(), words = (columns + 63) / 64;
    std::vector<std::uint64_t>& closed = scratch_.Masks;
    closed.assign((rows + 1) * words, 0);
    std::uint64_t* const outOfPicture = closed.data() + rows * words;
    // Bits from..to of a row, a word at a time.
    const auto close = [](std::uint64_t* row, std::size_t from, std::size_t to) {
      for (std::size_t w = from / 64; w <= to / 64; ++w) {
        const std::size_t lo = w == from / 64 ? from % 64 : 0, hi = w == to / 64 ? to % 64 : 63;
        row[w] |= (hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1) & (~std::uint64_t{0} << lo);
      }
    };
    // Each column's edges, as a place there is measured.
    std::vector<double>&lefts = scratch_.Lefts, &rights = scratch_.Rights;
    lefts.resize(columns);
    rights.resize(columns);
    for (std::size_t b = 0; b < columns; ++b) {
      const double dx = js[b] * stepX;
      lefts[b] = at.Left + dx;
      rights[b] = at.Right + dx;
      if (std::max(0.0, rights[b] - right) + std::max(0.0, left - lefts[b]) > limit) close(outOfPicture, b, b);
    }
    // Whether a place's column reaches into t across.
    const auto across = [&](const TextBox& t, long long b) {
      return t.Right > lefts[static_cast<std::size_t>(b)] && t.Left < rights[static_cast<std::size_t>(b)];
    };
    const long long lastGridColumn = static_cast<long long>(gridJs) - 1;
    const double perStepX = 1 / stepX, perStepY = 1 / stepY;
    const long long lastGridRow = static_cast<long long>(gridIs) - 1;
    const double lastSteps = static_cast<double>(lastGridColumn), gridSteps = static_cast<double>(gridIs);
    std::vector<std::uint64_t>& its = scratch_.Open;
    its.assign(words, 0);
    // Whole steps rounded without the library's calls, which cost more
    // than the rest of a text's block.
    const auto inTheWay = [&](const TextBox& t) {
      // The grid's columns it reaches into form one run, the edges growing
      // with the step: from an estimate, its ends set by the test itself.
      long long from = std::max(0LL, CeilWithin((t.Left - at.Right) * perStepX + static_cast<double>(cols), lastSteps));
      while (from > 0 && across(t, from - 1)) --from;
      while (from <= lastGridColumn && !across(t, from)) ++from;
      // Its columns as bits, in the words from wordFrom to wordTo (at hand
      // for a row of two words, as most texts have), put into each of its
      // rows: strictly inside its span, less the margin at either end.
      std::uint64_t few[2] = {0, 0};
      std::uint64_t* const bits = words <= 2 ? few : its.data();
      std::size_t wordFrom = words, wordTo = 0;
      if (from <= lastGridColumn) {
        long long to = std::max(from, FloorWithin((t.Right - at.Left) * perStepX + static_cast<double>(cols), lastSteps));
        while (to < lastGridColumn && across(t, to + 1)) ++to;
        while (!across(t, to)) --to;
        wordFrom = static_cast<std::size_t>(from / 64);
        wordTo = static_cast<std::size_t>(to / 64);
        for (std::size_t w = wordFrom; w <= wordTo; ++w) {
          const long long lo = std::max(from - 64 * static_cast<long long>(w), 0LL);
          const long long hi = std::min(to - 64 * static_cast<long long>(w), 63LL);
          bits[w] = (~std::uint64_t{0} >> (63 - hi)) & (~std::uint64_t{0} << lo);
        }
      }
      for (std::size_t b = gridJs; b < columns; ++b) {
        if (!across(t, static_cast<long long>(b))) continue;
        bits[b / 64] |= std::uint64_t{1} << (b % 64);
        wordFrom = std::min(wordFrom, b / 64);
        wordTo = std::max(wordTo, b / 64);
      }
      if (wordFrom > wordTo) return;
      const double first = (t.Bottom - at.Top) * perStepY + kMargin, last = (t.Top - at.Bottom) * perStepY - kMargin;
      // One word, as most texts' blocks are, without the words' loop.
      const std::uint64_t only = bits[wordFrom];
      std::uint64_t* const firstWord = closed.data() + wordFrom;
      const auto closeRow = [&](std::size_t a) {
        if (wordFrom == wordTo) {
          firstWord[a * words] |= only;
          return;
        }
        std::uint64_t* row = closed.data() + a * words;
        for (std::size_t w = wordFrom; w <= wordTo; ++w) row[w] |= bits[w];
      };
      // The grid's rows counted from its lowest.
      const long long lo = FloorWithin(first - static_cast<double>(lowest), gridSteps) + 1;
      const long long hi = std::min(CeilWithin(last - static_cast<double>(lowest), gridSteps), lastGridRow + 1) - 1;
      for (long long a = lo; a <= hi; ++a) closeRow(static_cast<std::size_t>(a));
      for (std::size_t a = gridIs; a < rows; ++a) {
        if (first < is[a] && is[a] < last) closeRow(a);
      }
      if (bits == its.data()) std::fill(its.begin() + static_cast<std::ptrdiff_t>(wordFrom),
                                        its.begin() + static_cast<std::ptrdiff_t>(wordTo) + 1, 0);
    };
    // A text with no open column in any row it may stand in has no place,
    // as half the texts of a full window: once its blocks close every row,
    // the texts left and its rows need no trying. Rows below openRow are
    // closed (a closed place stays closed).
    const std::uint64_t lastWordColumns =
        columns % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (columns % 64)) - 1;
    std::size_t openRow = 0;
    const auto everyRowClosed = [&] {
      for (; openRow < rows; ++openRow) {
        if (is[openRow] < lowestInside || is[openRow] > highestInside) continue;
        const std::uint64_t* closedRow = closed.data() + openRow * words;
        for (std::size_t w = 0; w < words; ++w) {
          const std::uint64_t columnsOfWord = w + 1 == words ? lastWordColumns : ~std::uint64_t{0};
          if ((~(closedRow[w] | outOfPicture[w]) & columnsOfWord) != 0) return false;
        }
      }
      return true;
    };
    inTheWay(beam);
    constexpr std::size_t kTextsBetweenLooks = 8;
    for (std::size_t n = 0; n < near.size(); ++n) {
      inTheWay(*near[n]);
      if (n % kTextsBetweenLooks == kTextsBetweenLooks - 1 && everyRowClosed()) return std::nullopt;
    }
    const std::size_t centre = static_cast<std::size_t>(std::clamp(cols, 0LL, lastGridColumn));
    std::vector<std::uint64_t>& open = scratch_.Columns64;
    open.resize(words);
    const auto isOpen = [&](std::size_t b) { return (open[b / 64] >> (b % 64)) & 1; };
    const auto row = [&](std::size_t a) {
      if (is[a] < lowestInside || is[a] > highestInside) return;
      const std::uint64_t* closedRow = closed.data() + a * words;
      for (std::size_t w = 0; w < words; ++w) open[w] = ~(closedRow[w] | outOfPicture[w]);
      // The open columns of whole steps nearest where the text is given,
      // left and right, are the row's nearest; the others only where one
      // of those is not clear after all.
      bool clear = true;
      if (gridJs > 0) {
        if (const std::size_t b = OpenAtOrBelow(open, centre); b != kNoBit) clear = take(a, b) && clear;
        if (const std::size_t b = OpenAtOrAbove(open, centre, gridJs); b != kNoBit) clear = take(a, b) && clear;
      }
      if (!clear) {
        for (std::size_t b = 0; b < gridJs; ++b) {
          if (isOpen(b)) take(a, b);
        }
      }
      for (std::size_t b = gridJs; b < columns; ++b) {
        if (isOpen(b)) take(a, b);
      }
    };
    if (everyRowClosed()) return std::nullopt;
    // The rows of whole steps nearest first, down and up from where the
    // text is given, until no row left can be nearer than the place found;
    // then the rows a pixel off.
    const auto rowLeast = [&](std::size_t a) { return upOf(is[a]) * upOf(is[a]); };
    const long long givenRow = std::clamp(-lowest, 0LL, static_cast<long long>(gridIs) - 1);
    long long down = givenRow, up = givenRow + 1;
    const long long gridRows = static_cast<long long>(gridIs);
    while (down >= 0 || up < gridRows) {
      const bool below = down >= 0 && (up >= gridRows || rowLeast(static_cast<std::size_t>(down)) <=
                                                            rowLeast(static_cast<std::size_t>(up)));
      const std::size_t a = static_cast<std::size_t>(below ? down-- : up++);
      if (beyond(rowLeast(a), best)) break;
      row(a);
    }
    for (std::size_t a = gridIs; a < rows; ++a) {
      if (!beyond(rowLeast(a), best)) row(a);
    }
  }
  if (!report_ && best == std::numeric_limits<double>::infinity()) return std::nullopt;
  return TextPlace{chosenX, chosenY};
}

std::vector<std::string> Painter::PlaceAndDrawTexts() {
  const double size = pic_.FontSize();
  const VbColor colour = pic_.ForeColor();
  std::vector<std::optional<TextPlace>> at(given_.size());
  for (std::size_t i = 0; i < given_.size(); ++i) {
    const GivenText& g = given_[i];
    pic_.SetFontSize(g.FontSize);
    if (!StandsWhereGiven(BoxAt(g.X, g.Y, g.Width, g.Height), g.X, g.How)) continue;
    at[i] = TextPlace{g.X, g.Y};
    AddText(BoxAt(g.X, g.Y, g.Width, g.Height));
  }
  std::vector<bool> leftOut(given_.size(), false);
  for (std::size_t i = 0; i < given_.size(); ++i) {
    const GivenText& g = given_[i];
    if (at[i]) continue;
    pic_.SetFontSize(g.FontSize);
    // Where it is given it stood in the way of a text placed before, and
    // still does.
    at[i] = PlaceFound(BoxAt(g.X, g.Y, g.Width, g.Height), g.X, g.Y, g.How);
    if (at[i]) {
      AddText(BoxAt(at[i]->X, at[i]->Y, g.Width, g.Height));
    } else {
      leftOut[i] = true;
    }
  }
  // A few texts with no place left make room in a smaller font, a point
  // at a time down to 6 points (a picture without room for many is too
  // full for smaller ones too, and says so).
  constexpr std::ptrdiff_t kFewLeftOut = 16;
  if (std::count(leftOut.begin(), leftOut.end(), true) <= kFewLeftOut) {
    for (std::size_t i = 0; i < given_.size(); ++i) {
      GivenText& g = given_[i];
      for (double points = g.FontSize - 1; leftOut[i] && points >= 6; points -= 1) {
        pic_.SetFontSize(points);
        at[i] = PlaceOf(g.X, g.Y, g.Text, g.How);
        if (!at[i]) continue;
        g.FontSize = points;
        g.Width = pic_.TextWidth(g.Text);
        g.Height = pic_.TextHeight(g.Text);
        AddText(BoxAt(at[i]->X, at[i]->Y, g.Width, g.Height));
        leftOut[i] = false;
      }
    }
  }
  pic_.SetFontSize(size);
  if (std::find(leftOut.begin(), leftOut.end(), true) != leftOut.end()) LeftOutNotice(at, leftOut);
  for (std::size_t i = 0; i < given_.size(); ++i) {
    if (!at[i]) continue;
    pic_.SetFontSize(given_[i].FontSize);
    pic_.SetForeColor(given_[i].Colour);
    Print(at[i]->X, at[i]->Y, given_[i].Text);
  }
  pic_.SetFontSize(size);
  pic_.SetForeColor(colour);
  return LeftOutKinds(leftOut);
}

std::vector<std::string> Painter::LeftOutKinds(const std::vector<bool>& leftOut) const {
  std::vector<std::string> kinds;
  for (std::size_t k = 0; k < std::size(kTextKindNames); ++k) {
    for (std::size_t i = 0; i < given_.size(); ++i) {
      if (leftOut[i] && static_cast<std::size_t>(given_[i].Kind) == k) {
        kinds.emplace_back(kTextKindNames[k]);
        break;
      }
    }
  }
  return kinds;
}

void Painter::LeftOutNotice(std::vector<std::optional<TextPlace>>& at, std::vector<bool>& leftOut) {
  const double size = pic_.FontSize();
  const Bounds b = BoundsOf(pic_);
  // The kinds' names in the order of TextKind; as small a font as it
  // takes to go across the picture (9 points at most, 6 at least), and
  // where even that is too wide, the last names as "ほか".
  const auto noticeText = [&] {
    const std::vector<std::string> names = LeftOutKinds(leftOut);
    const auto joined = [&](std::size_t count) {
      std::string text = kLeftOutCaption;
      for (std::size_t n = 0; n < count; ++n) text += (n > 0 ? ", " : "") + names[n];
      if (count < names.size()) text += " ほか";
      return text;
    };
    const auto fits = [&](const std::string& text) { return std::fabs(pic_.TextWidth(text)) <= b.Right - b.Left; };
    for (double points = std::max(1.0, std::min(size - 2, 9.0));; points -= 1) {
      pic_.SetFontSize(points);
      if (fits(joined(names.size())) || points <= 6) break;
    }
    std::size_t count = names.size();
    while (count > 1 && !fits(joined(count))) --count;
    return joined(count);
  };
  std::string text = noticeText();
  const auto corner = [&] { return b.Bottom + std::fabs(pic_.TextHeight(text)); };
  std::optional<TextPlace> place = PlaceOf(b.Left, corner(), text, {.AnywhereAcross = true, .Chosen = true});
  while (!place) {
    // At the lower left corner, over the texts in its way: they go.
    const TextBox box = BoxOf(b.Left, corner(), text);
    bool gone = false;
    for (std::size_t i = 0; i < given_.size(); ++i) {
      if (!at[i] || !BoxAt(at[i]->X, at[i]->Y, given_[i].Width, given_[i].Height).Overlaps(box)) continue;
      at[i].reset();
      leftOut[i] = true;
      gone = true;
    }
    const std::string longer = noticeText();
    if (!gone && longer == text) place = TextPlace{b.Left, corner()};
    text = longer;
  }
  pic_.SetForeColor(kBlack);
  Print(place->X, place->Y, text);
  pic_.SetFontSize(size);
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
    Place(x + 3 * fw, y + 6.5 * fh, node.Flag, TextKind::Flag);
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
    Place(x - f_.PicUnit * f_.Zoom, y, label, TextKind::NodeNumber);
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
    Place(x1 + (x2 - x1) / 2 - f_.PicUnit * f_.Zoom, y, report_ ? number : " " + number + " ", TextKind::MaterialNumber);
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
  Place(x + (moving ? MvLabelDX() : LabelDX()), 2 - (0.75 - u_.LoadH * a + shift * fl_) * f_.Zoom,
        LoadText(p, captions_.Force), TextKind::Load);
}

void Painter::Moment(double x, double m, VbColor colour, bool moving) {
  if (!moving) pic_.SetDrawWidth(u_.LoadLineWidth);
  pic_.SetForeColor(colour);
  const double a = drawing::GetArrowRatio(m, maxima_.Moment, On(img_.ChkLoadScale));
  DrawMomentCouple(pic_, x, a, f_, u_);
  if (!On(img_.ChkLoadValDsp)) return;
  Place(x + (moving ? MvLabelDX() : LabelDX()), 2 - (0.75 - 0.5 * u_.LoadH * a + 0.35 * fl_) * f_.Zoom,
        (report_ ? " " : "") + LoadText(m, captions_.Moment), TextKind::Load);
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
    Place(span.StartX + LabelDX(), f_.Y(hs), LoadText(span.StartValue, captions_.PerLength), TextKind::Load);
    Place(span.EndX + LabelDX(), f_.Y(he), LoadText(span.EndValue, captions_.PerLength), TextKind::Load);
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
    Place(x - f_.PicUnit * f_.Zoom, y, label, TextKind::NodeNumber);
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
  if (!report_) {
    const double width = std::nearbyint(basic::ValOrZero(img_.TxtMassMax) + 2);
    pic_.SetDrawWidth(width >= 1 ? static_cast<int>(std::min(width, 32767.0)) : 1);
  }
  pic_.PSet(x, y);
  if (!On(img_.ChkMassLoad)) {
    if (On(img_.ChkMassValDsp)) Place(x, y - 0.25 * f_.Zoom, MassText(mass, massUnit), TextKind::Mass);
    return;
  }
  const double kg = m_.Nodes.Mass == MassUnit::Kg ? mass : mass / engineering::kGravity;
  const double w = kg * gv * factors_.Force;
  if (w == 0) {
    if (On(img_.ChkMassValDsp)) Place(x, y - 0.25 * f_.Zoom, MassText(w, captions_.Force), TextKind::Mass);
    return;
  }
  const double r = drawing::GetArrowRatio(w, maxima_.Point, On(img_.ChkLoadScale));
  const double tip = y - u_.LoadH * r * f_.Zoom;
  pic_.SetDrawWidth(u_.LoadLineWidth);
  WidthPen(u_.LoadLineWidth);
  pic_.Line(x, y, x, tip);
  pic_.Line(x, tip, x - u_.LoadW * r * f_.Zoom, y - 0.7 * u_.LoadH * r * f_.Zoom);
  pic_.Line(x, tip, x + u_.LoadW * r * f_.Zoom, y - 0.7 * u_.LoadH * r * f_.Zoom);
  if (On(img_.ChkMassValDsp)) Place(x, tip, MassText(w, captions_.Force), TextKind::Mass);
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

void Painter::TakePatternCaptionPlace() {
  if (report_ || !On(img_.ChkPloadName)) return;
  const double size = pic_.FontSize();
  pic_.SetFontSize(std::max(1.0, size - 2));
  const std::string caption = PatternCaptionText();
  caption_ = PlaceOf(pic_.ScaleLeft(), pic_.ScaleTop(), caption, {.AnywhereAcross = true});
  if (caption_) AddText(BoxOf(caption_->X, caption_->Y, caption));
  pic_.SetFontSize(size);
}

void Painter::PatternCaption() {
  if (report_) {
    ReportTitleLines();
    return;
  }
  if (On(img_.ChkPloadName)) {
    pic_.SetForeColor(kBlack);
    const double size = pic_.FontSize();
    pic_.SetFontSize(std::max(1.0, size - 2));
    if (caption_) Print(caption_->X, caption_->Y, PatternCaptionText());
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
    Print(left, top, PatternCaptionText());
    NumberPen(5);
    FontRecord(ReportPoints(kReportPrecisionPoints, fl_, labels));
    Place(left, top - 32 * f_.Zoom - 0.175 * fl_, precision, TextKind::Precision,
          {.AnywhereAcross = true, .Chosen = true});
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
      Place(x - 4 * f_.PicUnit * f_.Zoom, y,
            Label(a.Deflection(d.At) * fd, On(img_.ChkHenniTanDsp), captions_.Deflection, "δmax="), TextKind::DeflectionMax,
            {.Chosen = true});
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
    Place(a.XA(n), f_.BeamY - v * s * f_.Zoom, Label(v * fd, On(img_.ChkHenniTanDsp), captions_.Deflection, "δ="),
          TextKind::Deflection);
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
    Place(x - (report_ ? 6 : 4) * f_.PicUnit * f_.Zoom, y,
          Label(mm, On(img_.ChkMomentTanDsp), captions_.Moment, "Mmax="), TextKind::MomentMax, {.Chosen = true});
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
    Place(a.XA(n), f_.BeamY + v / m.Value * h * f_.Zoom, Label(v, On(img_.ChkMomentTanDsp), captions_.Moment, "Bm="),
          TextKind::Moment);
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
    Place(a.XA(n), f_.BeamY + (v / q.Value * h + 2.1 - 0.35 * fl_) * f_.Zoom, Label(v, unit, captions_.Force, "Sf="), TextKind::Shear);
  }
  for (int i = 2; i <= a.Rows(); ++i) {
    const int n = a.NodeOfRow(i) - 1;
    const double v = a.Q2(n);
    if (v == 0) continue;
    Place(a.XA(n + 1), f_.BeamY + v / q.Value * h * f_.Zoom, Label(v, unit, captions_.Force, "Sf="), TextKind::Shear);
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
      Place(row.X, f_.BeamY - (0.34 * u_.SupH + 0.3) * f_.Zoom,
            Label(r, On(img_.ChkReForceTanDsp), captions_.Force, "Rf="), TextKind::Reaction);
    }
  }
}

void Painter::PrecisionCaption() {
  pic_.SetForeColor(kBlue);
  const double size = pic_.FontSize();
  pic_.SetFontSize(std::max(1.0, size - 2));
  const double top = pic_.ScaleTop();
  const double y = On(img_.ChkPloadName) ? top - 32 * f_.Zoom - 0.35 * fl_ : top;
  Place(pic_.ScaleLeft(), y,
        "計算精度=" + in_.Accuracy.AccuracyName + "(" + PlainText(in_.Accuracy.PrecisionFactor) + ")",
        TextKind::Precision, {.AnywhereAcross = true, .Chosen = true});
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
  if (!in.ReportPens) p.TakePatternCaptionPlace();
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
  if (!in.ReportPens) out.LeftOut = p.PlaceAndDrawTexts();
  return out;
}

}  // namespace beam
