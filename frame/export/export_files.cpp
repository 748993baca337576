#include "frame/export/export_files.h"

#include <cmath>
#include <filesystem>
#include <type_traits>

namespace frame {
namespace {

// The DXF drawing is the CAD drawing file's in another form, with the
// section around its entities and its own size of the plan-view load marks.
template <class Output>
basic::SeqWriter Draw(const FrameDoc& doc, double pictureFontSize) {
  constexpr bool dxf = std::is_same_v<Output, cad::DxfCanvas>;
  Output out(VectorLayers(doc.Settings.LaySet), VectorWindowOf(doc.Picture.PictureScale));
  if constexpr (dxf) out.Begin();
  DrawVectorView(out, doc, {pictureFontSize, dxf});
  if constexpr (dxf) out.End();
  return out.File();
}

}  // namespace

basic::SeqWriter CadDrawingLines(const FrameDoc& doc, double pictureFontSize) {
  return Draw<cad::CadDrawingCanvas>(doc, pictureFontSize);
}

basic::SeqWriter DxfLines(const FrameDoc& doc, double pictureFontSize) { return Draw<cad::DxfCanvas>(doc, pictureFontSize); }

}  // namespace frame
