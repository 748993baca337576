#include "frame/report/layout/report_layout.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/document/frame_doc.h"
#include "frame/document/report_sections.h"
#include "frame/drawing/picture_furniture.h"
#include "frame/report/report_template.h"

namespace frame {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr double kTwipsPerMm = 56.7;
constexpr double kMmPerPoint = 0.3528;
constexpr double kLayoutWidth = 11907;  // twips: the 210 mm the tables are drawn for
constexpr double kLayoutMm = 210;
constexpr double kLabelHeight = 283;
constexpr double kControlHeight = 283;  // a sub-report control that is not collapsed
constexpr double kLabelPoints = 10;
constexpr VbColor kWhite = RGB(255, 255, 255);
constexpr VbColor kBlack = 0;

PageOp BoxOp(PageOpKind kind, double x, double y, double w, double h) {
  PageOp op;
  op.Kind = kind;
  op.X = x;
  op.Y = y;
  op.W = w;
  op.H = h;
  return op;
}

const ReportSectionShape& Shape(int section) { return kReportSections.at(static_cast<std::size_t>(section)); }

// The picture's title line: the texts it writes at the pattern entry's
// place at its top, which the page sets on a line of their own above the
// picture, so that no line of the model runs through them.
struct PictureTitle {
  double Points = 0;  // the largest font of its texts; 0 without a title
  bool Has(const PictureRecord& r, const PictureScale& sc) const {
    if (r.Kind != PictureRecordKind::Text || r.Text.empty()) return false;
    const double below = (sc.Top - r.Values[1]) / (sc.Top - sc.Bottom) * sc.HeightTwips;
    return std::fabs(below - kPatternLabelTopTwips) < kTitleTolerance;
  }
  static constexpr double kTitleTolerance = 15;  // twips on screen: a pixel
};

PictureTitle FindPictureTitle(const ReportPicture& picture, const PictureScale& sc) {
  PictureTitle title;
  double points = 9;
  for (const PictureRecord& r : picture.Records) {
    if (r.Kind == PictureRecordKind::FontSize && r.Values[0] > 0) points = r.Values[0];
    if (title.Has(r, sc)) title.Points = std::max(title.Points, points);
  }
  return title;
}

// A line of text of the given points, with the space above and below its
// letters.
constexpr double kTwipsPerPoint = 20;
constexpr double kLineOfPoints = 1.25;

// Where the picture's view window lands on the page: the box x0 .. x1,
// y0 .. y1 in twips, each axis scaled on its own.
struct PictureBox {
  PictureScale Scale;
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool Black = false;  // every pen black
  double Kx() const { return (X1 - X0) / (Scale.Right - Scale.Left); }
  double X(double x) const { return std::round(X0 + Kx() * (x - Scale.Left)); }
  double Y(double y) const { return std::round(Y0 + (Y1 - Y0) / (Scale.Top - Scale.Bottom) * (Scale.Top - y)); }
};

// The pen and font the records set for the records after them.
struct ReplayState {
  VbColor Pen = RGB(255, 0, 0);
  double PenWidth = 1;
  double FontSize = 9;
};

// One record of the picture: a setting changes the state, a drawing adds
// its operations; a text stands at textTop when one is given.
void ReplayRecord(const PictureRecord& r, const PictureBox& box, ReplayState& st, std::vector<PageOp>& out,
                  std::optional<double> textTop = std::nullopt) {
  const auto& v = r.Values;
  const auto colour = [&](VbColor c) { return box.Black ? kBlack : c; };
  const auto line = [&](double ax, double ay, double bx, double by) {
    PageOp op;
    op.Kind = PageOpKind::Line;
    op.X = std::round(ax);
    op.Y = std::round(ay);
    op.X2 = std::round(bx);
    op.Y2 = std::round(by);
    op.Pen = st.Pen;
    op.PenWidth = st.PenWidth;
    out.push_back(op);
  };
  switch (r.Kind) {
    case PictureRecordKind::Scale:
      break;
    case PictureRecordKind::PenColor:
      st.Pen = colour(PenColorToRgb(static_cast<int>(std::lround(v[0]))));
      break;
    case PictureRecordKind::RgbColor:
      st.Pen = colour(RGB(static_cast<int>(std::lround(v[0])), static_cast<int>(std::lround(v[1])),
                          static_cast<int>(std::lround(v[2]))));
      break;
    case PictureRecordKind::PenWidth:
      st.PenWidth = v[0] > 1 ? std::round((v[0] - 1) * 3) : 1;
      break;
    case PictureRecordKind::FontSize:
      if (v[0] > 0) st.FontSize = v[0];
      break;
    case PictureRecordKind::Line:
      line(box.X(v[0]), box.Y(v[1]), box.X(v[2]), box.Y(v[3]));
      break;
    case PictureRecordKind::Circle: {
      const double cx = box.X(v[0]), cy = box.Y(v[1]);
      const double radius = box.Kx() * v[2];
      for (int a = 0; a < 360; a += 20) {
        const double r0 = a * std::numbers::pi / 180, r1 = (a + 20) * std::numbers::pi / 180;
        line(cx + radius * std::sin(r0), cy + radius * std::cos(r0), cx + radius * std::sin(r1),
             cy + radius * std::cos(r1));
      }
      break;
    }
    case PictureRecordKind::Point: {
      const double rr = 3 * st.PenWidth;
      PageOp op = BoxOp(PageOpKind::Ellipse, std::round(box.X(v[0]) - rr), std::round(box.Y(v[1]) - rr),
                        std::round(2 * rr), std::round(2 * rr));
      op.Pen = st.Pen;
      op.Fill = st.Pen;
      op.PenWidth = st.PenWidth;
      out.push_back(op);
      break;
    }
    case PictureRecordKind::Text: {
      if (r.Text.empty()) break;
      const double chars = static_cast<double>(basic::Len(r.Text));
      PageOp op = BoxOp(PageOpKind::Text, box.X(v[0]), textTop ? std::round(*textTop) : box.Y(v[1]),
                        std::round(chars * st.FontSize * kTwipsPerMm), std::round(st.FontSize * kTwipsPerMm));
      op.Text = r.Text;
      op.FontPoints = st.FontSize;
      op.Pen = st.Pen;
      out.push_back(std::move(op));
      break;
    }
  }
}

}  // namespace

