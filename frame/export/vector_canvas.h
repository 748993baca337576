#pragma once
// The vector drawing of the view as a Canvas: the drawing code draws its
// lines, circles and points through the Canvas operations in picture
// coordinates (the projected model in its length unit, y upward, neither
// shifted nor scaled), and the canvas writes each as a record of its file.
// What a picture box does not have, the canvas adds: the drawing item whose
// layer the records that follow belong to, the pen colour and width records
// of the CAD drawing file, and texts of a given height in picture units.
//
// Two files are written this way: the CAD drawing file, one value a line
// (CadDrawingCanvas), and a DXF file of a header and the ENTITIES section
// (DxfCanvas).
// A line shorter than 0.0001 and a circle of a smaller radius are left out
// by both, as nothing of them would show.

#include <array>
#include <string>
#include <string_view>

#include "common/basic/seq_file.h"
#include "common/cad/cad_records.h"
#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"
#include "platform/core/canvas.h"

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

class VectorCanvas : public platform::DevicelessCanvas {
 public:
  // The canvas's coordinates are the picture's: its user scale is the view
  // window of the picture (any coordinate the picture can hold can be
  // written, also far outside that window).
  VectorCanvas(const LaySetSettings& layers, const ViewWindow& window);

  // Every record from here on belongs to the item's layer.
  virtual void SelectLayer(VectorItem item) = 0;
  // Pen colour (a colour number 1..7) and width of the lines that follow;
  // the CAD drawing file keeps them, the DXF file has no place for them.
  virtual void PenColor(int number) = 0;
  virtual void PenWidth(int width) = 0;
  // A text with its insertion point at (x, y) and its height in picture
  // units.
  void Text(double x, double y, double height, std::string_view text);
  void Text(const PicturePoint& at, double height, std::string_view text) { Text(at.X, at.Y, height, text); }
  void Line(const PicturePoint& a, const PicturePoint& b) { Canvas::Line(a.X, a.Y, b.X, b.Y); }
  void Circle(const PicturePoint& c, double radius) { Canvas::Circle(c.X, c.Y, radius); }
  void Point(const PicturePoint& p) { Canvas::PSet(p.X, p.Y); }

  // The lines written so far.
  const basic::SeqWriter& File() const { return file_; }
  basic::SeqWriter& File() { return file_; }

 protected:
  const LaySetSettings& Layers() const { return layers_; }
  virtual void PutLine(double x1, double y1, double x2, double y2) = 0;
  virtual void PutCircle(double x, double y, double r) = 0;
  virtual void PutPoint(double x, double y) = 0;
  virtual void PutText(double x, double y, double h, std::string_view text) = 0;

  TextExtent DeviceTextExtent(std::string_view) const override { return {1, 1}; }
  void Note(const platform::CanvasRecord& record) override;
  bool KeepsRecords() const override { return true; }

 private:
  const LaySetSettings& layers_;
  basic::SeqWriter file_;
  double textHeight_ = 0;
};

// The CAD drawing file: LAYER, PENCOLOR, PENWIDTH, LINE, CIRCLE, POINT and
// TEXT records, each a keyword line and its value lines.
class CadDrawingCanvas : public VectorCanvas {
 public:
  using VectorCanvas::VectorCanvas;
  void SelectLayer(VectorItem item) override;
  void PenColor(int number) override;
  void PenWidth(int width) override;

 protected:
  void PutLine(double x1, double y1, double x2, double y2) override;
  void PutCircle(double x, double y, double r) override;
  void PutPoint(double x, double y) override;
  void PutText(double x, double y, double h, std::string_view text) override;
};

// The DXF entities: LINE, CIRCLE, POINT and TEXT, each on the layer and in
// the colour of the item selected last. Begin writes the file's header and
// opens the section, End closes the section and the file.
class DxfCanvas : public VectorCanvas {
 public:
  using VectorCanvas::VectorCanvas;
  void Begin();
  void End();
  void SelectLayer(VectorItem item) override;
  void PenColor(int) override {}
  void PenWidth(int) override {}
  const cad::DxfStyle& Style() const { return style_; }

 protected:
  void PutLine(double x1, double y1, double x2, double y2) override;
  void PutCircle(double x, double y, double r) override;
  void PutPoint(double x, double y) override;
  void PutText(double x, double y, double h, std::string_view text) override;

 private:
  cad::DxfStyle style_;
};

}  // namespace frame
