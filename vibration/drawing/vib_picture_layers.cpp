/*
 * Draws a vibration structure's picture in layers on a canvas: supports, members, nodes, joints,
 * masses, flags and axes. ProjectNodes comes first, since the layers that follow the nodes take
 * its vector of picture points, indexed by node number from 1. MakeJointLabels has to run before
 * the node numbers are drawn, because a node in a joint gives up its own number to the joint's
 * label. Setting texts become bounded numbers before they reach the canvas. The layers share the
 * canvas's draw width, text colour and font size, and several leave their own values behind, so
 * the calling order matters.
 */
#include "vibration/drawing/vib_picture_layers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/drawing/member_axes.h"

namespace vibration::picture {
namespace {

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);
constexpr platform::VbColor kGrey = platform::RGB(200, 200, 200);
constexpr platform::VbColor kPale = platform::RGB(240, 240, 240);

// Rows can name nodes outside the table, so this test stands before a row's node number is used as
// an index; 0 and negative numbers fail it too.
bool IsNode(const VibStructTables& s, int n) { return n >= 1 && n <= s.NodeCount; }

// The leading blank takes the place of a sign, as Basic prints numbers; it suits only numbers that
// are not negative.
std::string NumberText(int n) { return " " + std::to_string(n); }

}  // namespace