ReportTableTemplate ReadReportTableTemplate(const OutTemplate& r) {
  ReportTableTemplate t;
  for (int k = 1; k <= 41; ++k) t.NotOutFlg[k] = r.NotOutFlg[k];
  t.NotOutKomoku.fill(0);
  for (const int g : kKomokuGroups) t.NotOutKomoku[g] = r.NotOutKomoku[g];
  for (int s = 1; s <= 41; ++s) {
    for (int i = 1; i <= Shape(s).Columns && i <= 9; ++i) t.ColW[s][i] = r.ColW[s][i];
  }
  t.OutMat = r.OutMat;
  t.LargeColour = RGB(r.OutPutCol1[2], r.OutPutCol1[3], r.OutPutCol1[4]);
  t.MaxColour = RGB(r.OutPutCol2[2], r.OutPutCol2[3], r.OutPutCol2[4]);
  return t;
}

ReportLayoutSettings LayoutSettingsFor(const FrameDoc& doc) {
  const ReportSettings& p = doc.Settings.PreView;
  ReportLayoutSettings s;
  s.ReportKind = p.ReportKind;
  s.MarginTop = p.MarginTop;
  s.MarginBottom = p.MarginBottom;
  s.MarginLeft = p.MarginLeft;
  s.MarginRight = p.MarginRight;
  s.FontSize = p.ComboFontSize > 0 ? p.ComboFontSize : 8;
  s.Gyoukan = p.ComboGyoukan;
  s.GyoCol = p.OptGyoCol;
  s.PageOut = p.ChkPageOut != 0;
  s.PageSumOut = p.ChkPageSum != 0;
  s.PageInpSum = p.ChkPageInpSum == 1;
  s.PageStart = p.PageStart;
  s.PageSum = p.PageSum;
  s.PagePos = p.OptPagePos;
  s.ImgScale = p.ComboImgScale;
  s.ImgBlack = p.OptImgColor == 1;
  s.InsPageHeader = p.ChkInsPageHeader == 1;
  s.ProgramLabel = doc.Build.PlaneBuild ? "ゼンク12－平面" : "ゼンク12－立体";
  s.NoCompStress = doc.ClcSet.ChkCompStress == 1;
  s.Springs = doc.Model.Springs.Count + doc.Model.RotSprings.Count;
  s.Kyousei = doc.Model.Kyousei.Count;
  s.Joints = doc.Model.Joints.Count;
  return s;
}

