/*
 * Draws a picture's model onto a vector canvas. DrawVectorView first derives one set of sizes from
 * the projected nodes, the settings and the view window, bundles it with references to the model,
 * session and picture in a VectorPass, and hands that pass to the item steps in a fixed order. The
 * steps defined here write the node marks, the axis triad, the members and the numbers; they look
 * up node positions that are already projected, and only the triad projects vectors itself.
 * Between steps the canvas carries the selected layer and pen.
 */
#include "frame/export/vector_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/drawing/projection.h"
#include "common/drawing/view_window.h"
#include "frame/drawing/layers.h"

namespace frame {
namespace {

// A view steeper than this is a plan view.
constexpr double kPlanViewElevation = 89.9;
// Pen colours of the axis triad: each axis in its colour, its letter white.
constexpr int kZPen = 1, kXPen = 3, kYPen = 5, kLetterPen = 7;

// Origins of the axis triad in shares of the view window, by position
// option 1 右下, 2 左下, 3 左上, 4 右上.
constexpr std::array<std::pair<double, double>, 5> kAxisOrigin{
    {{0, 0}, {0.88, 0.95}, {0.12, 0.95}, {0.12, 0.12}, {0.88, 0.12}}};

}  // namespace

PicturePoint VectorPass::P(double x, double y, double z) const { return drawing::Zahyo_To_Pic(View().Terms, x, y, z); }

// The absolute value lets a view from straight below count too: -90 is a plan view, 89.9 itself is
// not.
bool VectorPass::PlanView() const { return std::fabs(Session.Settings.View.ViewElevation) > kPlanViewElevation; }

VectorSetUp ComputeVectorSetUp(const FrameModel& model, const FrameSettings& settings, const PictureView& picture) {
  VectorSetUp s;
  const ImgSetSettings& img = settings.ImgSet;
  drawing::FitBox box;
  const int count = model.Model.Nodes.Count;
  // NodePic is indexed by node number from 1, and at() throws if the picture holds fewer nodes
  // than the model.
  for (int n = 1; n <= count; ++n) box.Grow(picture.NodePic.at(static_cast<std::size_t>(n)));
  // An extent in one direction is enough, so nodes on a level line are still fitted. With a single
  // node, or all nodes on one point, the radius stays 0 and with it Base, LoadSize and
  // SupportSize.
  if (count >= 2 && (box.MaxX - box.MinX != 0 || box.MaxY - box.MinY != 0)) {
    const drawing::SquareFit fit = drawing::FitSquare(box);
    s.ViewRadius = fit.Half;
    s.CentreHeight = fit.CentreY;
  }
  // A radius of 50 and a scale of 1 give Base 1. An arrow size of 5 then gives LoadSize 1, and a
  // size of 0 is raised to 1 and gives 0.2.
  s.Base = 2 * s.ViewRadius / 100 * settings.LaySet.TxtScale;
  s.LoadSize = std::max(1.0, basic::Val(img.TxtLoadMax)) * s.Base / 5;
  s.SupportSize = std::max(1.0, basic::Val(img.TxtSupMax)) * s.Base / 5;
  s.MomentSign = img.ChkMomentFlg != 0 ? -1 : 1;
  const ViewWindow& w = picture.PictureScale;
  // The axes are sized by the window and not by the nodes: a width of 200 and an axis size of 5
  // give 20. No minimum applies here, so size 0 gives length 0.
  s.AxisLength = (w.Right - w.Left) * 0.1 * basic::Val(img.TxtAxisGMax) / 5;
  return s;
}

void DrawNodeMarks(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::NodeMarks);
  for (int n = 1; n <= p.Doc.Model.Nodes.Count; ++n) p.Out.Circle(p.NodePic(n), p.Set.Base);
}

void DrawAxisTriad(VectorPass& p) {
  const int position = p.Img().OptAxisG;
  // Leaves before the layer is selected, and keeps the index off the unused entry 0 and inside the
  // table.
  if (position < 1 || position > 4) return;
  p.Out.SelectLayer(VectorItem::Axes);
  const ViewWindow& w = p.View().PictureScale;
  const auto [f, g] = kAxisOrigin[static_cast<std::size_t>(position)];
  // Option 2 in a window 0..200 by 0..100 puts the origin at (24, 95).
  const PicturePoint o{w.Left + f * (w.Right - w.Left), w.Top + g * (w.Bottom - w.Top)};
  const double len = p.Set.AxisLength;
  struct Axis {
    std::array<double, 3> v;
    int pen;
    const char* letter;
  };
  for (const Axis& a : {Axis{{0, 0, len}, kZPen, "Z"}, Axis{{len, 0, 0}, kXPen, "X"}, Axis{{0, len, 0}, kYPen, "Y"}}) {
    const PicturePoint end = o + p.P(a.v[0], a.v[1], a.v[2]);
    p.Out.PenColor(a.pen);
    p.Out.Line(o, end);
    p.Out.PenColor(kLetterPen);
    p.Out.Text(end, 2 * p.Set.Base, a.letter);
  }
}

