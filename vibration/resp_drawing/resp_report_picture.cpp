/*
 * Builds the record list of the report's response picture and saves it. RespReportPicture draws
 * the scene into a canvas with the triad, the flags and the nodes' dots and numbers switched off,
 * and gets back the geometry of that drawing. HeadRecords then writes the switched-off layers
 * itself from that geometry. The finished list runs in a fixed order: scale, font size, head
 * layers, then the rest of the canvas's records. Saving either writes that list or removes the
 * file at the path.
 */
#include "vibration/resp_drawing/resp_report_picture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/report/report_picture_canvas.h"
#include "vibration/drawing/vib_picture_layers.h"

namespace vibration {
namespace {

using report::PictureRecord;
using report::PictureRecordKind;

constexpr int kRed = 1, kGreen = 3, kBlue = 5, kBlack = 7, kGrey = 8;

// The records of the picture's first layers, each pen and width where the
// report's writer sets it: the axis triad, the attention flags, the node
// dots and numbers and the joints' labels, at the places the last drawing
// left.
class HeadRecords {
 public:
  HeadRecords(std::vector<PictureRecord>& out, const RespPictureGeometry& g) : out_(out), g_(g) {}

  void Pen(int number) { out_.push_back({PictureRecordKind::PenColor, {static_cast<double>(number)}, {}}); }
  void Rgb(double r, double g, double b) { out_.push_back({PictureRecordKind::RgbColor, {r, g, b}, {}}); }
  void Width(double w) { out_.push_back({PictureRecordKind::PenWidth, {w}, {}}); }
  // A segment shorter than 0.0001 has nothing to show.
  void Line(double x1, double y1, double x2, double y2) {
    if (std::hypot(x2 - x1, y2 - y1) < 0.0001) return;
    out_.push_back({PictureRecordKind::Line, {x1, y1, x2, y2}, {}});
  }
  void Point(double x, double y) { out_.push_back({PictureRecordKind::Point, {x, y}, {}}); }
  void Text(double x, double y, const std::string& text) {
    out_.push_back({PictureRecordKind::Text, {x, y, 2 * g_.Unit}, text});
  }

  // Corners 1 and 4 lie on the right, 1 and 2 at the bottom; a number outside 1 to 4 draws
  // nothing. In a window from 0 to 100 both ways, corner 1 puts the origin at x 88, y 95.
  void Triad(int corner, const std::string& sizeText) {
    if (corner < 1 || corner > 4) return;
    const drawing::ViewWindow& w = g_.Window;
    const double width = w.Right - w.Left, height = w.Bottom - w.Top;
    const bool right = corner == 1 || corner == 4, bottom = corner == 1 || corner == 2;
    const double x = w.Left + (right ? 0.88 : 0.12) * width, y = w.Top + (bottom ? 0.95 : 0.12) * height;
    // A size text of 5 gives arms of a tenth of the window's width: 20 at a width of 200, and 40
    // for a size of 10.
    const double length = width * 0.1 * basic::ValOrZero(sizeText) / 5;
    const struct {
      double X, Y, Z;
      int Pen;
      const char* Name;
    } arms[] = {{0, 0, length, kRed, "Z"}, {length, 0, 0, kGreen, "X"}, {0, length, 0, kBlue, "Y"}};
    for (const auto& a : arms) {
      // The projected arm is added to the corner point, so the triad turns with the view while its
      // origin stays put. An arm projected shorter than Line's limit leaves its letter alone.
      const drawing::PicturePoint tip = drawing::PicturePoint{x, y} + drawing::Zahyo_To_Pic(g_.Terms, a.X, a.Y, a.Z);
      Pen(a.Pen);
      Line(x, y, tip.X, tip.Y);
      Pen(kBlack);
      Text(tip.X, tip.Y, a.Name);
    }
  }

  void Flags(const VibStructTables& s, const std::string& sizeText, const std::array<std::string, 3>& colour) {
    const double f = basic::ValOrZero(sizeText) / 5 * g_.Unit;
    for (int i = 1; i <= s.NodeCount; ++i) {
      // Width and colour are written before the test for a flag, so nodes without one put these
      // records into the list too.
      Width(1);
      Rgb(basic::ValOrZero(colour[0]), basic::ValOrZero(colour[1]), basic::ValOrZero(colour[2]));
      const std::string& flag = s.NodeFlag[i];
      if (flag.empty()) continue;
      const drawing::PicturePoint& p = g_.NodePic[static_cast<std::size_t>(i)];
      Line(p.X, p.Y, p.X + 0.75 * f, p.Y + 6 * f);
      Line(p.X + 0.5 * f, p.Y + 4 * f, p.X + 3 * f, p.Y + 5 * f);
      Line(p.X + 0.75 * f, p.Y + 6 * f, p.X + 3 * f, p.Y + 5 * f);
      Text(p.X + 3 * f, p.Y + 6 * f, flag);
    }
  }