int NextSection(int section) {
  const int next = section + 1;
  if (next == 18) return 41;
  if (next == 42) return 18;
  return next;
}

namespace {

struct KindPlan {
  int First = 0;
  int Tables = 0;
};

KindPlan PlanOf(int kind) {
  switch (kind) {
    case 0:
    case 3:
    case 4:
      return {1, 28};
    case 1:
      return {28, 11};
    case 2:
      return {39, 3};
    case 5:
      return {2, 4};
    case 6:
      return {6, 1};
    case 7:
      return {7, 4};
    default:
      return {};
  }
}

}  // namespace

std::vector<int> SectionsOfKind(int kind) {
  const KindPlan plan = PlanOf(kind);
  std::vector<int> sections;
  int c = plan.First;
  for (int k = 0; k < plan.Tables; ++k) {
    sections.push_back(c);
    c = NextSection(c);
  }
  return sections;
}

bool SectionSkipped(const ReportLayoutSettings& s, const ReportTableTemplate& t, int c) {
  const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
  const int kind = s.ReportKind;
  if (kind == 0 || kind == 3 || kind == 4) {
    if (kind == 3) {
      if ((c >= 2 && c <= 6) || c == 11 || (c >= 13 && c <= 17) || c == 41) return true;
      if (c >= 7 && c <= 10) return false;
    }
    if (kind == 4 && ((c >= 2 && c <= 15) || c == 18)) return true;
    switch (c) {
      case 1:
        return flag(1);
      case 2:
        return flag(2);
      case 3:
        return flag(2) || s.Springs == 0;
      case 4:
        return flag(2) || s.Kyousei == 0;
      case 5:
        return flag(2) || s.Joints == 0;
      case 6:
        return flag(3);
      case 7:
      case 9:
        return flag(4) || t.OutMat != 0;
      case 8:
        return flag(4) || flag(5) || t.OutMat != 0;
      case 10:
        return flag(4) || flag(6) || t.OutMat != 0;
      case 11:
        return flag(4) || t.OutMat == 0;
      case 12:
      case 13:
      case 14:
        return flag(7);
      case 15:
        return flag(8);
      case 16:
        return flag(9) || flag(10);
      case 17:
        return flag(9) || flag(11);
      case 18:
        return flag(12);
      case 19:
      case 20:
      case 21:
      case 22:
        return flag(13) || flag(c - 4);
      case 23:
        return flag(20) || flag(22) || s.NoCompStress;
      case 24:
        return flag(20) || flag(23) || s.NoCompStress;
      case 25:
        return flag(20) || flag(24);
      case 26:
        return flag(25) || flag(26);
      case 27:
        return flag(25) || flag(27);
      case 41:
        return flag(41) || s.Joints == 0;
      default:
        return false;
    }
  }
  switch (kind) {
    case 1:
      if (c >= 28 && c <= 36 && flag(c)) return true;
      if ((c == 34 || c == 35) && s.NoCompStress) return true;
      if (c == 37) return flag(37) || flag(38);
      if (c == 38) return flag(37) || flag(39);
      return false;
    case 2:
      return (c == 40 && flag(40)) || c == 41;
    case 5:
      if (c == 3) return s.Springs == 0;
      if (c == 4) return s.Kyousei == 0;
      if (c == 5) return s.Joints == 0;
      return c > 5;
    case 6:
      return c > 6;
    case 7:
      return c > 10;
    default:
      return false;
  }
}

