#include "frame/files/recent_preview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/geometry/plane_geometry.h"
#include "frame/files/record_io.h"
#include "platform/core/canvas.h"

namespace frame {

namespace {

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// A member's node number: the nearest integer, 0 when it does not fit a
// 16-bit integer.
std::int16_t NodeNumber(double value) {
  if (!(value >= -32768.5 && value < 32767.5)) return 0;
  return basic::CInt(value);
}

// A title line: one enclosing pair of quotes removed; a quoted line is read
// as a quoted field, so that a doubled quote inside it is one quote.
std::string TitleLine(const std::string& line) {
  if (!line.empty() && line.front() == '"') return SplitRecord(line)[1];
  if (!line.empty() && line.back() == '"') return line.substr(0, line.size() - 1);
  return line;
}

void ReadNodes(LineSource& in, RecentPreviewData& data) {
  if (!in.SearchContaining("NODE_DATA") || in.Eof()) return;
  // The caption row; a section that ends at once holds no nodes.
  if (Contains(in.Next(), "NODE_DATA_END")) return;
  while (data.NodeCount < kPreviewMaxRows && !in.Eof()) {
    const std::string& line = in.Next();
    if (Contains(line, "NODE_DATA_END")) break;
    const RecordFields r = SplitRecord(line);
    PreviewNode& node = data.Nodes[++data.NodeCount];
    node.X = LineSource::LeadingNumber(r, 2);
    node.Y = LineSource::LeadingNumber(r, 3);
    node.Z = LineSource::LeadingNumber(r, 4);
    node.SupportKind = r[5];
  }
}

void ReadElems(LineSource& in, RecentPreviewData& data) {
  if (!in.SearchContaining("ELEM_DATA") || in.Eof()) return;
  if (Contains(in.Next(), "ELEM_DATA_END")) return;
  while (data.ElemCount < kPreviewMaxRows && !in.Eof()) {
    const std::string& line = in.Next();
    if (Contains(line, "ELEM_DATA_END")) break;
    const RecordFields r = SplitRecord(line);
    PreviewElem& elem = data.Elems[++data.ElemCount];
    elem.StartNode = NodeNumber(LineSource::LeadingNumber(r, 2));
    elem.EndNode = NodeNumber(LineSource::LeadingNumber(r, 3));
  }
}

void ReadTitle(LineSource& in, RecentPreviewData& data) {
  if (!in.SearchContaining("TITLE_DATA")) return;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (Contains(line, "TITLE_DATA_END")) break;
    data.Title += TitleLine(line);
  }
}

// A file with a number beyond the range of a double where a coordinate or
// node number stands cannot be drawn: its preview is empty, as that of a
// file that cannot be read.
RecentPreviewData Parse(LineSource& in) {
  RecentPreviewData data;
  try {
    ReadNodes(in, data);
    ReadElems(in, data);
    ReadTitle(in, data);
  } catch (const basic::RuntimeError&) {
    data = RecentPreviewData{};
  }
  return data;
}

}  // namespace

RecentPreviewData ParseRecentPreview(const std::vector<std::string>& lines) {
  LineSource in("", lines);
  return Parse(in);
}

bool ReadRecentPreview(const std::string& path, RecentPreviewData& data) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  LineSource in = LineSource::OpenOptional(path);  // exists but cannot be read: an empty preview
  data = Parse(in);
  return true;
}

// ---- Drawing --------------------------------------------------------------

namespace {

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);
constexpr double kBoxStart = 99999999;

// The parallel projection of the view: picture x to the right, picture y
// upward, world Z always vertical.
struct Projection {
  double cosA, sinA, cosE, sinE;
  Projection(double azimuthDeg, double elevationDeg)
      : cosA(std::cos(geometry::DegToRad(azimuthDeg))),
        sinA(std::sin(geometry::DegToRad(azimuthDeg))),
        cosE(std::cos(geometry::DegToRad(elevationDeg))),
        sinE(std::sin(geometry::DegToRad(elevationDeg))) {}
  double X(double x, double y) const { return cosA * x - sinA * y; }
  double Y(double x, double y, double z) const { return (sinA * x + cosA * y) * sinE + cosE * z; }
};

struct P3 {
  double x, y, z;
};

// Draws one support symbol about the projected node (px, py) in units of
// u. Screen offsets are added as they are (dy times ySign); world offsets
// (x times xSign, y times ySignWorld) are projected first.
class SymbolPen {
 public:
  SymbolPen(platform::Canvas& pic, const Projection& proj, double px, double py, double u)
      : pic_(pic), proj_(proj), px_(px), py_(py), u_(u) {}

  double screenDy = 1;  // -1 turns the screen parts upward
  double worldX = 1, worldY = 1;

