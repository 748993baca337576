#pragma once
// Writes the report picture file of the work folder: the model picture as
// the screen shows it, drawn by the model picture's own layers into a
// ReportPictureCanvas (model_view_pass.h, RunReportPicturePass), so that
// the report shows what the screen showed. The writers read the document
// and the window's values as the last redraw of the screen picture left
// them and change nothing of either.
//
// What the report picture leaves out of the screen's picture:
// - the editing aids of the screen (PictureTarget::Report);
// - on the input pages, the loads and accelerations of the current pattern,
//   its name, the mass loads and mass values, the member axes and the
//   results; there the numbers follow the page shown instead of the image
//   settings: node numbers on the node page, element numbers on the element
//   page, material numbers on the material page (InputReportSettings).

#include <string>

#include "common/report/report_picture_file.h"
#include "frame/drawing/draw_context.h"
#include "frame/report/report_files.h"

namespace frame {

// The image settings of the input-only picture of input page tabPre.
ImgSetSettings InputReportSettings(const ImgSetSettings& img, int tabPre);

// The report picture of the window's values `in`, drawn with the image
// settings img, as records. Throws textfile::FileError with its cause, named
// for the picture file of the work folder, when the picture cannot be
// drawn (the screen could not draw it either: no picture area, nothing to
// fit, no length unit) or a layer fails (the scale message).
report::ReportPicture MakeReportPicture(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                        const DrawInputs& in, const ImgSetSettings& img);

// The picture of a report made on the page the window shows: the input-only
// picture on the input tab, else the model picture with its results.
ReportFileOutcome SavePreViewImg(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 const DrawInputs& in);
// The model picture, with the result overlay while results are shown.
ReportFileOutcome SavePreViewImg_Std(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                     const DrawInputs& in);
// The input-only picture.
ReportFileOutcome SavePreViewImg_Base(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                      const DrawInputs& in);

}  // namespace frame