namespace {

// The sub-report controls (1 .. 28) whose height is set to 0: they take no
// space while their table prints nothing.
std::array<bool, 29> CollapsedControls(const ReportLayoutSettings& s, const ReportTableTemplate& t) {
  std::array<bool, 29> c{};
  const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
  const auto range = [&](int from, int to) {
    for (int k = from; k <= to; ++k) c[static_cast<std::size_t>(k)] = true;
  };
  const int kind = s.ReportKind;
  if (kind == 0 || kind == 3 || kind == 4) {
    if (flag(1)) range(1, 1);
    if (flag(2)) range(2, 5);
    if (s.Springs == 0) range(3, 3);
    if (s.Kyousei == 0) range(4, 4);
    if (s.Joints == 0) range(5, 5);
    if (flag(3)) range(6, 6);
    if (flag(4)) range(7, 11);
    if (flag(5)) range(8, 8);
    if (flag(6)) range(10, 10);
    if (t.OutMat == 0) range(11, 11);
    else range(7, 10);
    if (flag(7)) range(12, 14);
    if (flag(8)) range(15, 15);
    if (flag(9)) range(16, 17);
    if (flag(10)) range(16, 16);
    if (flag(11)) range(17, 17);
    if (flag(12)) range(18, 18);
    if (flag(13)) range(19, 22);
    for (int k = 15; k <= 18; ++k)
      if (flag(k)) range(k + 4, k + 4);
    if (flag(20)) range(23, 25);
    for (int k = 22; k <= 24; ++k)
      if (flag(k)) range(k + 1, k + 1);
    if (flag(25)) range(26, 27);
    if (flag(26)) range(26, 26);
    if (flag(27)) range(27, 27);
    if (flag(41)) range(28, 28);
    if (kind == 3) {
      range(2, 6);
      range(11, 11);
      range(13, 17);
      range(28, 28);
    }
    if (kind == 4) {
      range(2, 15);
      range(18, 18);
      range(28, 28);
    }
  } else if (kind == 1) {
    for (int k = 1; k <= 9; ++k)
      if (flag(27 + k)) range(k, k);
    if (flag(37)) range(10, 11);
    if (flag(38)) range(10, 10);
    if (flag(39)) range(11, 11);
    range(12, 28);
  } else if (kind == 2) {
    range(3, 28);
  } else if (kind == 6) {
    range(2, 4);
  }
  if (kind >= 5) range(5, 28);
  return c;
}

// The control of a table in print order (k from 0): in the 28-table
// kinds the section 41 table is control 28, printed after control 17.
int ControlOf(int kind, int k) {
  if (kind == 0 || kind == 3 || kind == 4) {
    if (k < 17) return k + 1;
    if (k == 17) return 28;
    return k;
  }
  return k + 1;
}

}  // namespace

PageFrame FrameOf(const ReportLayoutSettings& s) {
  PageFrame f;
  f.PaperWidth = s.PaperWidth > 0 ? s.PaperWidth : 11904;
  f.PaperHeight = s.PaperWidth > 0 ? s.PaperHeight : 16833.6;
  // The printable width always follows the margins, also without a printer.
  f.PrintWidth = f.PaperWidth - s.MarginLeft * kTwipsPerMm - s.MarginRight * kTwipsPerMm;
  f.WidthRatio = f.PrintWidth / f.PaperWidth;
  return f;
}

