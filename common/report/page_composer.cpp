#include "common/report/page_composer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/report/report_records.h"

namespace report {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr double kTwipsPerMm = 56.7;
constexpr double kMmPerPoint = 0.3528;
constexpr double kLayoutMm = 210;
constexpr double kLabelHeight = 283;
constexpr double kLabelPoints = 10;
constexpr double kLabelGap = 113.4;  // 2 mm between the title and the file-and-date text
constexpr double kCellGapEms = 0.5;  // kept free at a cell's right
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

// The picture's title line: the texts it writes at titleTop twips below
// its top, which the page sets on a line of their own above the picture.
struct PictureTitle {
  double Top = 0;     // twips below the top of the picture on screen
  double Points = 0;  // the largest font of its texts; 0 without a title
  bool Has(const PictureRecord& r, const PictureScale& sc) const {
    if (r.Kind != PictureRecordKind::Text || r.Text.empty()) return false;
    const double below = (sc.Top - r.Values[1]) / (sc.Top - sc.Bottom) * sc.HeightTwips;
    return std::fabs(below - Top) < kTitleTolerance;
  }
  static constexpr double kTitleTolerance = 15;  // twips on screen: a pixel
};

PictureTitle FindPictureTitle(const ReportPicture& picture, const PictureScale& sc, double titleTop) {
  PictureTitle title;
  title.Top = titleTop;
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
// The height the report's font prints its letters in, from the top of its
// line to the bottom of its descenders, in ems: a little over one.
constexpr double kPrintedLineEms = 1.08;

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
    case PictureRecordKind::Arc:
      for (const PictureChord& k : ArcChords(r)) line(box.X(k.X1), box.Y(k.Y1), box.X(k.X2), box.Y(k.Y2));
      break;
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

// The width of a text in twips, set in the fixed-pitch font at points.
double TextTwips(std::string_view text, double points) { return FixedPitchWidthMm(text, points) * kTwipsPerMm; }

// Whether a text of the picture starts inside it and, set in the report's
// fixed-pitch font, would reach past its right edge (with an em to spare,
// as glyphs may be a little wider than their cells).
bool RunsPastRightEdge(const PageOp& op, const PictureBox& box) {
  if (op.Kind != PageOpKind::Text) return false;
  if (op.X < box.X0 || op.X > box.X1 || op.Y < box.Y0 || op.Y > box.Y1) return false;
  return op.X + TextTwips(op.Text, op.FontPoints) + op.FontPoints * kTwipsPerPoint > box.X1;
}

// The size the page draws a text at: whole twentieths of a point (twips).
double DrawnPoints(double points) { return static_cast<double>(std::lround(points * kTwipsPerPoint)) / kTwipsPerPoint; }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the number that starts at byte i of the text (a sign, digits
// with a point, an exponent), or of a run of "*" (the text of no value);
// i when none starts there.
std::size_t NumberEnd(const std::string& t, std::size_t i) {
  std::size_t k = i;
  if (t[k] == '*') {
    while (k < t.size() && t[k] == '*') ++k;
    return k;
  }
  if (t[k] == '-' || t[k] == '+') ++k;
  std::size_t digits = 0;
  while (k < t.size() && IsDigit(t[k])) ++k, ++digits;
  if (k < t.size() && t[k] == '.') {
    ++k;
    while (k < t.size() && IsDigit(t[k])) ++k, ++digits;
  }
  if (digits == 0) return i;
  if (k + 1 < t.size() && (t[k] == 'E' || t[k] == 'e')) {
    std::size_t e = k + 1;
    if (t[e] == '-' || t[e] == '+') ++e;
    if (e < t.size() && IsDigit(t[e])) {
      while (e < t.size() && IsDigit(t[e])) ++e;
      k = e;
    }
  }
  return k;
}

// For each byte of the text, where the number it lies inside starts; npos
// for a byte that starts no number's second or later character (a line may
// break before it).
std::vector<std::size_t> NumberStarts(const std::string& t) {
  std::vector<std::size_t> start(t.size(), std::string::npos);
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t end = NumberEnd(t, i);
    if (end == i) {
      ++i;
      continue;
    }
    for (std::size_t k = i + 1; k < end; ++k) start[k] = i;
    i = end;
  }
  return start;
}

// Whether the text from pos is blanks up to a colon, or the colon itself:
// a colon stays on the line of the value before it ("left : right" of a
// value on each side), so that the value after it begins the next line and
// each value keeps a line of its own.
bool BeforeColon(const std::string& text, std::size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos < text.size() && text[pos] == ':';
}

// The text over lines no wider than width at points: each line as long as
// it fits, broken after its last blank when it has one past its first
// character (the blanks at the break dropped), else before the character
// that does not fit; a line break of the text ends a line. Every line takes
// at least one character, and a number is never broken: the line breaks
// before it, or, when the number begins the line, holds it whole however
// wide (the caller sets such a line smaller); a colon and the blanks before
// it stay with the line they follow, however wide.
std::vector<std::string> WrapLines(const std::string& text, double width, double points) {
  const std::vector<std::size_t> numberStart = NumberStarts(text);
  std::vector<std::string> lines;
  std::string line;
  double used = 0;
  std::size_t breakAt = std::string::npos;  // in line: just after its last blank that follows a character
  bool wrapped = false;  // the line was begun by a wrap
  const auto trimmedLeft = [](std::string rest) {
    rest.erase(0, rest.find_first_not_of(' '));
    return rest;
  };
  const auto lastBreak = [](const std::string& l) {
    const std::size_t blank = l.find_last_of(' ');
    return blank != std::string::npos && l.find_first_not_of(' ') < blank ? blank + 1 : std::string::npos;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsLineBreak(text[pos])) {
      lines.push_back(line);
      line.clear();
      used = 0;
      breakAt = std::string::npos;
      wrapped = false;
      pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      continue;
    }
    const std::size_t length = basic::Utf8CharLength(text, pos);
    const std::string_view c(text.data() + pos, length);
    const double w = TextTwips(c, points);
    if (used + w > width && !line.empty() && !BeforeColon(text, pos)) {
      // The line is the text's bytes up to pos: a number it ends with
      // starts at lineFrom or later.
      const std::size_t lineFrom = pos - line.size();
      const std::size_t number = numberStart[pos];
      if (breakAt != std::string::npos) {
        std::string head = line.substr(0, breakAt);
        head.erase(head.find_last_not_of(' ') + 1);
        lines.push_back(std::move(head));
        line = trimmedLeft(line.substr(breakAt));
      } else if (number == std::string::npos) {
        lines.push_back(std::move(line));
        line.clear();
      } else if (number > lineFrom && line.find_first_not_of(' ') < number - lineFrom) {
        lines.push_back(line.substr(0, number - lineFrom));
        line.erase(0, number - lineFrom);
      }
      used = TextTwips(line, points);
      breakAt = lastBreak(line);
      wrapped = true;
    }
    // A line the wrap began begins with no blank.
    if (c == " " && wrapped && line.empty()) {
      pos += length;
      continue;
    }
    wrapped = false;
    line.append(c);
    used += w;
    // No break before a colon; one after it.
    if ((c == " " && line.find_first_not_of(' ') != std::string::npos && !BeforeColon(text, pos)) || c == ":") {
      breakAt = line.size();
    }
    pos += length;
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

FittedText FitText(const std::string& text, double widthTwips, double points, bool wrap, double smallest) {
  FittedText t{points, {text}};
  if (text.empty() || !(widthTwips > 0)) return t;
  const bool breaks = std::any_of(text.begin(), text.end(), IsLineBreak);
  if (!(wrap && breaks) && TextTwips(text, DrawnPoints(points)) <= widthTwips) return t;
  const double smaller = std::floor(points * widthTwips / TextTwips(text, points) * kTwipsPerPoint) / kTwipsPerPoint;
  if (!wrap || (!breaks && smaller >= (smallest < 0 ? points * kSmallestTypeShare : smallest))) {
    t.Points = std::max(smaller, 1 / kTwipsPerPoint);
    return t;
  }
  t.Lines = WrapLines(text, widthTwips, points);
  // A line of one character wider than the box: every line set smaller.
  double widest = 0;
  for (const std::string& line : t.Lines) widest = std::max(widest, TextTwips(line, DrawnPoints(points)));
  if (widest > widthTwips) {
    t.Points = std::max(std::floor(points * widthTwips / widest * kTwipsPerPoint) / kTwipsPerPoint, 1 / kTwipsPerPoint);
  }
  return t;
}

PageFrame FrameOf(const PageSettings& s) {
  PageFrame f;
  f.PaperWidth = s.PaperWidth > 0 ? s.PaperWidth : 11904;
  f.PaperHeight = s.PaperWidth > 0 ? s.PaperHeight : 16833.6;
  // The printable width always follows the margins, also without a printer.
  f.PrintWidth = f.PaperWidth - s.MarginLeft * kTwipsPerMm - s.MarginRight * kTwipsPerMm;
  f.WidthRatio = f.PrintWidth / f.PaperWidth;
  return f;
}

double PictureWidthOnPage(const PageSettings& s) { return FrameOf(s).PrintWidth * s.ImgScale / 100; }

PrintedExtent PrintedTextExtent(std::string_view text, double points) {
  return {TextTwips(text, points), points * kTwipsPerPoint * kPrintedLineEms};
}

PageSettings PageSettingsOf(const ReportSettings& p, const std::string& programLabel) {
  PageSettings s;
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
  s.ProgramLabel = programLabel;
  return s;
}

void PlaceColumns(ColumnGeometry& g, int n) {
  for (int i = 1; i <= n + 1; ++i) {
    g.Left[static_cast<std::size_t>(i)] = g.Left[static_cast<std::size_t>(i) - 1] +
                                          (i - 1 <= n ? g.Width[static_cast<std::size_t>(i) - 1] : 0) + 1;
  }
}

PageComposer::PageComposer(const PageSettings& s)
    : s_(s),
      frame_(FrameOf(s)),
      lineHeight_((s.FontSize + s.Gyoukan) * kMmPerPoint * kTwipsPerMm),
      tablePoints_(s.FontSize) {
  left_ = s.MarginLeft * kTwipsPerMm;
  right_ = left_ + frame_.PrintWidth;
  top_ = s.MarginTop * kTwipsPerMm;
  footerTop_ = frame_.PaperHeight - s.MarginBottom * kTwipsPerMm - kLabelHeight;
}

void PageComposer::NewPage() {
  ReportPage page;
  page.WidthTwips = frame_.PaperWidth;
  page.HeightTwips = frame_.PaperHeight;
  pages_.Pages.push_back(std::move(page));
  out_ = &pages_.Pages.back().Ops;
}

// A further page: its page header, then the tables go on.
void PageComposer::Break() {
  NewPage();
  y_ = top_;
  PageHeader();
}

void PageComposer::Text(double x, double y, double w, double h, const std::string& text, double points,
                        TextAlign align, VbColor colour) {
  if (w <= 0 || h <= 0 || text.empty()) return;
  PageOp op = BoxOp(PageOpKind::Text, x, y, w, h);
  op.Text = text;
  op.FontPoints = points;
  op.Align = align;
  op.Pen = colour;
  Push(std::move(op));
}

void PageComposer::Fill(double x, double y, double w, double h, VbColor colour) {
  if (w <= 0 || h <= 0 || colour == kWhite) return;
  PageOp op = BoxOp(PageOpKind::FilledRect, x, y, w, h);
  op.Fill = colour;
  Push(op);
}

// The three header texts in one line at y.
void PageComposer::HeaderLine(double y) {
  const double printable = right_ - left_;
  const HeaderGeometry& h = s_.Header;
  // Each text in the size that fits its label; the title ends before the
  // file-and-date text begins, which stands right-aligned in its label.
  const auto points = [](const std::string& text, double width) { return FitText(text, width, kLabelPoints, false).Points; };
  const double datePoints = points(heading_.FileDateLine, h.DateWidth);
  const double dateLeft = left_ + printable - TextTwips(heading_.FileDateLine, DrawnPoints(datePoints));
  const double titleLeft = left_ + h.TitleLeft;
  const double titleWidth = std::max(0.0, std::min(h.TitleWidth, dateLeft - kLabelGap - titleLeft));
  Text(left_, y, h.LabelWidth, kLabelHeight, s_.ProgramLabel, points(s_.ProgramLabel, h.LabelWidth));
  Text(titleLeft, y, titleWidth, kLabelHeight, heading_.Title, points(heading_.Title, titleWidth));
  Text(left_ + printable - h.DateWidth, y, h.DateWidth, kLabelHeight, heading_.FileDateLine, datePoints,
       TextAlign::Right);
}

void PageComposer::Begin(const ReportHeading& heading, const std::optional<ReportPicture>& picture,
                         double titleTopTwips) {
  heading_ = heading;
  NewPage();
  y_ = top_;
  HeaderLine(top_);
  double bandHeight = kLabelHeight;
  if (picture) {
    if (const std::optional<double> bottom = Picture(*picture, titleTopTwips)) bandHeight = *bottom - top_ + 113.4;
  }
  y_ = top_ + bandHeight;
  PageHeader();
}

void PageComposer::Begin(const ReportHeading& heading, const ReportBitmap& bitmap) {
  heading_ = heading;
  NewPage();
  y_ = top_;
  HeaderLine(top_);
  double bandHeight = kLabelHeight;
  const double top = top_ + kLabelHeight;
  const double cx = (left_ + right_) / 2;
  const double half = (right_ - left_) / 2 * s_.ImgScale / 100;
  const double height = (right_ - left_) * bitmap.Aspect * s_.ImgScale / 100;
  if (bitmap.Data && !bitmap.Data->empty() && half > 0 && height > 0 && std::isfinite(height)) {
    PageOp op = BoxOp(PageOpKind::Image, std::round(cx - half), std::round(top), std::round(2 * half), std::round(height));
    op.ImageData = bitmap.Data;
    Push(std::move(op));
    bandHeight = top + height - top_ + 113.4;
  }
  y_ = top_ + bandHeight;
  PageHeader();
}

void PageComposer::PageHeader() {
  if (!s_.InsPageHeader) return;
  HeaderLine(y_);
  y_ += kLabelHeight;
}

// The picture below the header line, scaled into the printable width, with
// its title line above it; the bottom edge of the picture, or none for a
// picture with an empty box or view window, which is left out.
std::optional<double> PageComposer::Picture(const ReportPicture& picture, double titleTopTwips) {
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
  const double width = PictureWidthOnPage(s_);
  box.X0 = cx - width / 2;
  box.X1 = cx + width / 2;
  const double height = width / sc.WidthTwips * sc.HeightTwips;
  if (!(box.X1 > box.X0) || !(height > 0) || !std::isfinite(height)) return std::nullopt;
  box.Black = s_.ImgBlack;

  // The title stands where the picture has it, and the picture moves down
  // below the title line.
  const PictureTitle title = FindPictureTitle(picture, sc, titleTopTwips);
  const double titleTop = band + titleTopTwips * height / sc.HeightTwips;
  const double shift = title.Points > 0 ? titleTop - band + title.Points * kTwipsPerPoint * kLineOfPoints : 0;
  box.Y0 = band + shift;
  box.Y1 = box.Y0 + height;

  // The drawing is cut at the picture's edges, as the screen cuts it, with
  // one exception: a label that starts inside the picture and runs past its
  // right edge (the reaction of a support at the beam's right end) goes on
  // into the page's right margin, so that no printed value loses its last
  // characters. Such labels get a clip of their own, reaching to the paper's
  // edge; the order of drawing stays that of the records.
  struct Run {
    bool Wide = false;
    std::vector<PageOp> Ops;
  };
  std::vector<PageOp> titles, ops;
  std::vector<Run> runs;
  ReplayState state;
  for (const PictureRecord& r : picture.Records) {
    if (title.Has(r, sc)) {
      ReplayRecord(r, box, state, titles, titleTop);
      continue;
    }
    ops.clear();
    ReplayRecord(r, box, state, ops);
    if (ops.empty()) continue;
    const bool wide = ops.size() == 1 && RunsPastRightEdge(ops.front(), box);
    if (runs.empty() || runs.back().Wide != wide) runs.push_back({wide, {}});
    for (PageOp& op : ops) runs.back().Ops.push_back(std::move(op));
  }
  PageOp unclip;
  unclip.Kind = PageOpKind::Unclip;
  const auto clipped = [&](double y, double h, double right, std::vector<PageOp>& drawn) {
    Push(BoxOp(PageOpKind::Clip, std::round(box.X0), std::round(y), std::round(right - box.X0), std::round(h)));
    for (PageOp& op : drawn) Push(std::move(op));
    Push(unclip);
  };
  if (shift > 0) clipped(band, shift, box.X1, titles);
  if (runs.empty()) runs.push_back({});
  for (Run& run : runs) clipped(box.Y0, height, run.Wide ? std::max(box.X1, frame_.PaperWidth) : box.X1, run.Ops);
  return box.Y1;
}

void PageComposer::Advance(double h) {
  if (!Fits(h)) Break();
  y_ += h;
}

// Whether h more fits above the footer; on an empty page anything fits.
bool PageComposer::Fits(double h) const {
  const double contentTop = top_ + (s_.InsPageHeader ? kLabelHeight : 0);
  return y_ + h <= footerTop_ + 0.01 || y_ <= contentTop;
}

double PageComposer::Tw(double mm) const { return mm * kTwipsPerMm * frame_.WidthRatio; }

double PageComposer::CellWidth(double leftMm, double widthMm) const {
  return std::min(Tw(widthMm), right_ - (left_ + Tw(leftMm)));
}

std::vector<FittedText> PageComposer::FitRow(const std::vector<std::string>& texts, const ColumnGeometry& g,
                                             int n) const {
  std::vector<FittedText> cells;
  cells.reserve(static_cast<std::size_t>(n));
  for (int d = 0; d < n; ++d) {
    const auto k = static_cast<std::size_t>(d) + 1;
    const std::string& text = static_cast<std::size_t>(d) < texts.size() ? texts[static_cast<std::size_t>(d)] : "";
    // Half an em (half a narrow column at most) is kept free at the cell's
    // right, so that its text never touches the text of the next column.
    const double width = CellWidth(g.Left[k], g.Width[k]);
    const double spare = std::min(tablePoints_ * kTwipsPerPoint * kCellGapEms, width / 2);
    // A table already set smaller to fit the page shrinks its cells no
    // further than the others'.
    cells.push_back(FitText(text, width - spare, tablePoints_, true,
                            std::min(tablePoints_, s_.FontSize * kSmallestTypeShare)));
  }
  return cells;
}

double PageComposer::RowHeight(const std::vector<FittedText>& cells) const {
  std::size_t lines = 1;
  for (const FittedText& c : cells) lines = std::max(lines, c.Lines.size());
  return lineHeight_ * static_cast<double>(lines);
}

// A cell box clipped to the printable width, its lines one below the other.
void PageComposer::Cell(double leftMm, double widthMm, double y, double h, const FittedText& text, VbColor back) {
  const double x = left_ + Tw(leftMm);
  const double w = CellWidth(leftMm, widthMm);
  if (w <= 0) return;
  Fill(x, y, w, h, back);
  for (std::size_t k = 0; k < text.Lines.size(); ++k) {
    Text(x, y + lineHeight_ * static_cast<double>(k), w, lineHeight_, text.Lines[k], text.Points);
  }
}

// A table whose columns run past the printable width is shrunk to it as a
// whole, its type with it, so that every column and its text still print
// instead of being cut off at the right margin. The row height stays, and
// with it the pagination.
void PageComposer::FitColumns(ColumnGeometry& g, int n) {
  tablePoints_ = s_.FontSize;
  const double printableMm = frame_.PaperWidth / kTwipsPerMm;
  const double used = g.Left[static_cast<std::size_t>(n) + 1];
  if (n < 2 || !(used > printableMm)) return;
  const double f = printableMm / used;
  for (double& w : g.Width) w *= f;
  for (double& l : g.Left) l *= f;
  tablePoints_ = s_.FontSize * f;
}

FittedText PageComposer::HeadingText(const PageTable& table) const {
  if (!table.Heading) return {};
  return FitText(*table.Heading, std::min(kLayoutWidthTwips * frame_.WidthRatio, right_ - left_), s_.FontSize, true);
}

double PageComposer::CaptionsHeight(const PageTable& table, const ColumnGeometry& g) const {
  double h = table.Heading ? lineHeight_ * static_cast<double>(HeadingText(table).Lines.size()) : 0;
  for (const std::vector<std::string>& caption : table.Captions) h += RowHeight(FitRow(caption, g, table.Columns));
  return h;
}

// The heading and caption rows at y_.
void PageComposer::Captions(const PageTable& table, const ColumnGeometry& g) {
  if (table.Heading) {
    const FittedText heading = HeadingText(table);
    const double w = std::min(kLayoutWidthTwips * frame_.WidthRatio, right_ - left_);
    for (const std::string& line : heading.Lines) {
      Text(left_, y_, w, lineHeight_, line, heading.Points);
      y_ += lineHeight_;
    }
  }
  const int n = table.Columns;
  for (const std::vector<std::string>& caption : table.Captions) {
    const std::vector<FittedText> cells = FitRow(caption, g, n);
    const double h = RowHeight(cells);
    for (int i = 1; i <= n && i <= static_cast<int>(caption.size()); ++i) {
      Cell(g.Left[static_cast<std::size_t>(i)], g.Width[static_cast<std::size_t>(i)], y_, h,
           cells[static_cast<std::size_t>(i) - 1], kWhite);
    }
    y_ += h;
  }
}

bool PageComposer::Table(const PageTable& table) {
  const int n = table.Columns;
  ColumnGeometry g = table.Geometry;
  FitColumns(g, n);
  const double headerHeight = CaptionsHeight(table, g);
  if (headerHeight <= 0 && table.Rows.empty()) return false;

  // Each row's texts without their marks, its cells' colours and the
  // colour of the filler after its last column.
  struct PreparedRow {
    std::vector<std::string> Texts;
    std::vector<VbColor> Backs;
    std::optional<VbColor> Filler;
  };
  const VbColor bandColour = s_.GyoCol == 1 ? RGB(240, 240, 240) : s_.GyoCol == 2 ? RGB(220, 220, 220) : kWhite;
  std::vector<PreparedRow> rows;
  rows.reserve(table.Rows.size());
  int bandState = -1;
  for (const std::vector<std::string>& row : table.Rows) {
    PreparedRow p;
    for (int d = 0; d < n; ++d) {
      std::string text = row[static_cast<std::size_t>(d)];
      VbColor back = kWhite;
      if (!table.Plain) {
        if (s_.GyoCol > 0) {
          if (table.Bands == BandStart::FirstText) {
            if (d == 0 && !text.empty() && bandState == -1) bandState = 0;
            if (d == 0 && text.empty()) bandState = 1;
          } else if (d == 0 && bandState == -1 && basic::Val(text) > 0) {
            bandState = 0;
          }
          if (bandState == 0) back = bandColour;
        }
        for (const CellMark& mark : table.Marks) {
          if (text.ends_with(mark.Suffix)) {
            back = mark.Colour;
            text.resize(text.size() - mark.Suffix.size());
          }
        }
      }
      p.Texts.push_back(std::move(text));
      p.Backs.push_back(back);
    }
    if (s_.GyoCol > 0) {
      if (bandState == 0) p.Filler = bandColour;
      if (bandState == 0) bandState = 1;
      else if (bandState == 1) bandState = 0;
    }
    rows.push_back(std::move(p));
  }

  std::vector<FittedText> cells = rows.empty() ? std::vector<FittedText>() : FitRow(rows.front().Texts, g, n);
  // The header stays with the first row.
  if (!Fits(headerHeight + (rows.empty() ? 0 : RowHeight(cells)))) Break();
  Captions(table, g);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) cells = FitRow(rows[r].Texts, g, n);
    const double h = RowHeight(cells);
    if (!Fits(h)) {
      Break();
      if (table.RepeatCaptions) Captions(table, g);
    }
    for (int d = 0; d < n; ++d) {
      const auto k = static_cast<std::size_t>(d);
      Cell(g.Left[k + 1], g.Width[k + 1], y_, h, cells[k], rows[r].Backs[k]);
    }
    if (rows[r].Filler) {
      const double fillerLeft = g.Left[static_cast<std::size_t>(n) + 1];
      Cell(fillerLeft, kLayoutMm - fillerLeft, y_, h, {}, *rows[r].Filler);
    }
    y_ += h;
  }
  return true;
}

// The page number, "/" and the total, now that the total is known.
ReportPages PageComposer::Finish() {
  if (s_.PageOut) {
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
  pages_.FontName = kReportFontName;
  return std::move(pages_);
}

}  // namespace report
