#include "vibration/mode_drawing/mode_picture.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/drawing/support_symbols.h"
#include "vibration/mode_engine/mode_animation.h"

namespace vibration::mode {

namespace {

using drawing::PicturePoint;

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);
constexpr platform::VbColor kGrey = platform::RGB(200, 200, 200);
constexpr platform::VbColor kPale = platform::RGB(240, 240, 240);

// An integer from a box's text: its leading number, to the nearest
// integer (halves to even).
int RoundedValue(const std::string& text) { return static_cast<int>(std::nearbyint(basic::Val(text))); }

platform::VbColor ColourOf(const std::array<std::string, 3>& rgb) {
  const auto part = [&](int i) { return std::clamp(RoundedValue(rgb[static_cast<std::size_t>(i)]), 0, 255); };
  return platform::RGB(part(0), part(1), part(2));
}

platform::VbColor MemberColour(const VibStructTables& s, int mat, int colouring) {
  const bool has = mat >= 1;
  if (colouring == 1) return has ? kGrey : kPale;
  if (colouring == 2) {
    if (!has || mat > s.MatCount) return kPale;
    const auto& c = s.Mats[mat].Color;
    return platform::RGB(std::clamp<int>(c[0], 0, 255), std::clamp<int>(c[1], 0, 255), std::clamp<int>(c[2], 0, 255));
  }
  return has ? kBlack : kGrey;
}

void PrintAt(platform::Canvas& pic, double x, double y, const std::string& text) {
  pic.PSet(x, y, kWhite);
  pic.Print(text);
}

std::string NumberText(int n) { return " " + std::to_string(n); }

void DrawGlobalAxes(platform::Canvas& pic, const drawing::ViewTerms& terms, int position, double length) {
  const double l = pic.ScaleLeft(), t = pic.ScaleTop(), w = pic.ScaleWidth(), h = pic.ScaleHeight();
  const bool right = position == 1 || position == 4;
  const bool bottom = position == 1 || position == 2;
  const PicturePoint o{l + (right ? 0.88 : 0.12) * w, t + (bottom ? 0.95 : 0.12) * h};
  const struct {
    double x, y, z;
    platform::VbColor colour;
    const char* name;
  } axes[] = {{0, 0, length, platform::RGB(255, 0, 0), "Z"},
              {length, 0, 0, platform::RGB(0, 255, 0), "X"},
              {0, length, 0, platform::RGB(0, 0, 255), "Y"}};
  pic.SetDrawWidth(1);
  for (const auto& a : axes) {
    const PicturePoint tip = o + drawing::Zahyo_To_Pic(terms, a.x, a.y, a.z);
    pic.Line(o.X, o.Y, tip.X, tip.Y, a.colour);
    pic.SetCurrentX(tip.X);
    pic.SetCurrentY(tip.Y);
    pic.Print(a.name);
  }
}

// The joints' labels at their first nodes ("3r4:5p6" for two joints at one
// place), and whether a node belongs to a joint.
struct JointLabels {
  std::vector<std::string> Label;  // [1..joint count]
  std::vector<bool> InJoint;       // [1..N]
};

JointLabels MakeJointLabels(const VibStructTables& s) {
  JointLabels j;
  j.Label.assign(static_cast<std::size_t>(s.SetugouCount) + 1, "");
  j.InJoint.assign(static_cast<std::size_t>(s.NodeCount) + 1, false);
  for (int k = 1; k <= s.SetugouCount; ++k) {
    const VibJointRow& r = s.Setugou[k];
    j.Label[k] = std::to_string(r.Node1) + (r.Cond == "ピン接合" ? "p" : "r") + std::to_string(r.Node2);
    for (int n : {int{r.Node1}, int{r.Node2}}) {
      if (n >= 1 && n <= s.NodeCount) j.InJoint[static_cast<std::size_t>(n)] = true;
    }
  }
  for (int a = 1; a <= s.SetugouCount; ++a) {
    for (int b = a + 1; b <= s.SetugouCount; ++b) {
      const VibJointRow& ra = s.Setugou[a];
      const VibJointRow& rb = s.Setugou[b];
      if (!j.Label[a].empty() && !j.Label[b].empty() && ra.X == rb.X && ra.Y == rb.Y && ra.Z == rb.Z) {
        j.Label[a] += ":" + j.Label[b];
        j.Label[b].clear();
      }
    }
  }
  return j;
}

}  // namespace

std::string ModeCaption(int mode, const std::string& frequencyText) {
  std::string f = frequencyText;
  while (!f.empty() && f.front() == ' ') f.erase(f.begin());
  while (!f.empty() && f.back() == ' ') f.pop_back();
  return "振動モードNo" + std::to_string(mode) + " (" + f + "Hz)";
}