  void Screen(double x1, double y1, double x2, double y2) {
    pic_.Line(px_ + x1 * u_, py_ + screenDy * y1 * u_, px_ + x2 * u_, py_ + screenDy * y2 * u_);
  }
  void ScreenPath(std::initializer_list<std::pair<double, double>> points) {
    const auto* prev = points.begin();
    for (const auto* p = prev + 1; p != points.end(); prev = p++) Screen(prev->first, prev->second, p->first, p->second);
  }
  void World(P3 a, P3 b) {
    pic_.Line(px_ + WX(a), py_ + WY(a), px_ + WX(b), py_ + WY(b));
  }
  void WorldPath(std::initializer_list<P3> points) {
    const P3* prev = points.begin();
    for (const P3* p = prev + 1; p != points.end(); prev = p++) World(*prev, *p);
  }
  void Circle(double radius) { pic_.Circle(px_, py_, radius * u_); }
  void Ground() { Screen(-3, -3.4, 3, -3.4); }

  void ZGuides() {
    Screen(-2, -3.5, -2, 3.5);
    Screen(2, -3.5, 2, 3.5);
  }
  void YGuides() {
    World({-2, -3.5, -3}, {-2, 3.5, -3});
    World({2, -3.5, -3}, {2, 3.5, -3});
  }
  void XGuides() {
    World({-3.5, 2, -3}, {3.5, 2, -3});
    World({-3.5, -2, -3}, {3.5, -2, -3});
  }
  void Pin() {
    Circle(2);
    Screen(1, -1.7, 2, -3.4);
    Screen(-1, -1.7, -2, -3.4);
    Ground();
  }
  // The roller on a world axis: x or y of the listed form times the sign.
  void AxisRoller(bool alongX) {
    const auto pt = [alongX](double a, double z) { return alongX ? P3{a, 0, z} : P3{0, a, z}; };
    World(pt(0, 0), pt(-2.2, 1.5));
    World(pt(0, 0), pt(-2.2, -1.5));
    World(pt(-2.2, 1.5), pt(-2.2, -1.5));
    World(pt(-3.4, 3), pt(-3.4, -3));
  }

 private:
  double WX(const P3& p) const { return proj_.X(worldX * p.x * u_, worldY * p.y * u_); }
  double WY(const P3& p) const { return proj_.Y(worldX * p.x * u_, worldY * p.y * u_, p.z * u_); }

  platform::Canvas& pic_;
  const Projection& proj_;
  double px_, py_, u_;
};

void DrawSupport(SymbolPen& pen, platform::Canvas& pic, const std::string& kind, bool upward, double px, double py,
                 double u) {
  const double turn = upward ? -1 : 1;
  if (kind == "全固定") {
    pen.screenDy = turn;
    pen.Screen(0, 0, 2, -3.4);
    pen.Screen(0, 0, -2, -3.4);
    pen.Ground();
  } else if (kind == "柱脚") {
    pen.screenDy = turn;
    pen.Screen(2, 0, -2, 0);
    pen.Screen(2, 0, 2, -3.4);
    pen.Screen(-2, 0, -2, -3.4);
    pen.Ground();
  } else if (kind == "Ｚ＋自由" || kind == "Ｚ－自由") {
    pen.screenDy = kind == "Ｚ＋自由" ? 1 : -1;
    pen.Screen(0, 0, 1.5, -2.5);
    pen.Screen(0, 0, -1.5, -2.5);
    pen.Screen(-1.5, -2.5, 1.5, -2.5);
    pen.Ground();
  } else if (kind == "Ｘ＋自由" || kind == "Ｘ－自由") {
    pen.worldX = kind == "Ｘ＋自由" ? 1 : -1;
    pen.AxisRoller(true);
  } else if (kind == "Ｙ＋自由" || kind == "Ｙ－自由") {
    pen.worldY = kind == "Ｙ＋自由" ? 1 : -1;
    pen.AxisRoller(false);
  } else if (kind == "ピン支持" || kind == "ﾋﾟﾝ支持") {
    pen.screenDy = turn;
    pen.Pin();
  } else if (kind == "Ｚ解除" || kind == "Ｙ解除" || kind == "Ｘ解除" || kind == "Ｘ固定" || kind == "Ｙ固定" ||
             kind == "Ｚ固定") {
    pen.Circle(1.25);
    if (kind == "Ｚ解除") pen.ZGuides();
    if (kind == "Ｙ解除") pen.YGuides();
    if (kind == "Ｘ解除") pen.XGuides();
    if (kind == "Ｘ固定") pen.ZGuides(), pen.YGuides();
    if (kind == "Ｙ固定") pen.ZGuides(), pen.XGuides();
    if (kind == "Ｚ固定") pen.YGuides(), pen.XGuides();
  } else if (kind == "バネ支持") {
    pen.screenDy = turn;
    pen.ScreenPath({{0, 0}, {0, -1.5}, {-1.2, -2}, {1.2, -3}, {-1.2, -4}, {1.2, -5}, {0, -5.5}, {0, -6.5}});
    pen.worldX = turn;
    pen.WorldPath({{0, 0, 0}, {-2.5, 0, 0}, {-3, 1.2, 0}, {-4, -1.2, 0}, {-5, 1.2, 0}, {-6, -1.2, 0}, {-6.5, 0, 0},
                   {-7.5, 0, 0}});
    pen.worldX = 1;
    pen.worldY = turn;
    pen.WorldPath({{0, 0, 0}, {0, -2.5, 0}, {1.2, -3, 0}, {-1.2, -4, 0}, {1.2, -5, 0}, {-1.2, -6, 0}, {0, -6.5, 0},
                   {0, -7.5, 0}});
  } else if (kind == "強制変位") {
    pen.Screen(1.5, 1.5, -1.5, -1.5);
    pen.Screen(1.5, -1.5, -1.5, 1.5);
    pen.Screen(-1.5, 1.5, 1.5, 1.5);
    pen.Screen(-1.5, -1.5, 1.5, -1.5);
    pen.Screen(-1.5, -1.5, -1.5, 1.5);
    pen.Screen(1.5, -1.5, 1.5, 1.5);
  } else if (basic::Len(kind) >= 2 && basic::Right(kind, 2) == "回転") {
    pen.screenDy = turn;
    pen.Pin();
    pic.SetCurrentX(px);
    pic.SetCurrentY(upward ? py + 3.4 * u + 0.27 * pic.FontSize() * u : py - 3.4 * u - 0.1 * u);
    pic.Print(basic::Left(kind, basic::Len(kind) - 2));
  }
}

