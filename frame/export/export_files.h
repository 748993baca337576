#pragma once
// The file side of the picture exports: the bitmap size, the CAD drawing
// file and the DXF file. Each file is written whole or not at all. The
// names the save dialogs propose are the suite's (report/output_names.h).

#include <optional>
#include <string>

#include "common/picture_settings/bitmap_size.h"
#include "common/report/output_names.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/export/vector_drawing.h"

namespace frame {

using picture_settings::BitmapPixelSize;
using picture_settings::kMaxBitmapSide;
using picture_settings::PixelSize;

// The vector drawing as the CAD drawing file's lines, and as the DXF
// file's lines (its header, the ENTITIES section and the end of file).
basic::SeqWriter CadDrawingLines(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 double pictureFontSize);
basic::SeqWriter DxfLines(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                          double pictureFontSize);

}  // namespace frame
