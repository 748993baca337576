#pragma once
// The beam report's picture: the beam picture as the screen shows it (the
// same view, image settings, loads, moving conditions, section figures and,
// while the pattern's results are shown, its diagrams, values, reactions
// and captions) drawn by the picture's own passes into the suite's report
// picture canvas, so that the report shows what the screen showed; written
// beside the report data file as BOLKIMG.TMP, and replayed by the page
// composer into the report's header.

#include <string>

#include "beam/document/beam_last_run_settings.h"
#include "beam/drawing/beam_picture.h"
#include "common/report/page_composer.h"
#include "common/report/report_picture_file.h"
#include "platform/core/canvas.h"

namespace beam {

inline constexpr char kBeamReportPictureName[] = "BOLKIMG.TMP";

// The picture of in on a picture box of widthPixels by heightPixels in the
// font given, in the report's order of passes, with its own pen records:
// each pass writes its pens whether or not it draws anything, those for
// the beam, the supports, the loads, the diagrams and the numbers the
// colour numbers of the drawing files' layers as their texts' values (the
// replay draws a number its colour table does not hold in black); every
// TEXT record carries the size of two symbol units (a fiftieth of the
// beam's length). The labels the picture places clear of the other texts
// are placed as the report page prints them: the page of the settings
// given draws the picture at the size of its picture scale and its texts
// at their points. A beam of fewer than two nodes or of no length has no
// picture: std::invalid_argument (its window would have no width).
report::ReportPicture BeamReportPicture(const BeamPictureInput& in, int widthPixels, int heightPixels,
                                        const platform::CanvasFont& font,
                                        const picture_settings::LayerSettings<kBeamLayerItems>& layers,
                                        const report::PageSettings& page);

}  // namespace beam