ColumnGeometry ColumnsOf(const ReportLayoutSettings& s, const ReportTableTemplate& t, int c, double ratio) {
  const int n = Shape(c).Columns;
  ColumnGeometry g;
  g.Width.assign(static_cast<std::size_t>(n) + 2, 0.0);
  g.Left.assign(static_cast<std::size_t>(n) + 2, 0.0);
  for (int i = 1; i <= n; ++i) g.Width[static_cast<std::size_t>(i)] = t.ColW[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)];
  if (n == 1) g.Width[1] = kLayoutWidth * ratio;
  if (s.ReportKind == 0) {
    const auto blank = [&](std::initializer_list<int> cols) {
      for (const int i : cols) g.Width[static_cast<std::size_t>(i)] = 0;
    };
    const auto flag = [&](int k) { return t.NotOutFlg.at(static_cast<std::size_t>(k)) == 1; };
    if (flag(14) && (c == 19 || c == 21 || c == 22)) blank({6, 9});
    if (flag(14) && c == 20) blank({6});
    if (flag(19) && c == 22) blank({7, 8, 9});
    if (flag(21) && c == 23) blank({6, 9});
    if (flag(21) && c == 24) blank({6});
    if (flag(21) && c == 25) blank({5, 7, 9});
  }
  for (int i = 1; i <= n + 1; ++i) {
    g.Left[static_cast<std::size_t>(i)] = g.Left[static_cast<std::size_t>(i) - 1] +
                                          (i - 1 <= n ? g.Width[static_cast<std::size_t>(i) - 1] : 0) + 1;
  }
  return g;
}

namespace {

// Lays the bands onto pages.
class PageBuilder {
 public:
  PageBuilder(const ReportLayoutSettings& s, const ReportTableTemplate& t)
      : s_(s),
        t_(t),
        frame_(FrameOf(s)),
        lineHeight_((s.FontSize + s.Gyoukan) * kMmPerPoint * kTwipsPerMm),
        tablePoints_(s.FontSize) {
    left_ = s.MarginLeft * kTwipsPerMm;
    right_ = left_ + frame_.PrintWidth;
    top_ = s.MarginTop * kTwipsPerMm;
    footerTop_ = frame_.PaperHeight - s.MarginBottom * kTwipsPerMm - kLabelHeight;
  }

  ReportPages Build(const ReportDataFile& data, const std::optional<ReportPicture>& picture) {
    data_ = &data;
    NewPage();
    y_ = top_;
    ReportHeader(picture);
    PageHeader();
    const std::array<bool, 29> collapsed = CollapsedControls(s_, t_);
    const std::vector<int> sections = SectionsOfKind(s_.ReportKind);
    for (std::size_t k = 0; k < sections.size(); ++k) {
      const int c = sections[k];
      bool printed = false;
      if (!SectionSkipped(s_, t_, c)) {
        if (const ReportDataSection* section = data.Find(c)) printed = Table(c, *section);
      }
      const int control = ControlOf(s_.ReportKind, static_cast<int>(k));
      // A control that is not collapsed keeps its own height while its
      // table prints nothing.
      if (!printed && !collapsed[static_cast<std::size_t>(control)]) Advance(kControlHeight);
    }
    Footers();
    pages_.FontName = kReportFontName;
    return std::move(pages_);
  }

 private:
  void Push(PageOp op) { out_->push_back(std::move(op)); }

  void NewPage() {
    ReportPage page;
    page.WidthTwips = frame_.PaperWidth;
    page.HeightTwips = frame_.PaperHeight;
    pages_.Pages.push_back(std::move(page));
    out_ = &pages_.Pages.back().Ops;
  }

  // A further page: its page header, then the tables go on.
  void Break() {
    NewPage();
    y_ = top_;
    PageHeader();
  }

