#pragma once
// The view state of the response window: the output step the picture and
// the element-force grid show with the member and node the picture marks,
// the view of the picture, what its last drawing left, and the section
// outlines read for the structure shown.

#include "vibration/drawing/vib_section_outlines.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/resp_drawing/resp_picture.h"

namespace vibration {

struct RespView {
  // Chosen by the extreme, the free time, the node, a row of the node grid
  // or the page (0: none marked).
  int TimeIndex = 0, MarkElem = 0, MarkNode = 0;
  picture::VibView Picture;
  RespPictureGeometry Drawn;
  picture::VibOutlines Outlines;
};

}  // namespace vibration