// No bound but an int's: a number no double holds reads as 0.
int RoundedValue(const std::string& text) {
  return RoundedValue(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int RoundedValue(const std::string& text, int lo, int hi) {
  // In the default rounding mode halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
  const double v = std::nearbyint(basic::ValOrZero(text));
  // The bounds are applied while the value is still a double, because converting a double beyond
  // an int's range is undefined.
  return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// Keeps the fraction and the sign of the typed size; only its magnitude is bounded.
double MarkSizeOfSetting(const std::string& text) {
  return std::clamp(basic::ValOrZero(text), -kMostMarkSize, kMostMarkSize);
}

platform::VbColor ColourOfTexts(const std::array<std::string, 3>& rgb) {
  // Each part is held to a byte's range: "300" counts as 255 and "-5" as 0.
  const auto part = [&](std::size_t i) { return std::clamp(RoundedValue(rgb[i]), 0, 255); };
  return platform::RGB(part(0), part(1), part(2));
}

std::optional<double> FontSizeOfSetting(int setting) {
  static constexpr double kSizes[] = {24, 22, 20, 18, 16, 14, 12, 10, 9, 8, 7, 6};
  // The settings map onto the table shifted by 6: -6 gives 24, 0 gives 12 and 5 gives 6. Any other
  // setting gives no size.
  if (setting < -6 || setting > 5) return std::nullopt;
  return kSizes[setting + 6];
}

std::vector<PicturePoint> ProjectNodes(const VibStructTables& s, const drawing::ViewTerms& terms) {
  // Slot 0 stays unused so that node numbers index directly. The vector has at least that one
  // slot, even for a negative count, which lets the layers take the node count as the size less
  // one.
  std::vector<PicturePoint> p(static_cast<std::size_t>(std::max(s.NodeCount, 0)) + 1);
  for (int i = 1; i <= s.NodeCount; ++i) {
    const VibNodeRow& r = s.Nodes[i];
    p[static_cast<std::size_t>(i)] = drawing::Zahyo_To_Pic(terms, r.X, r.Y, r.Z);
  }
  return p;
}

std::optional<PicturePoint> TriadOrigin(const platform::Canvas& pic, int corner) {
  // Corner 0 is the hidden triad, and like any unknown corner it yields no origin.
  if (corner < 1 || corner > 4) return std::nullopt;
  const double l = pic.ScaleLeft(), t = pic.ScaleTop(), w = pic.ScaleWidth(), h = pic.ScaleHeight();
  const bool right = corner == 1 || corner == 4;
  const bool bottom = corner == 1 || corner == 2;
  // Working from the scale's own origin and extent also serves a y axis that runs upwards with a
  // negative height: left 0, top 100, width 200, height -100 and corner 1 give (176, 5).
  return PicturePoint{l + (right ? 0.88 : 0.12) * w, t + (bottom ? 0.95 : 0.12) * h};
}

void DrawAxisTriad(platform::Canvas& pic, const drawing::ViewTerms& terms, const PicturePoint& o, double length) {
  const struct {
    double x, y, z;
    platform::VbColor colour;
    const char* name;
  } axes[] = {{0, 0, length, platform::RGB(255, 0, 0), "Z"},
              {length, 0, 0, platform::RGB(0, 255, 0), "X"},
              {0, length, 0, platform::RGB(0, 0, 255), "Y"}};
  pic.SetDrawWidth(1);
  for (const auto& a : axes) {
    // The axis vector is projected as if it were a point and then shifted by o, so the triad turns
    // with the view but stays in its corner.
    const PicturePoint tip = o + drawing::Zahyo_To_Pic(terms, a.x, a.y, a.z);
    pic.Line(o.X, o.Y, tip.X, tip.Y, a.colour);
    pic.SetCurrentX(tip.X);
    pic.SetCurrentY(tip.Y);
    pic.Print(a.name);
  }
}

// Builds one label for each joint, such as "3p4" for a pinned joint of nodes 3 and 4, then merges
// the labels of joints at the same place so that they are not printed over each other.
JointLabels MakeJointLabels(const VibStructTables& s, const std::string& rigidMark, const std::string& otherMark) {
  JointLabels j;
  j.Label.assign(static_cast<std::size_t>(std::max(s.SetugouCount, 0)) + 1, "");
  j.InJoint.assign(static_cast<std::size_t>(std::max(s.NodeCount, 0)) + 1, false);
  for (int k = 1; k <= s.SetugouCount; ++k) {
    const VibJointRow& r = s.Setugou[k];
    // Any condition other than the two named here, an empty one included, takes otherMark.
    const std::string mark = r.Cond == "ピン接合" ? "p" : r.Cond == "剛接合" ? rigidMark : otherMark;
    j.Label[static_cast<std::size_t>(k)] = std::to_string(r.Node1) + mark + std::to_string(r.Node2);
    for (int n : {int{r.Node1}, int{r.Node2}}) {
      if (IsNode(s, n)) j.InJoint[static_cast<std::size_t>(n)] = true;
    }
  }
  for (int a = 1; a <= s.SetugouCount; ++a) {
    for (int b = a + 1; b <= s.SetugouCount; ++b) {
      const VibJointRow& ra = s.Setugou[a];
      const VibJointRow& rb = s.Setugou[b];
      std::string& la = j.Label[static_cast<std::size_t>(a)];
      std::string& lb = j.Label[static_cast<std::size_t>(b)];
      // Coordinates must be exactly equal. The first joint of a place collects the others, so
      // three of them give "1p2:3p4:5p6" on the first and empty labels on the rest; the test for
      // empty labels keeps a merged one from being added again.
      if (!la.empty() && !lb.empty() && ra.X == rb.X && ra.Y == rb.Y && ra.Z == rb.Z) {
        la += ":" + lb;
        lb.clear();
      }
    }
  }
  return j;
}

void PrintAt(platform::Canvas& pic, double x, double y, const std::string& text) {
  // PSet is used to move the current position, where Print then starts. It also leaves a white
  // point as wide as the current draw width, so a wide pen would blot out what lies beneath.
  pic.PSet(x, y, kWhite);
  pic.Print(text);
}

drawing::SupportStyle PictureSupportStyle(double unit, const std::string& sizeText, double fitCentreY, double fitHalf,
                                          bool keepBelow, double zoom) {
  // Sizes below 1 count as 1, which keeps the symbols from vanishing or turning over. Size 5 gives
  // the plain unit and size 4 gives 0.8 of it; below 4 the lines also become thin.
  const double size = std::max(1.0, basic::ValOrZero(sizeText));
  drawing::SupportStyle style;
  style.Unit = unit * size / 5;
  style.ThinWidth = 1;
  style.HeavyWidth = size >= 4 ? 3 : 1;
  style.RailWidth = size >= 4 ? 2 : 1;
  style.HighAbove = fitCentreY + 0.5 * fitHalf;
  style.KeepBelow = keepBelow;
  style.LabelZoom = zoom;
  return style;
}

NodeLabelStyle PictureNodeLabels(bool dots, const std::string& dotSize, int memberColouring, bool numbers,
                                 bool autoOffset, double unit, double zoom) {
  NodeLabelStyle st;
  st.Dots = dots;
  // A width of 0 is allowed here, but the drawing raises it to 1, so only the Dots switch hides
  // the dots.
  st.DotWidth = std::clamp(RoundedValue(dotSize), 0, static_cast<int>(kMostMarkSize));
  // Dots go grey once members are coloured.
  st.DotColour = memberColouring == 0 ? kBlack : kGrey;
  st.Numbers = numbers;
  st.AutoOffset = autoOffset;
  st.Unit = unit;
  st.Zoom = zoom;
  return st;
}

void DrawNodeDotsAndNumbers(platform::Canvas& pic, const std::vector<PicturePoint>& nodePic,
                            const JointLabels& joints, const NodeLabelStyle& st) {
  const double z = st.Zoom, u = st.Unit;
  const double fontSize = pic.FontSize();
  const int n = static_cast<int>(nodePic.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    const PicturePoint& p = nodePic[static_cast<std::size_t>(i)];
    if (st.Dots) {
      pic.SetDrawWidth(std::max(1, st.DotWidth));
      pic.PSet(p.X, p.Y, st.DotColour);
    }
    // The dot's width must be undone before the number is printed, since PrintAt sets a point with
    // the same pen.
    pic.SetDrawWidth(1);
    pic.SetForeColor(kBlack);
    // A node beyond the end of InJoint counts as free and keeps its number.
    const bool inJoint = static_cast<std::size_t>(i) < joints.InJoint.size() && joints.InJoint[static_cast<std::size_t>(i)];
    if (!st.Numbers || inJoint) continue;
    int k = 0;
    if (st.AutoOffset) {
      // Counts the lower-numbered nodes that lie close by in both directions, so that crowded
      // numbers stack up: three nodes at one point get k = 0, 1 and 2. Nodes in joints count as
      // well, though their own numbers are not printed.
      for (int j = 1; j < i; ++j) {
        const PicturePoint& q = nodePic[static_cast<std::size_t>(j)];
        if (std::abs(p.X - q.X) < 4 * z * u && std::abs(p.Y - q.Y) < 4 * z * u) ++k;
      }
    }
    if (st.ReportPlacement) {
      PrintAt(pic, p.X + 0.8 * z * u, p.Y + 2 * z * u + 0.16 * z * u * k, std::to_string(i));
    } else {
      // With zoom and unit 1 and font size 10, the first number stands 3 above the node and each
      // further one 1.6 higher.
      PrintAt(pic, p.X - 0.3 * z * u, p.Y + 0.3 * z * fontSize * u + 0.16 * z * fontSize * u * k, NumberText(i));
    }
  }
}

void DrawJointLabels(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                     const JointLabels& joints, double unit, double zoom,
                     const std::function<std::string(const std::string&)>& labelText, bool reportPlacement) {
  const double fontSize = pic.FontSize();
  for (int k = 1; k <= s.SetugouCount && static_cast<std::size_t>(k) < joints.Label.size(); ++k) {
    const int n1 = s.Setugou[k].Node1;
    const std::string& label = joints.Label[static_cast<std::size_t>(k)];
    // An empty label was merged into an earlier joint's, which prints it at that joint's first
    // node.
    if (label.empty() || !IsNode(s, n1)) continue;
    const PicturePoint& p = nodePic[static_cast<std::size_t>(n1)];
    pic.SetForeColor(kBlack);
    if (reportPlacement) {
      PrintAt(pic, p.X + 0.8 * zoom * unit, p.Y + 2 * zoom * unit, labelText(label));
    } else {
      PrintAt(pic, p.X - 0.3 * zoom * unit, p.Y + 0.3 * zoom * fontSize * unit, labelText(label));
    }
  }
}

void DrawAttentionFlags(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                        double f, platform::VbColor colour, double labelRise) {
  for (int i = 1; i <= s.NodeCount; ++i) {
    pic.SetDrawWidth(1);
    pic.SetForeColor(colour);
    const std::string& text = s.NodeFlag[i];
    if (text.empty()) continue;
    const PicturePoint& p = nodePic[static_cast<std::size_t>(i)];
    // The pole leans to the right, and the pennant's lower edge starts on it: at height 4f the
    // pole has reached 0.5f.
    pic.Line(p.X, p.Y, p.X + 0.75 * f, p.Y + 6 * f);
    pic.Line(p.X + 0.5 * f, p.Y + 4 * f, p.X + 3 * f, p.Y + 5 * f);
    pic.Line(p.X + 3 * f, p.Y + 5 * f, p.X + 0.75 * f, p.Y + 6 * f);
    pic.SetCurrentX(p.X + 3 * f);
    pic.SetCurrentY(p.Y + labelRise * f);
    pic.Print(text);
  }
}

void DrawSupportSymbols(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                        const std::vector<PicturePoint>& nodePic, const drawing::SupportStyle& style) {
  for (int i = 1; i <= s.NodeCount; ++i) {
    const std::string& kind = s.Nodes[i].Support;
    if (!kind.empty()) drawing::DrawSupportSymbol(pic, terms, nodePic[static_cast<std::size_t>(i)], kind, style);
  }
}

// Members without a material are drawn fainter in modes 0 and 1. An unknown mode yields no colour,
// and DrawMemberLines then leaves the member out.
std::optional<platform::VbColor> MemberColour(const VibStructTables& s, int mat, int colouring) {
  const bool has = mat >= 1;
  switch (colouring) {
    case 0:
      return has ? kBlack : kGrey;
    case 1:
      return has ? kGrey : kPale;
    case 2: {
      // A material beyond the table has no colour of its own: pale, as a
      // member without material.
      if (!has || mat > s.MatCount || mat > kMaxVibMaterials) return kPale;
      const auto& c = s.Mats[mat].Color;
      return platform::RGB(std::clamp<int>(c[0], 0, 255), std::clamp<int>(c[1], 0, 255),
                           std::clamp<int>(c[2], 0, 255));
    }
    default:
      return std::nullopt;
  }
}

void DrawMemberLines(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                     int colouring) {
  pic.SetDrawWidth(1);
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (!IsNode(s, r.Node1) || !IsNode(s, r.Node2)) continue;
    const std::optional<platform::VbColor> colour = MemberColour(s, r.Mat, colouring);
    if (!colour) continue;
    const PicturePoint &a = nodePic[static_cast<std::size_t>(r.Node1)], &b = nodePic[static_cast<std::size_t>(r.Node2)];
    pic.Line(a.X, a.Y, b.X, b.Y, *colour);
  }
}

void DrawMassPoints(platform::Canvas& pic, const std::vector<PicturePoint>& nodePic,
                    const std::function<double(int node)>& massOf, int width, platform::VbColor colour) {
  const int n = static_cast<int>(nodePic.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    // Written as a negation so that a mass that is not a number is skipped along with 0 and
    // negative ones.
    if (!(massOf(i) > 0)) continue;
    pic.SetDrawWidth(std::max(1, width));
    pic.PSet(nodePic[static_cast<std::size_t>(i)].X, nodePic[static_cast<std::size_t>(i)].Y, colour);
  }
  // Puts the pen back for the layers that follow.
  pic.SetDrawWidth(1);
}

void DrawMemberNumbers(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                       bool elemNumbers, bool matNumbers, double unit, double zoom, bool reportPlacement) {
  const double fontSize = pic.FontSize();
  // The text's corner from the number's point; the screen prints the
  // number as it has it, the report without the blank.
  const auto at = [&](double x, double y, int number, const std::string& onScreen) {
    if (reportPlacement) {
      PrintAt(pic, x + 0.3 * zoom * unit, y + 2 * zoom * unit, std::to_string(number));
    } else {
      PrintAt(pic, x - 0.3 * unit, y + 0.3 * zoom * fontSize * unit, onScreen);
    }
  };
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (!IsNode(s, r.Node1) || !IsNode(s, r.Node2)) continue;
    const PicturePoint &a = nodePic[static_cast<std::size_t>(r.Node1)], &b = nodePic[static_cast<std::size_t>(r.Node2)];
    if (elemNumbers) {
      pic.SetForeColor(platform::RGB(255, 0, 255));
      // The element number sits slightly towards the second node and the material number towards
      // the first, so both fit on one member: between x = 0 and x = 100 they stand at 55 and 45.
      at(0.45 * a.X + 0.55 * b.X, 0.45 * a.Y + 0.55 * b.Y, e, NumberText(e));
    }
    if (matNumbers) {
      pic.SetForeColor(platform::RGB(0, 0, 255));
      // A negative material number brings its own sign, so it goes without the blank.
      at(0.55 * a.X + 0.45 * b.X, 0.55 * a.Y + 0.45 * b.Y, r.Mat, r.Mat < 0 ? std::to_string(r.Mat) : NumberText(r.Mat));
    }
    pic.SetForeColor(kBlack);
  }
}

void DrawMemberAxes(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                    const std::vector<PicturePoint>& nodePic, double length, bool strongThick) {
  drawing::AxisStrokeStyle style;
  style.Length = length;
  style.StrongThick = strongThick;
  pic.SetDrawWidth(style.Plain);
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (!IsNode(s, r.Node1) || !IsNode(s, r.Node2)) continue;
    const VibNodeRow &a = s.Nodes[r.Node1], &b = s.Nodes[r.Node2];
    const drawing::MemberAxes axes =
        drawing::MemberAxesOf({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, r.Angle, s.AngleReverseFlag == 1);
    // The style is reused from member to member; without this reset, one lacking a valid material
    // would inherit the values of the member before.
    style.IzB = style.IyB = 0;
    if (r.Mat >= 1 && r.Mat <= kMaxVibMaterials) {
      style.IzB = s.Mats[r.Mat].IzB;
      style.IyB = s.Mats[r.Mat].IyB;
    }
    // The directions come from the nodes' space coordinates, but the strokes start midway between
    // the projected ends.
    const PicturePoint mid = drawing::Mid(nodePic[static_cast<std::size_t>(r.Node1)], nodePic[static_cast<std::size_t>(r.Node2)]);
    drawing::DrawMemberAxisStrokes(pic, terms, mid, axes, style);
  }
}

}  // namespace vibration::picture