struct Box {
  double maxX = -kBoxStart, maxY = -kBoxStart, minX = kBoxStart, minY = kBoxStart;
  bool Empty() const { return maxX < minX || maxY < minY; }
};

void DrawScene(platform::Canvas& pic, const RecentPreviewData& data, const PreviewView& view) {
  const Projection proj(view.AzimuthDeg, view.ElevationDeg);
  const int count = std::clamp(data.NodeCount, 0, kPreviewMaxRows);
  std::vector<double> px(count + 1), py(count + 1);
  Box box;
  double largest = 0;  // the largest coordinate, the measure of rounding noise
  for (int i = 1; i <= count; ++i) {
    const PreviewNode& n = data.Nodes[i];
    largest = std::max({largest, std::abs(n.X), std::abs(n.Y), std::abs(n.Z)});
    px[i] = proj.X(n.X, n.Y);
    py[i] = proj.Y(n.X, n.Y, n.Z);
    box.maxX = std::max(box.maxX, px[i]);
    box.minX = std::min(box.minX, px[i]);
    box.maxY = std::max(box.maxY, py[i]);
    box.minY = std::min(box.minY, py[i]);
  }
  if (count < 2 || box.Empty()) return;
  // Nodes that project onto one point up to rounding (the cosine of 90
  // degrees is not exactly 0) leave nothing to fit.
  const double noise = largest * 1e-9;
  if (box.maxX - box.minX <= noise && box.maxY - box.minY <= noise) return;

  const double cx = (box.maxX + box.minX) / 2, cy = (box.maxY + box.minY) / 2;
  const double s = std::max((box.maxX - box.minX) / 2 * 1.2, (box.maxY - box.minY) / 2 * 1.2);
  const double unit = 2 * s / 100 * 9015 / pic.HeightTwips();
  if (!(unit > 0) || !std::isfinite(unit) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const double u = unit / 5;

  pic.SetDrawWidth(std::clamp(view.LineWidth, 1, 3));
  const double r = pic.WidthTwips() / pic.HeightTwips();
  const double kx = r >= 1 ? r : 1, ky = r >= 1 ? 1 : 1 / r;
  pic.Scale(cx - s * kx, cy + s * ky, cx + s * kx, cy - s * ky);

  for (int i = 1; i <= count; ++i) {
    const bool upward = !view.SupportsNeverTurn && !(cy + s / 2 >= py[i]);
    SymbolPen pen(pic, proj, px[i], py[i], u);
    DrawSupport(pen, pic, data.Nodes[i].SupportKind, upward, px[i], py[i], u);
  }
  const int elems = std::clamp(data.ElemCount, 0, kPreviewMaxRows);
  for (int m = 1; m <= elems; ++m) {
    int a = data.Elems[m].StartNode, b = data.Elems[m].EndNode;
    if (a < 1 || a > count || b < 1 || b > count) continue;
    if (px[b] > px[a]) std::swap(a, b);
    pic.Line(px[a], py[a], px[b], py[b], kBlack);
  }
}

}  // namespace

void DrawRecentPreview(platform::Canvas& pic, const RecentPreviewData& data, const PreviewView& view) {
  pic.Scale();
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetAutoRedraw(true);
  try {
    DrawScene(pic, data, view);
  } catch (const platform::CanvasOverflow&) {
    // Coordinates too large to draw: the picture stays white.
    pic.Scale();
    pic.SetBackColor(kWhite);
  }
}

}  // namespace frame