  void Text(double x, double y, double w, double h, const std::string& text, double points,
            TextAlign align = TextAlign::Left, VbColor colour = kBlack) {
    if (w <= 0 || h <= 0 || text.empty()) return;
    PageOp op = BoxOp(PageOpKind::Text, x, y, w, h);
    op.Text = text;
    op.FontPoints = points;
    op.Align = align;
    op.Pen = colour;
    Push(std::move(op));
  }

  void Fill(double x, double y, double w, double h, VbColor colour) {
    if (w <= 0 || h <= 0 || colour == kWhite) return;
    PageOp op = BoxOp(PageOpKind::FilledRect, x, y, w, h);
    op.Fill = colour;
    Push(op);
  }

  // The three header texts in one line at y.
  void HeaderLine(double y) {
    const double printable = right_ - left_;
    Text(left_, y, 2409, kLabelHeight, s_.ProgramLabel, kLabelPoints);
    Text(left_ + 2268, y, 6945, kLabelHeight, data_->Title, kLabelPoints);
    Text(left_ + printable - 10346, y, 10346, kLabelHeight, data_->FileDateLine, kLabelPoints, TextAlign::Right);
  }

  void ReportHeader(const std::optional<ReportPicture>& picture) {
    HeaderLine(top_);
    double bandHeight = kLabelHeight;
    if (picture) {
      if (const std::optional<double> bottom = Picture(*picture)) bandHeight = *bottom - top_ + 113.4;
    }
    y_ = top_ + bandHeight;
  }

  void PageHeader() {
    if (!s_.InsPageHeader) return;
    HeaderLine(y_);
    y_ += kLabelHeight;
  }

