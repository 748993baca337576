#pragma once
// The vector drawing of the model picture that the CAD drawing file and the
// DXF file carry: the projected model as the last redraw of the picture
// left it (node positions, view window, load maxima, deformation scale),
// with the symbols, loads, result diagrams and numbers in sizes of their
// own, drawn item by item on the items' layers.

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/cad/vector_canvas.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"

namespace frame {

// The drawing items, each with its layer name and colour number of the
// layer settings (LaySetSettings::TxtLayer, TxtCol), in that order.
enum class VectorItem : int {
  NodeMarks = 0,
  Supports = 1,
  Members = 2,
  PointLoads = 3,
  DistLoads = 4,
  Displacement = 5,
  MomentDiagram = 6,
  ShearDiagram = 7,
  NodeNumbers = 8,
  ElemNumbers = 9,
  MaterialNumbers = 10,
  Axes = 11,
};

// The layers of the drawing, one per item in item order, as the layer
// settings name and colour them.
std::vector<cad::VectorLayer> VectorLayers(const LaySetSettings& layers);
// The picture's view window as the canvas takes it.
cad::VectorWindow VectorWindowOf(const ViewWindow& window);

// The drawing's side of a vector canvas: the items select their layers,
// and positions are picture points.
class VectorPen {
 public:
  explicit VectorPen(cad::VectorCanvas& canvas) : canvas_(canvas) {}
  void SelectLayer(VectorItem item) const { canvas_.SelectLayer(static_cast<std::size_t>(item)); }
  void PenColor(int number) const { canvas_.PenColor(number); }
  void PenWidth(int width) const { canvas_.PenWidth(width); }
  void Text(double x, double y, double height, std::string_view text) const { canvas_.Text(x, y, height, text); }
  void Text(const PicturePoint& at, double height, std::string_view text) const { Text(at.X, at.Y, height, text); }
  void Line(const PicturePoint& a, const PicturePoint& b) const { canvas_.Line(a.X, a.Y, b.X, b.Y); }
  void Circle(const PicturePoint& c, double radius) const { canvas_.Circle(c.X, c.Y, radius); }
  void Point(const PicturePoint& p) const { canvas_.PSet(p.X, p.Y); }
  // The canvas itself, for the suite's symbols drawn through it.
  cad::VectorCanvas& Canvas() const { return canvas_; }

 private:
  cad::VectorCanvas& canvas_;
};

// The sizes of one drawing, computed before anything is written.
struct VectorSetUp {
  double ViewRadius = 0;    // R: 1.2 × the larger half extent of the projected nodes
  double CentreHeight = 0;  // cy: middle of the projected nodes' heights
  double Base = 0;          // u: 2R / 100 × the symbol scale
  double LoadSize = 0;      // a: max(1, load-arrow size) × u / 5
  double SupportSize = 0;   // s: max(1, support-symbol size) × u / 5
  int MomentSign = 1;       // k: -1 while the moment diagrams are turned over
  double AxisLength = 0;    // La: view window width × 0.1 × axis size / 5
};

VectorSetUp ComputeVectorSetUp(const FrameModel& model, const FrameSettings& settings, const PictureView& picture);

// What the drawing reads besides the document's parts: the font size of the
// picture in points (it places the label of a rotation-free support drawn
// upward) and whether the load circles of a plan view get the DXF size
// (half the CAD file's).
struct VectorOptions {
  double PictureFontSize = 9;
  bool DxfSizes = false;
};

// Writes the items in their order: node marks, axes (when shown), supports
// and node symbols, members, point loads, distributed loads, moment loads,
// trapezoid loads, deformed shape, moment and shear diagrams, node, member
// and material numbers. Each item selects its layer first, also when it
// then draws nothing.
void DrawVectorView(cad::VectorCanvas& out, const FrameModel& model, const FrameSession& session,
                    const ShownView& shown, const VectorOptions& options);

// The steps of DrawVectorView, one per item or pair of items.
struct VectorPass;
void DrawNodeMarks(VectorPass& p);
void DrawAxisTriad(VectorPass& p);
void DrawNodeSymbols(VectorPass& p);
void DrawVectorMembers(VectorPass& p);
void DrawVectorPointLoads(VectorPass& p);
void DrawVectorDistLoads(VectorPass& p);
void DrawVectorMomentLoads(VectorPass& p);
void DrawVectorTrapezoids(VectorPass& p);
void DrawVectorDeformedShape(VectorPass& p);
void DrawVectorDiagrams(VectorPass& p);
void DrawVectorNumbers(VectorPass& p);

// What the steps share.
struct VectorPass {
  VectorPen Out;
  const FrameModel& Doc;        // the model
  const FrameSession& Session;  // its settings and the results' state
  const ShownView& Shown;       // the picture of the last screen pass, the result pages
  VectorOptions Options;
  VectorSetUp Set;

  const ImgSetSettings& Img() const { return Session.Settings.ImgSet; }
  const PictureView& View() const { return Shown.Picture; }
  const PicturePoint& NodePic(int n) const { return Shown.Picture.NodePic.at(static_cast<std::size_t>(n)); }
  // The picture offset of a world vector.
  PicturePoint P(double x, double y, double z) const;
  bool PlanView() const;
  bool NodeInModel(int n) const { return n >= 1 && n <= Doc.Model.Nodes.Count; }
};

}  // namespace frame