double ModePictureFontSize(int code) {
  static constexpr double kSizes[] = {24, 22, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6};
  return code >= -6 && code <= 5 ? kSizes[code + 6] : 8;
}

ModePictureGeometry DrawModePicture(platform::Canvas& pic, const VibStructTables& s, const ModeShapeChoice& shape,
                                    const ModePictureOptions& o, const ModeView& view, const std::string& caption) {
  ModePictureGeometry g;
  pic.Scale();
  pic.SetDrawWidth(1);
  pic.SetBackColor(kWhite);
  pic.Cls();
  pic.SetForeColor(kBlack);
  pic.SetFontSize(ModePictureFontSize(o.FontCode));

  g.Terms = drawing::MakeViewTerms(view.Azimuth, view.Elevation);
  const int n = s.NodeCount;
  g.NodePic.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, {});
  drawing::FitBox box;
  for (int i = 1; i <= n; ++i) {
    const VibNodeRow& r = s.Nodes[i];
    g.NodePic[i] = drawing::Zahyo_To_Pic(g.Terms, r.X, r.Y, r.Z);
    box.Grow(g.NodePic[i]);
  }
  if (n < 2 || box.Empty() || (box.MaxX - box.MinX == 0 && box.MaxY - box.MinY == 0)) return g;
  const drawing::SquareFit fit = drawing::FitSquare(box);
  g.CentreX = fit.CentreX;
  g.CentreY = fit.CentreY;
  g.Half = fit.Half;
  g.Unit = 2 * fit.Half / 100;
  const double u0 = g.Unit;
  const double supportSize = std::max(1.0, basic::Val(o.SupportSize));

  const double aspect = static_cast<double>(pic.WidthPixels()) / std::max(1, pic.HeightPixels());
  g.Window = drawing::PannedWindow(fit.CentreX, fit.CentreY, fit.Half, fit.Half, view.Pan, aspect);
  pic.Scale(g.Window.Left, g.Window.Top, g.Window.Right, g.Window.Bottom);
  g.Drawn = true;
  const double z = view.Pan.Zoom;
  const double fontSize = pic.FontSize();

  if (o.GlobalAxes >= 1 && o.GlobalAxes <= 4) {
    DrawGlobalAxes(pic, g.Terms, o.GlobalAxes, pic.ScaleWidth() * 0.1 * basic::Val(o.AxesSize) / 5);
  }

  // Nodes: dots and numbers (the nodes of joints carry the joints' labels).
  const JointLabels joints = MakeJointLabels(s);
  const int dotWidth = std::max(1, RoundedValue(o.NodeDotSize));
  for (int i = 1; i <= n; ++i) {
    const PicturePoint& p = g.NodePic[i];
    if (o.NodeDots) {
      pic.SetDrawWidth(dotWidth);
      pic.PSet(p.X, p.Y, o.MemberColours == 0 ? kBlack : kGrey);
    }
    pic.SetDrawWidth(1);
    pic.SetForeColor(kBlack);
    if (o.NodeNumbers && !joints.InJoint[static_cast<std::size_t>(i)]) {
      int k = 0;
      for (int j = 1; j < i; ++j) {
        if (std::abs(p.X - g.NodePic[j].X) < 4 * z * u0 && std::abs(p.Y - g.NodePic[j].Y) < 4 * z * u0) ++k;
      }
      PrintAt(pic, p.X - 0.3 * z * u0, p.Y + 0.3 * z * fontSize * u0 + 0.16 * z * fontSize * u0 * k, NumberText(i));
    }
  }
  if (o.NodeNumbers) {
    for (int k = 1; k <= s.SetugouCount; ++k) {
      const int n1 = s.Setugou[k].Node1;
      if (joints.Label[k].empty() || n1 < 1 || n1 > n) continue;
      const PicturePoint& p = g.NodePic[n1];
      PrintAt(pic, p.X - 0.3 * z * u0, p.Y + 0.3 * z * fontSize * u0, " " + joints.Label[k]);
    }
  }

  // Supports, springs and forced displacements at their nodes.
  drawing::SupportStyle style;
  style.Unit = u0 * supportSize / 5;
  style.ThinWidth = 1;
  style.HeavyWidth = supportSize >= 4 ? 3 : 1;
  style.RailWidth = supportSize >= 4 ? 2 : 1;
  style.HighAbove = fit.CentreY + 0.5 * fit.Half;
  style.KeepBelow = o.KeepSupportsBelow;
  style.LabelZoom = z;
  pic.SetForeColor(kBlack);
  for (int i = 1; i <= n; ++i) {
    const std::string& kind = s.Nodes[i].Support;
    if (!kind.empty()) drawing::DrawSupportSymbol(pic, g.Terms, g.NodePic[i], kind, style);
  }
  pic.SetDrawWidth(1);
  pic.SetForeColor(kBlack);

  // Members as handed over.
  const auto validNode = [&](int k) { return k >= 1 && k <= n; };
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (!validNode(r.Node1) || !validNode(r.Node2)) continue;
    const PicturePoint &a = g.NodePic[r.Node1], &b = g.NodePic[r.Node2];
    pic.Line(a.X, a.Y, b.X, b.Y, MemberColour(s, r.Mat, o.MemberColours));
  }

  // Masses.
  const platform::VbColor massColour = ColourOf(o.MassColour);
  const int massWidth = std::max(1, static_cast<int>(std::nearbyint(basic::Val(o.MassSize) + 2)));
  for (int i = 1; i <= n; ++i) {
    if (s.NodeMass[i] <= 0) continue;
    pic.SetDrawWidth(massWidth);
    pic.PSet(g.NodePic[i].X, g.NodePic[i].Y, massColour);
  }
  pic.SetDrawWidth(1);

  // Element and material numbers.
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (!validNode(r.Node1) || !validNode(r.Node2)) continue;
    const PicturePoint &a = g.NodePic[r.Node1], &b = g.NodePic[r.Node2];
    if (o.ElemNumbers) {
      pic.SetForeColor(platform::RGB(255, 0, 255));
      PrintAt(pic, 0.45 * a.X + 0.55 * b.X - 0.3 * u0, 0.45 * a.Y + 0.55 * b.Y + 0.3 * z * fontSize * u0, NumberText(e));
    }
    if (o.MatNumbers) {
      pic.SetForeColor(platform::RGB(0, 0, 255));
      PrintAt(pic, 0.55 * a.X + 0.45 * b.X - 0.3 * u0, 0.55 * a.Y + 0.45 * b.Y + 0.3 * z * fontSize * u0,
              NumberText(r.Mat));
    }
    pic.SetForeColor(kBlack);
  }

  // The mode shape: every member of the analysis model moves, through the
  // nodes its members were cut at; the joints' links are not drawn.
  if (shape.Model == nullptr || shape.Modes == nullptr || shape.Mode < 1 || shape.Mode > shape.Modes->Count) return g;
  const ModeModel& m = *shape.Model;
  const std::vector<NodeShape>& modeShape = shape.Modes->Shape[static_cast<std::size_t>(shape.Mode)];
  const int an = std::min<int>(m.NodeCount(), static_cast<int>(modeShape.size()) - 1);
  double dMax = 0;
  for (int k = 1; k <= an; ++k) dMax = std::max(dMax, modeShape[static_cast<std::size_t>(k)].DispAbs);
  double f = basic::Val(o.ModeSize);
  if (f == 0) f = 1;
  g.DMax = dMax;
  const double toUnit = m.LengthToMetre > 0 ? 1 / m.LengthToMetre : 1;
  const double sign = shape.Sign < 0 ? -1 : 1;
  g.ShapePic.assign(static_cast<std::size_t>(std::max(an, 0)) + 1, {});
  for (int k = 1; k <= an; ++k) {
    const ModelNode& p = m.Nodes[static_cast<std::size_t>(k)];
    const NodeShape& d = modeShape[static_cast<std::size_t>(k)];
    const double x = DisplacedCoordinate(p.X * toUnit, sign * d.DispX, dMax, f, u0, shape.Factor);
    const double y = DisplacedCoordinate(p.Y * toUnit, sign * d.DispY, dMax, f, u0, shape.Factor);
    const double zz = DisplacedCoordinate(p.Z * toUnit, sign * d.DispZ, dMax, f, u0, shape.Factor);
    g.ShapePic[static_cast<std::size_t>(k)] = drawing::Zahyo_To_Pic(g.Terms, x, y, zz);
  }
  const platform::VbColor modeColour = ColourOf(o.ModeColour);
  pic.SetDrawWidth(1);
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const ModelElem& el = m.Elems[static_cast<std::size_t>(e)];
    if (!MovesWithMode(el) || el.Node1 < 1 || el.Node1 > an || el.Node2 < 1 || el.Node2 > an) continue;
    const PicturePoint &a = g.ShapePic[static_cast<std::size_t>(el.Node1)], &b = g.ShapePic[static_cast<std::size_t>(el.Node2)];
    pic.Line(a.X, a.Y, b.X, b.Y, modeColour);
    g.ShapeElems.push_back(e);
  }
  if (!caption.empty()) {
    pic.SetForeColor(kBlack);
    pic.SetCurrentX(pic.ScaleLeft());
    pic.SetCurrentY(pic.ScaleTop());
    pic.Print(caption);
  }
  return g;
}

}  // namespace vibration::mode