  // The model picture below the header line, scaled into the printable
  // width, with its title line above it; the bottom edge of the picture,
  // or none for a picture with an empty box or view window, which is left
  // out.
  std::optional<double> Picture(const ReportPicture& picture) {
    PictureBox box;
    try {
      box.Scale = ScaleOf(picture);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    const PictureScale& sc = box.Scale;
    if (!(sc.WidthTwips > 0) || !(sc.HeightTwips > 0) || sc.Right == sc.Left || sc.Top == sc.Bottom) {
      return std::nullopt;
    }
    const double band = top_ + kLabelHeight;
    const double cx = (left_ + right_) / 2;
    const double u = (right_ - left_) / 2 / 100;
    box.X0 = cx - s_.ImgScale * u;
    box.X1 = cx + s_.ImgScale * u;
    const double height = (right_ - left_) / sc.WidthTwips * sc.HeightTwips / 100 * s_.ImgScale;
    if (!(box.X1 > box.X0) || !(height > 0) || !std::isfinite(height)) return std::nullopt;
    box.Black = s_.ImgBlack;

    // The title stands where the picture has it, and the picture moves down
    // below the title line.
    const PictureTitle title = FindPictureTitle(picture, sc);
    const double titleTop = band + kPatternLabelTopTwips * height / sc.HeightTwips;
    const double shift = title.Points > 0 ? titleTop - band + title.Points * kTwipsPerPoint * kLineOfPoints : 0;
    box.Y0 = band + shift;
    box.Y1 = box.Y0 + height;

    std::vector<PageOp> titles, drawing;
    ReplayState state;
    for (const PictureRecord& r : picture.Records) {
      if (title.Has(r, sc)) {
        ReplayRecord(r, box, state, titles, titleTop);
      } else {
        ReplayRecord(r, box, state, drawing);
      }
    }
    PageOp unclip;
    unclip.Kind = PageOpKind::Unclip;
    const auto clipped = [&](double y, double h, std::vector<PageOp>& ops) {
      Push(BoxOp(PageOpKind::Clip, std::round(box.X0), std::round(y), std::round(box.X1 - box.X0), std::round(h)));
      for (PageOp& op : ops) Push(std::move(op));
      Push(unclip);
    };
    if (shift > 0) clipped(band, shift, titles);
    clipped(box.Y0, height, drawing);
    return box.Y1;
  }

  // Moves down by h on the current page, or starts a new page when the
  // space left is less than h.
  void Advance(double h) {
    if (!Fits(h)) Break();
    y_ += h;
  }

  // Whether h more fits above the footer; on an empty page anything fits.
  bool Fits(double h) const {
    const double contentTop = top_ + (s_.InsPageHeader ? kLabelHeight : 0);
    return y_ + h <= footerTop_ + 0.01 || y_ <= contentTop;
  }

  double Tw(double mm) const { return mm * kTwipsPerMm * frame_.WidthRatio; }

  // A cell box clipped to the printable width.
  void Cell(double leftMm, double widthMm, double y, const std::string& text, VbColor back) {
    const double x = left_ + Tw(leftMm);
    const double w = std::min(Tw(widthMm), right_ - x);
    if (w <= 0) return;
    Fill(x, y, w, lineHeight_, back);
    Text(x, y, w, lineHeight_, text, tablePoints_);
  }

  // A table whose columns run past the printable width is shrunk to it as
  // a whole, its type with it, so that every column and its text still
  // print instead of being cut off at the right margin. The row height
  // stays, and with it the pagination.
  void FitColumns(ColumnGeometry& g, int n) {
    tablePoints_ = s_.FontSize;
    const double printableMm = frame_.PaperWidth / kTwipsPerMm;
    const double used = g.Left[static_cast<std::size_t>(n) + 1];
    if (n < 2 || !(used > printableMm)) return;
    const double f = printableMm / used;
    for (double& w : g.Width) w *= f;
    for (double& l : g.Left) l *= f;
    tablePoints_ = s_.FontSize * f;
  }

  // The heading and caption rows at y_.
  void GroupHeader(int c, const ReportDataSection& section, int headingState, const ColumnGeometry& g) {
    if (headingState == 1) {
      Text(left_, y_, std::min(kLayoutWidth * frame_.WidthRatio, right_ - left_), lineHeight_, section.Title,
           s_.FontSize);
      y_ += lineHeight_;
    }
    const int n = Shape(c).Columns;
    for (const ReportRow& header : section.Headers) {
      for (int i = 1; i <= n && i <= static_cast<int>(header.size()); ++i) {
        Cell(g.Left[static_cast<std::size_t>(i)], g.Width[static_cast<std::size_t>(i)], y_,
             header[static_cast<std::size_t>(i) - 1].Text, kWhite);
      }
      y_ += lineHeight_;
    }
  }

  // One table; false when it printed nothing.
  bool Table(int c, const ReportDataSection& section) {
    const int n = Shape(c).Columns;
    ColumnGeometry g = ColumnsOf(s_, t_, c, frame_.WidthRatio);
    FitColumns(g, n);
    const int heading = Shape(c).Heading;
    const int headingState =
        heading == 0 ? -1 : (t_.NotOutKomoku.at(static_cast<std::size_t>(heading)) == 1 ? 0 : 1);
    const double headerHeight =
        lineHeight_ * ((headingState == 1 ? 1 : 0) + static_cast<double>(section.Headers.size()));
    // Rows a cut-short section ends with are not printed: the engine ends
    // the table at the fetch that meets the end tag.
    std::vector<const ReportRow*> rows;
    for (const ReportRow& row : section.Rows)
      if (static_cast<int>(row.size()) >= n) rows.push_back(&row);
    if (headerHeight <= 0 && rows.empty()) return false;

    const bool repeat = c != 18;
    const bool plainSection = c == 1 || c == 7 || c == 9 || c == 10;
    const VbColor bandColour = s_.GyoCol == 1 ? RGB(240, 240, 240) : s_.GyoCol == 2 ? RGB(220, 220, 220) : kWhite;
    // The header stays with the first row.
    if (!Fits(headerHeight + (rows.empty() ? 0 : lineHeight_))) Break();
    GroupHeader(c, section, headingState, g);
    int bandState = -1;
    for (const ReportRow* row : rows) {
      if (!Fits(lineHeight_)) {
        Break();
        if (repeat) GroupHeader(c, section, headingState, g);
      }
      for (int d = 0; d < n; ++d) {
        std::string text = (*row)[static_cast<std::size_t>(d)].Text;
        VbColor back = kWhite;
        if (!plainSection) {
          if (s_.GyoCol > 0) {
            if (d == 0 && !text.empty() && bandState == -1) bandState = 0;
            if (d == 0 && text.empty()) bandState = 1;
            if (bandState == 0) back = bandColour;
          }
          if (text.size() >= 5 && text.ends_with(" CBIG")) {
            back = t_.LargeColour;
            text.resize(text.size() - 5);
          }
          if (text.size() >= 5 && text.ends_with(" CMAX")) {
            back = t_.MaxColour;
            text.resize(text.size() - 5);
          }
        }
        Cell(g.Left[static_cast<std::size_t>(d) + 1], g.Width[static_cast<std::size_t>(d) + 1], y_, text, back);
      }
      if (s_.GyoCol > 0) {
        const double fillerLeft = g.Left[static_cast<std::size_t>(n) + 1];
        if (bandState == 0) Cell(fillerLeft, kLayoutMm - fillerLeft, y_, {}, bandColour);
        if (bandState == 0) bandState = 1;
        else if (bandState == 1) bandState = 0;
      }
      y_ += lineHeight_;
    }
    return true;
  }

  // The page number, "/" and the total, now that the total is known.
  void Footers() {
    if (!s_.PageOut) return;
    const double first = basic::Val(s_.PageStart);
    const int count = static_cast<int>(pages_.Pages.size());
    const std::string total = s_.PageInpSum ? s_.PageSum : basic::PlainNumberText(count + first - 1);
    const double p = right_ - left_;
    constexpr double w1 = 425, wl = 284, w2 = 425;
    double x1 = 0, xl = 0, x2 = 0;
    if (!s_.PageSumOut) {
      x1 = s_.PagePos == 2 ? 0 : s_.PagePos == 1 ? p / 2 - w1 / 2 : p - w1;
    } else if (s_.PagePos == 2) {
      x1 = 0, xl = w1, x2 = w1 + wl;
    } else if (s_.PagePos == 1) {
      x1 = p / 2 - w1 - wl / 2, xl = p / 2 - wl / 2, x2 = p / 2 + wl / 2;
    } else {
      x1 = p - wl - w2 - w1, xl = p - wl - w2, x2 = p - w2;
    }
    for (int i = 0; i < count; ++i) {
      out_ = &pages_.Pages[static_cast<std::size_t>(i)].Ops;
      const double y = footerTop_;
      Text(left_ + x1, y, w1, kLabelHeight, basic::PlainNumberText(i + 1 + first - 1), kLabelPoints,
           TextAlign::Right);
      if (s_.PageSumOut) {
        Text(left_ + xl, y, wl, kLabelHeight, "/", kLabelPoints, TextAlign::Centre);
        Text(left_ + x2, y, w2, kLabelHeight, total, kLabelPoints);
      }
    }
  }

  const ReportLayoutSettings& s_;
  const ReportTableTemplate& t_;
  PageFrame frame_;
  double lineHeight_;
  double tablePoints_ = 0;  // the type size of the table being laid out
  double left_ = 0, right_ = 0, top_ = 0, footerTop_ = 0;
  double y_ = 0;
  const ReportDataFile* data_ = nullptr;
  std::vector<PageOp>* out_ = nullptr;
  ReportPages pages_;
};

}  // namespace

ReportPages LayoutReport(const ReportDataFile& data, const std::optional<ReportPicture>& picture,
                         const ReportLayoutSettings& settings, const ReportTableTemplate& tpl) {
  return PageBuilder(settings, tpl).Build(data, picture);
}

}  // namespace frame
