#pragma once
// A vector drawing as a Canvas: the drawing code draws its lines, circles
// and points through the Canvas operations in picture coordinates (the
// drawing's own length unit, y upward, neither shifted nor scaled), and the
// canvas writes each as a record of its file. What a picture box does not
// have, the canvas adds: the layer that the records that follow belong to,
// the pen colour and width records of the CAD drawing file, and texts of a
// given height in picture units.
//
// Two files are written this way: the CAD drawing file, one value a line
// (CadDrawingCanvas), and a DXF file of a header and the ENTITIES section
// (DxfCanvas).
// A line shorter than 0.0001 and a circle of a smaller radius are left out
// by both, as nothing of them would show.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/cad/cad_records.h"
#include "platform/core/canvas.h"

namespace cad {

// A layer of the drawing: its name and its colour number as the layer
// settings keep it (a text; the DXF writer leaves out a colour that names
// no number).
struct VectorLayer {
  std::string Name;
  std::string Colour;
};

// The view window of the picture: left, top, right, bottom in picture units.
struct VectorWindow {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class VectorCanvas : public platform::DevicelessCanvas {
 public:
  // The canvas's coordinates are the picture's: its user scale is the view
  // window of the picture (any coordinate the picture can hold can be
  // written, also far outside that window). The layers are the drawing's,
  // by index.
  VectorCanvas(std::vector<VectorLayer> layers, const VectorWindow& window);

  // Every record from here on belongs to layer `layer` (an index of the
  // layers given).
  virtual void SelectLayer(std::size_t layer) = 0;
  // Pen colour (a colour number 1..7) and width of the lines that follow;
  // the CAD drawing file keeps them, the DXF file has no place for them.
  virtual void PenColor(int number) = 0;
  virtual void PenWidth(int width) = 0;
  // A text with its insertion point at (x, y) and its height in picture
  // units.
  void Text(double x, double y, double height, std::string_view text);

  // The lines written so far.
  const basic::SeqWriter& File() const { return file_; }
  basic::SeqWriter& File() { return file_; }

 protected:
  const VectorLayer& Layer(std::size_t layer) const { return layers_.at(layer); }
  virtual void PutLine(double x1, double y1, double x2, double y2) = 0;
  virtual void PutCircle(double x, double y, double r) = 0;
  virtual void PutPoint(double x, double y) = 0;
  virtual void PutText(double x, double y, double h, std::string_view text) = 0;

  TextExtent DeviceTextExtent(std::string_view) const override { return {1, 1}; }
  void Note(const platform::CanvasRecord& record) override;
  bool KeepsRecords() const override { return true; }

 private:
  std::vector<VectorLayer> layers_;
  basic::SeqWriter file_;
  double textHeight_ = 0;
};

// The CAD drawing file: LAYER, PENCOLOR, PENWIDTH, LINE, CIRCLE, POINT and
// TEXT records, each a keyword line and its value lines.
class CadDrawingCanvas : public VectorCanvas {
 public:
  using VectorCanvas::VectorCanvas;
  void SelectLayer(std::size_t layer) override;
  void PenColor(int number) override;
  void PenWidth(int width) override;

 protected:
  void PutLine(double x1, double y1, double x2, double y2) override;
  void PutCircle(double x, double y, double r) override;
  void PutPoint(double x, double y) override;
  void PutText(double x, double y, double h, std::string_view text) override;
};

// The DXF entities: LINE, CIRCLE, POINT and TEXT, each on the layer and in
// the colour of the layer selected last. Begin writes the file's header and
// opens the section, End closes the section and the file.
class DxfCanvas : public VectorCanvas {
 public:
  using VectorCanvas::VectorCanvas;
  void Begin();
  void End();
  void SelectLayer(std::size_t layer) override;
  void PenColor(int) override {}
  void PenWidth(int) override {}
  const DxfStyle& Style() const { return style_; }

 protected:
  void PutLine(double x1, double y1, double x2, double y2) override;
  void PutCircle(double x, double y, double r) override;
  void PutPoint(double x, double y) override;
  void PutText(double x, double y, double h, std::string_view text) override;

 private:
  DxfStyle style_;
};

}  // namespace cad
