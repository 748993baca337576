/*
 * Turns canvas operations into file records. An operation arrives in Note as a CanvasRecord, and
 * Note passes its coordinates to the Put method of the derived canvas, which appends to the file.
 * The CAD canvas writes layer and pen changes as records of their own, while the DXF canvas keeps
 * layer and colour in a style that goes with each entity. SelectLayer therefore has to come before
 * the drawing it applies to.
 */
#include "frame/export/vector_canvas.h"

#include <stdexcept>
#include <string>

#include "common/basic/number_text.h"

namespace frame {
namespace {

using platform::CanvasOp;

// The enumerator's value is the position in TxtLayer and TxtCol, so reordering VectorItem would
// move items to other layers.
std::size_t Index(VectorItem item) { return static_cast<std::size_t>(item); }

// A whole number in the runtime's line print form (" 7 ").
std::string CadInteger(int value) { return basic::Str(value) + " "; }

}  // namespace

// The layer settings are held by reference and must outlive the canvas.
VectorCanvas::VectorCanvas(const LaySetSettings& layers, const ViewWindow& window) : DevicelessCanvas(1000, 1000), layers_(layers) {
  // A window without extent (a picture not drawn yet) still takes every
  // coordinate: only the records count, not where they would show.
  if (window.Right != window.Left && window.Top != window.Bottom) {
    Scale(window.Left, window.Top, window.Right, window.Bottom);
  } else {
    // Top 1 and bottom -1 keep y pointing upward here too.
    Scale(-1, 1, 1, -1);
  }
}

void VectorCanvas::Text(double x, double y, double height, std::string_view text) {
  // The record Note gets from Print is written with this stored height, so it must be set first; a
  // Print made without Text would take the height of the last one.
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
      // Only a full circle can be written, so an arc or ellipse stops the export instead of coming
      // out as a circle.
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
      throw std::logic_error("the vector drawing has no boxes");
    case CanvasOp::Cls:
    case CanvasOp::BackColor:
    case CanvasOp::Refresh:
      // These leave no record, and Cls doesn't take back lines already written.
      return;
  }
}

// ---- CAD drawing file ----------------------------------------------------

void CadDrawingCanvas::SelectLayer(VectorItem item) {
  File().PrintLine("LAYER");
  File().PrintLine(Layers().TxtLayer[Index(item)]);
  File().PrintLine(Layers().TxtCol[Index(item)]);
}

void CadDrawingCanvas::PenColor(int number) {
  File().PrintLine("PENCOLOR");
  File().PrintLine(CadInteger(number));
}

void CadDrawingCanvas::PenWidth(int width) {
  File().PrintLine("PENWIDTH");
  File().PrintLine(CadInteger(width));
}

void CadDrawingCanvas::PutLine(double x1, double y1, double x2, double y2) { cad::CadPutLine(File(), x1, y1, x2, y2); }
void CadDrawingCanvas::PutCircle(double x, double y, double r) { cad::CadPutCircle(File(), x, y, r); }
void CadDrawingCanvas::PutPoint(double x, double y) { cad::CadPutPoint(File(), x, y); }
void CadDrawingCanvas::PutText(double x, double y, double h, std::string_view text) {
  cad::CadPutText(File(), x, y, h, text);
}

// ---- DXF -------------------------------------------------------------------

void DxfCanvas::Begin() { cad::DxfPutFileStart(File()); }

// Entities drawn after this would land behind the end of the file.
void DxfCanvas::End() { cad::DxfPutFileEnd(File()); }

void DxfCanvas::SelectLayer(VectorItem item) {
  // Nothing is written here; entities drawn before the first call carry the default style.
  style_.DxfLayer = Layers().TxtLayer[Index(item)];
  style_.DxfColor = Layers().TxtCol[Index(item)];
}

void DxfCanvas::PutLine(double x1, double y1, double x2, double y2) { cad::DxfPutLine(File(), style_, x1, y1, x2, y2); }
void DxfCanvas::PutCircle(double x, double y, double r) { cad::DxfPutCircle(File(), style_, x, y, r); }
void DxfCanvas::PutPoint(double x, double y) { cad::DxfPutPoint(File(), style_, x, y); }
void DxfCanvas::PutText(double x, double y, double h, std::string_view text) {
  cad::DxfPutText(File(), style_, x, y, h, text);
}

}  // namespace frame
