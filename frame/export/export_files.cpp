#include "frame/export/export_files.h"

#include <cmath>
#include <filesystem>
#include <type_traits>

namespace frame {
namespace {

// The DXF drawing is the CAD drawing file's in another form, with the
// section around its entities and its own size of the plan-view load marks.
template <class Output>
basic::SeqWriter Draw(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                      double pictureFontSize) {
  constexpr bool dxf = std::is_same_v<Output, cad::DxfCanvas>;
  Output out(VectorLayers(session.Settings.LaySet), VectorWindowOf(shown.Picture.PictureScale));
  if constexpr (dxf) out.Begin();
  DrawVectorView(out, model, session, shown, {pictureFontSize, dxf});
  if constexpr (dxf) out.End();
  return out.File();
}

}  // namespace

basic::SeqWriter CadDrawingLines(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 double pictureFontSize) {
  return Draw<cad::CadDrawingCanvas>(model, session, shown, pictureFontSize);
}

basic::SeqWriter DxfLines(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                          double pictureFontSize) {
  return Draw<cad::DxfCanvas>(model, session, shown, pictureFontSize);
}

}  // namespace frame