  void Nodes(const VibStructTables& s, const RespPictureOptions& o) {
    const double zu = g_.Zoom * g_.Unit;
    for (int i = 1; i <= s.NodeCount; ++i) {
      const drawing::PicturePoint& p = g_.NodePic[static_cast<std::size_t>(i)];
      Width(0.6 * basic::ValOrZero(o.NodeDotSize));
      if (o.NodeDots) {
        Pen(o.MemberColouring != 0 ? kGrey : kBlack);
        Point(p.X, p.Y);
      }
      // Takes back the dot's width before the skip below, so that nothing later inherits it.
      Width(1);
      if (!o.NodeNumbers || g_.Joints.InJoint[static_cast<std::size_t>(i)]) continue;
      // Counts the earlier nodes lying within 4 zu in both x and y, and moves the number by 0.16
      // zu for each. Of three nodes at one place the third has c = 2 and its number moves by 0.32
      // zu.
      int c = 0;
      if (o.AutoNodeNumbers) {
        for (int k = 1; k < i; ++k) {
          const drawing::PicturePoint& q = g_.NodePic[static_cast<std::size_t>(k)];
          if (std::abs(p.X - q.X) < 4 * zu && std::abs(p.Y - q.Y) < 4 * zu) ++c;
        }
      }
      Pen(kBlack);
      Text(p.X + 0.8 * zu, p.Y + 2 * zu + 0.16 * zu * c, std::to_string(i));
    }
  }

  // The labels take the pen last written.
  void JointLabels(const VibStructTables& s) {
    const double zu = g_.Zoom * g_.Unit;
    for (int j = 1; j <= s.SetugouCount; ++j) {
      const std::string& label = g_.Joints.Label[static_cast<std::size_t>(j)];
      const int n = s.Setugou[j].Node1;
      // Node1 is checked before it indexes NodePic; a joint without a usable node is passed over.
      if (label.empty() || n < 1 || n > s.NodeCount) continue;
      const drawing::PicturePoint& p = g_.NodePic[static_cast<std::size_t>(n)];
      Text(p.X + 0.8 * zu, p.Y + 2 * zu, label);
    }
  }

 private:
  std::vector<PictureRecord>& out_;
  const RespPictureGeometry& g_;
};

// The labels' size in the report: the picture's, but 8 points for the
// setting of 9.
double ReportFontSize(int setting, double drawn) {
  if (setting == 2) return 8;
  return picture::FontSizeOfSetting(setting).value_or(drawn);
}

}  // namespace

std::optional<report::ReportPicture> RespReportPicture(const VibStructTables& s, const RespPictureInput& in,
                                                       const RespPictureOptions& o, const picture::VibView& view,
                                                       double widthTwips, double heightTwips) {
  if (s.NodeCount < 2) return std::nullopt;
  // 15 twips make one pixel at 96 dpi: 3000 twips become 200 pixels. The lower bound of 1 keeps
  // the canvas from being empty.
  const int w = std::max(1, static_cast<int>(std::lround(widthTwips / 15)));
  const int h = std::max(1, static_cast<int>(std::lround(heightTwips / 15)));
  report::ReportPictureCanvas canvas(w, h);
  // The supports and every later layer are drawn into the canvas, whose
  // records carry the pen in force before each; the first layers are
  // written here with their own pens.
  RespPictureOptions later = o;
  later.ReportCopy = true;
  later.Records = &canvas;
  later.TriadCorner = 0;
  later.Flags = false;
  later.NodeDots = false;
  later.NodeNumbers = false;
  // The report's masses are those handed over with the structure.
  RespPictureInput input = in;
  input.MassOf = nullptr;
  const RespPictureGeometry g = DrawRespPicture(canvas, s, input, later, view);
  const report::ReportPicture drawn = canvas.Picture(widthTwips, heightTwips);
  report::ReportPicture p;
  std::vector<PictureRecord>& out = p.Records;
  // The canvas's first two records are its scale and font size. The second is rewritten here,
  // which is why the copy at the end starts at the third.
  out.push_back(drawn.Records.at(0));  // SCALE
  out.push_back({PictureRecordKind::FontSize, {ReportFontSize(o.FontSetting, drawn.Records.at(1).Values[0])}, {}});
  HeadRecords head(out, g);
  head.Pen(0);
  head.Width(1);
  // Without a drawing the node positions are not read; the canvas's own records still follow.
  if (g.Drawn) {
    head.Triad(o.TriadCorner, o.TriadSize);
    if (o.Flags) head.Flags(s, o.FlagSize, o.FlagColour);
    head.Nodes(s, o);
    if (o.NodeNumbers) head.JointLabels(s);
  }
  head.Pen(kBlack);
  out.insert(out.end(), drawn.Records.begin() + 2, drawn.Records.end());
  return p;
}

bool SaveRespReportPicture(const std::string& path, const VibStructTables& s, const RespPictureInput& in,
                           const RespPictureOptions& o, const picture::VibView& view, double widthTwips,
                           double heightTwips) {
  const std::optional<report::ReportPicture> picture = RespReportPicture(s, in, o, view, widthTwips, heightTwips);
  if (!picture) {
    std::error_code ec;
    // With the error code a missing file or a failed removal raises no exception.
    std::filesystem::remove(path, ec);
    return false;
  }
  report::WriteReportPicture(path, *picture);
  return true;
}

}  // namespace vibration