void DrawVectorMembers(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::Members);
  const ElemTable& elems = p.Doc.Model.Elems;
  for (int e = 1; e <= elems.Count; ++e) {
    const ElemRecord& r = elems.Rec[e];
    // The node check has to come before NodePic is asked for the ends. A member without a material
    // gets no line here, though DrawVectorNumbers still labels it.
    if (!p.NodeInModel(r.StartNode) || !p.NodeInModel(r.EndNode) || r.Material < 1) continue;
    p.Out.Line(p.NodePic(r.StartNode), p.NodePic(r.EndNode));
  }
}

void DrawVectorNumbers(VectorPass& p) {
  const ModelTables& m = p.Doc.Model;
  const double u = p.Set.Base;
  const double h = 2 * u;

  // A node of a joint is named by the joint's label instead.
  p.Out.SelectLayer(VectorItem::NodeNumbers);
  // One entry more than there are nodes, so that node numbers index it directly.
  std::vector<bool> inJoint(static_cast<std::size_t>(m.Nodes.Count) + 1, false);
  for (int j = 1; j <= m.Joints.Count; ++j) {
    for (const int n : {m.Joints.Rec[j].Node1, m.Joints.Rec[j].Node2}) {
      if (p.NodeInModel(n)) inJoint[static_cast<std::size_t>(n)] = true;
    }
  }
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    // Both nodes of a joint lose their own number, but the joint's label is written at Node1 only.
    if (inJoint[static_cast<std::size_t>(n)]) continue;
    const PicturePoint& at = p.NodePic(n);
    p.Out.Text(at.X + u, at.Y + u, h, std::to_string(n));
  }
  const std::vector<std::string> labels = JointLabelTexts(m.Joints);
  for (int j = 1; j <= m.Joints.Count; ++j) {
    const std::string& label = labels[static_cast<std::size_t>(j)];
    const int first = m.Joints.Rec[j].Node1;
    if (label.empty() || !p.NodeInModel(first)) continue;
    const PicturePoint& at = p.NodePic(first);
    p.Out.Text(at.X + u, at.Y + u, h, label);
  }

  // Member and material numbers on either side of the member's middle.
  const auto placed = [&](VectorItem item, double side, auto text) {
    p.Out.SelectLayer(item);
    for (int e = 1; e <= m.Elems.Count; ++e) {
      const ElemRecord& r = m.Elems.Rec[e];
      if (!p.NodeInModel(r.StartNode) || !p.NodeInModel(r.EndNode)) continue;
      const PicturePoint& a = p.NodePic(r.StartNode);
      const PicturePoint& b = p.NodePic(r.EndNode);
      const PicturePoint mid = Mid(a, b);
      // For a member from (0, 0) to (100, 40), side 1 moves the text from the middle (50, 20) to
      // (55, 22) and side -1 to (45, 18), before u is added to x.
      const double x = mid.X + side * (b.X - a.X) / 20;
      const double y = mid.Y + side * (b.Y - a.Y) / 20;
      p.Out.Text(x + u, y, h, text(e, r));
    }
  };
  placed(VectorItem::ElemNumbers, 1, [](int e, const ElemRecord&) { return std::to_string(e); });
  placed(VectorItem::MaterialNumbers, -1, [](int, const ElemRecord& r) { return std::to_string(r.Material); });
}

std::vector<cad::VectorLayer> VectorLayers(const LaySetSettings& layers) {
  std::vector<cad::VectorLayer> out;
  // The position in this list is the number VectorPen::SelectLayer passes on, so it must follow
  // the values of VectorItem. TxtCol needs an entry for each layer name.
  for (std::size_t i = 0; i < layers.TxtLayer.size(); ++i) out.push_back({layers.TxtLayer[i], layers.TxtCol[i]});
  return out;
}

cad::VectorWindow VectorWindowOf(const ViewWindow& window) {
  return {window.Left, window.Top, window.Right, window.Bottom};
}

void DrawVectorView(cad::VectorCanvas& out, const FrameModel& model, const FrameSession& session,
                    const ShownView& shown, const VectorOptions& options) {
  VectorPass p{VectorPen(out), model, session, shown, options,
               ComputeVectorSetUp(model, session.Settings, shown.Picture)};
  DrawNodeMarks(p);
  DrawAxisTriad(p);
  DrawNodeSymbols(p);
  DrawVectorMembers(p);
  DrawVectorPointLoads(p);
  DrawVectorDistLoads(p);
  DrawVectorMomentLoads(p);
  DrawVectorTrapezoids(p);
  DrawVectorDeformedShape(p);
  DrawVectorDiagrams(p);
  DrawVectorNumbers(p);
}

}  // namespace frame
