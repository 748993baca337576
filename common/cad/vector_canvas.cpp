/*
 * Turns canvas operations into file records: Note takes each CanvasRecord and calls the PutLine,
 * PutCircle, PutPoint or PutText of the derived canvas, which writes to the file that the base
 * class holds. SelectLayer has to come before the drawing it applies to: the CAD canvas prints the
 * layer at once, the DXF canvas keeps it in style_ and repeats it in each entity. A DxfCanvas also
 * needs Begin before its first drawing and End after its last.
 */
#include "common/cad/vector_canvas.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "common/basic/number_text.h"

namespace cad {
namespace {

using platform::CanvasOp;

// A whole number in the runtime's line print form (" 7 ").
std::string CadInteger(int value) { return basic::Str(value) + " "; }

}  // namespace

VectorCanvas::VectorCanvas(std::vector<VectorLayer> layers, const VectorWindow& window)
    : DevicelessCanvas(1000, 1000), layers_(std::move(layers)) {
  // A window without extent (a picture not drawn yet) still takes every
  // coordinate: only the records count, not where they would show.
  if (window.Right != window.Left && window.Top != window.Bottom) {
    Scale(window.Left, window.Top, window.Right, window.Bottom);
  } else {
    // Top 1 lies above bottom -1, so y still points upward.
    Scale(-1, 1, 1, -1);
  }
}

void VectorCanvas::Text(double x, double y, double height, std::string_view text) {
  // Set before Print because Note reads the height from here when it writes the text. It stays
  // until the next call, so a text printed without this method gets the last height, or 0 before
  // the first.
  textHeight_ = height;
  SetCurrentX(x);
  SetCurrentY(y);
  Print(text);
}

void VectorCanvas::Note(const platform::CanvasRecord& r) {
  switch (r.op) {
    case CanvasOp::Line:
      PutLine(r.x1, r.y1, r.x2, r.y2);
      return;
    case CanvasOp::Circle:
      // PutCircle takes only a centre and a radius, so an arc or ellipse would come out as a full
      // circle; it is refused instead.
      if (r.startAngle || r.endAngle || r.aspect) throw std::logic_error("the vector drawing has no arcs or ellipses");
      PutCircle(r.x1, r.y1, r.radius);
      return;
    case CanvasOp::PSet:
      PutPoint(r.x1, r.y1);
      return;
    case CanvasOp::Print:
      PutText(r.x1, r.y1, textHeight_, r.text);
      return;
    case CanvasOp::Box:
    case CanvasOp::FilledBox:
    case CanvasOp::Polygon:
      throw std::logic_error("the vector drawing has no boxes");
    // These leave no trace in the file: lines already written stay there after a Cls.
    case CanvasOp::Cls:
    case CanvasOp::BackColor:
    case CanvasOp::Refresh:
      return;
  }
}

// ---- CAD drawing file ----------------------------------------------------

void CadDrawingCanvas::SelectLayer(std::size_t layer) {
  File().PrintLine("LAYER");
  File().PrintLine(Layer(layer).Name);
  // The colour is printed as the layer settings hold it, without the DxfColorNumber test that the
  // DXF entities go through.
  File().PrintLine(Layer(layer).Colour);
}

void CadDrawingCanvas::PenColor(int number) {
  File().PrintLine("PENCOLOR");
  File().PrintLine(CadInteger(number));
}

void CadDrawingCanvas::PenWidth(int width) {
  File().PrintLine("PENWIDTH");
  File().PrintLine(CadInteger(width));
}

void CadDrawingCanvas::PutLine(double x1, double y1, double x2, double y2) { CadPutLine(File(), x1, y1, x2, y2); }
void CadDrawingCanvas::PutCircle(double x, double y, double r) { CadPutCircle(File(), x, y, r); }
void CadDrawingCanvas::PutPoint(double x, double y) { CadPutPoint(File(), x, y); }
void CadDrawingCanvas::PutText(double x, double y, double h, std::string_view text) {
  CadPutText(File(), x, y, h, text);
}

// ---- DXF -------------------------------------------------------------------

void DxfCanvas::Begin() { DxfPutFileStart(File()); }

void DxfCanvas::End() { DxfPutFileEnd(File()); }

void DxfCanvas::SelectLayer(std::size_t layer) {
  // Layer checks the index with at(), so one outside the list throws std::out_of_range before
  // style_ changes.
  style_.DxfLayer = Layer(layer).Name;
  style_.DxfColor = Layer(layer).Colour;
}

void DxfCanvas::PutLine(double x1, double y1, double x2, double y2) { DxfPutLine(File(), style_, x1, y1, x2, y2); }
void DxfCanvas::PutCircle(double x, double y, double r) { DxfPutCircle(File(), style_, x, y, r); }
void DxfCanvas::PutPoint(double x, double y) { DxfPutPoint(File(), style_, x, y); }
void DxfCanvas::PutText(double x, double y, double h, std::string_view text) {
  DxfPutText(File(), style_, x, y, h, text);
}

}  // namespace cad
