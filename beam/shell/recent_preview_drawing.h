#pragma once
// The drawing of the recent-files dialog's preview of a beam data file: the
// beam as one line with its nodes as red dots, the symbols of its supports
// and, in grey, those of its moving conditions at their positions, scaled
// to the picture with a margin of a tenth of the beam's length at each end.
// What is drawn comes from the preview read of the file
// (beam/files/beam_recent_preview.h); nothing of the model or the main
// window's view is used.

#include <string>

#include "beam/files/beam_recent_preview.h"

namespace platform {
class Canvas;
}  // namespace platform

namespace beam {

// Clears the picture to white and draws the preview. With fewer than two
// nodes, or when every node has one X, the picture stays white. Returns the
// text of the total length's label LblZentyo ("全長= 12000 (mm)"), empty
// when nothing is drawn.
std::string DrawBeamRecentPreview(platform::Canvas& pic, const BeamPreviewData& data);

}  // namespace beam
