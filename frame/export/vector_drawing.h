#pragma once
// The vector drawing of the model picture that the CAD drawing file and the
// DXF file carry: the projected model as the last redraw of the picture
// left it (node positions, view window, load maxima, deformation scale),
// with the symbols, loads, result diagrams and numbers in sizes of their
// own, drawn item by item on the items' layers.

#include <cstdint>

#include "frame/document/frame_doc.h"
#include "frame/export/vector_canvas.h"

namespace frame {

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

VectorSetUp ComputeVectorSetUp(const FrameDoc& doc);

// What the drawing reads besides the document: the font size of the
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
void DrawVectorView(VectorCanvas& out, const FrameDoc& doc, const VectorOptions& options);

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
  VectorCanvas& Out;
  const FrameDoc& Doc;
  VectorOptions Options;
  VectorSetUp Set;

  const ImgSetSettings& Img() const { return Doc.Settings.ImgSet; }
  const PictureView& View() const { return Doc.Picture; }
  const PicturePoint& NodePic(int n) const { return Doc.Picture.NodePic.at(static_cast<std::size_t>(n)); }
  // The picture offset of a world vector.
  PicturePoint P(double x, double y, double z) const;
  bool PlanView() const;
  bool NodeInModel(int n) const { return n >= 1 && n <= Doc.Model.Nodes.Count; }
};

}  // namespace frame
